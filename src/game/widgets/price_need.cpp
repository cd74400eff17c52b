/*
 * Compares a stored count with a price each frame and touches the label and the sprite when the
 * shortfall changes. start() first keeps the button's colour and the label's text, because
 * update() writes over both.
 */
#include "game/widgets/price_need.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/widgets/button_tints.h"
#include "game/widgets/text_numbers.h"

namespace game {
namespace {

engine::Object& needLabel(engine::Object& button) {
  engine::Object* label = button.child("t_need");
  if (!label) throw engine::MissingReference("\"" + button.name() + "\" has no t_need");
  return *label;
}

}  // namespace

void PriceNeed::start() {
  if (auto* sprite = object().get<engine::SpriteRenderer>()) own_ = sprite->color;
  need_ = needLabel(object()).require<engine::TextLabel>().text;
}

void PriceNeed::update() {
  const long long have = world().store().getInt(key);
  // A price of 100 against a count of 46 gives 54; a count at or above the price gives 0.
  const int shortBy = static_cast<int>(std::max<long long>(0, price - have));
  // A shortfall is at least 0, so the initial -1 lets the first update through to set label and
  // tint even when nothing is missing.
  if (shortBy == shownShort_) return;
  shownShort_ = shortBy;
  engine::Object& label = needLabel(object());
  label.setActive(shortBy > 0);
  if (shortBy > 0) label.require<engine::TextLabel>().text = withAmount(need_, shortBy);
  if (auto* sprite = object().get<engine::SpriteRenderer>(); sprite && tint)
    sprite->color = shortBy > 0 ? kDisabledButtonTint : own_;
}

void PriceNeed::describe(engine::TypeBuilder<PriceNeed>& b) {
  b.field("price", &PriceNeed::price).field("key", &PriceNeed::key).field("tint", &PriceNeed::tint);
}

}  // namespace game
