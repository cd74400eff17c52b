/*
 * Lists the platform's kept fights in the scene's fixed rows and turns touches into opening,
 * closing or a request to watch. The rows are filled when the panel opens, not while it stays
 * open. A watch button's number is an index into the same list that fill() reads, counted from 0,
 * so the button in rows[i] has to carry the number i.
 */
#include "game/menus/fight_replays.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/text_label.h"

namespace game {

namespace {
constexpr engine::Vec3 kHidden{0, 9999, 0};
constexpr const char* kWatch = "b_watch";
}  // namespace

std::string fightLine(const std::string& scene, const std::string& result, double seconds,
                      const std::string& date) {
  // Rounded to whole seconds before the split, so 59.6 reads "1:00" and not "0:60"; 47.6 reads
  // "0:48". A negative length counts as 0.
  const long whole = std::max(0L, std::lround(seconds));
  const std::string secs = std::to_string(whole % 60);
  const std::string length = std::to_string(whole / 60) + ":" + (secs.size() < 2 ? "0" : "") + secs;
  return scene + ", " + result + ", " + length + ", " + date;
}

void FightReplays::start() {
  // Brings the panel and shown_ into step, so the first touch of "b_fights" opens it.
  show(false);
}

void FightReplays::show(bool shown) {
  shown_ = shown;
  if (engine::Object* p = panel.get()) p->setLocalPosition(shown ? engine::Vec3{} : kHidden);
  if (shown) fill();
}

void FightReplays::fill() {
  const auto& fights = engine::Platform::of(world()).keptFights();
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::Object* row = rows[i].get();
    if (!row) continue;
    // Rows past the last fight are switched off: three fights in five rows leave rows 0 to 2 on.
    // Fights beyond the number of rows are not listed.
    row->setActive(i < fights.size());
    if (i >= fights.size()) continue;
    const auto& f = fights[i];
    if (engine::Object* text = row->child("t_fight"))
      text->require<engine::TextLabel>().text = fightLine(f.scene, f.result, f.seconds, f.date);
  }
  if (engine::Object* e = emptyText.get()) e->setActive(fights.empty());
}

void FightReplays::update() {
  engine::Object* hit = engine::touchedObject(world());
  if (!hit) return;
  const std::string& name = hit->name();
  if (name == "b_fights") show(!shown_);
  const std::string_view prefix = kWatch;
  // One or two characters must follow the prefix, which bounds the index at 99. "b_watch12" gives
  // 1, then 1 x 10 + 2 = 12; a character that is not a digit drops the touch.
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 2)
    return;
  size_t index = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return;
    index = index * 10 + static_cast<size_t>(c - '0');
  }
  const auto& fights = engine::Platform::of(world()).keptFights();
  // The number comes from the scene and the list may be shorter, so it is checked before use.
  if (index < fights.size()) engine::Platform::of(world()).requestWatch(fights[index].file);
}

void FightReplays::describe(engine::TypeBuilder<FightReplays>& b) {
  b.field("panel", &FightReplays::panel)
      .field("rows", &FightReplays::rows)
      .field("emptyText", &FightReplays::emptyText);
}

}  // namespace game
