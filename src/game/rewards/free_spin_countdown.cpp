/*
 * Turns the stored free-spin stamp into one of two label texts. start() must read the countdown
 * label first, because update() writes over that text and needs the original as its template.
 * update() works out the seconds left each frame but touches the labels only when the shown value
 * changes.
 */
#include "game/rewards/free_spin_countdown.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/profile/keys.h"
#include "game/widgets/text_numbers.h"

namespace game {
namespace {

engine::Object& label(engine::Object& cover, const char* name) {
  engine::Object* o = cover.child(name);
  if (!o)
    throw engine::MissingReference("the free-spin cover has no \"" + std::string(name) + "\"");
  return *o;
}

std::string twoDigits(long long n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

void FreeSpinCountdown::start() {
  countdown_ = label(object(), "t_freeSpinIn").require<engine::TextLabel>().text;
}

void FreeSpinCountdown::update() {
  engine::World& w = world();
  const auto next = engine::parseStamp(w.store().getString(keys::kSpine));
  const long long left = next ? engine::secondsBetween(w.clock().now(), *next) : 0;
  // -1: the time has come (or the stamp does not read); the cover waits for a fight.
  const long long shown = left > 0 ? left : -1;
  // The field starts at -2, a value shown never takes, so the first update always sets both
  // labels.
  if (shown == shownSeconds_) return;
  shownSeconds_ = shown;
  engine::Object& in = label(object(), "t_freeSpinIn");
  in.setActive(shown > 0);
  label(object(), "t_freeSpinAfterFight").setActive(shown <= 0);
  // Minutes are not split into hours: 2530 s left gives "42" and "10", 3600 s gives "60" and "00".
  if (shown > 0)
    in.require<engine::TextLabel>().text =
        withNumbers(countdown_, {std::to_string(shown / 60), twoDigits(shown % 60)});
}

void FreeSpinCountdown::describe(engine::TypeBuilder<FreeSpinCountdown>&) {}

}  // namespace game
