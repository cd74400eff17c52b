/*
 * Fills a prepared card with texts and keeps it up for a while. The static show() passes a reward
 * to the world's instance, whose Show() finds the wording through text(), lays out the lines, fits
 * the frame and sets left_. update() counts left_ down and hides the card when it runs out. What
 * is hidden is the child "card", not the object that carries this component.
 */
#include "game/widgets/reward_card.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_text.h"
#include "game/widgets/text_numbers.h"

namespace game {
namespace {

constexpr size_t kLines = 6;
constexpr size_t kPerRow = 2;
constexpr float kColumn = 240;  // reference pixels between line centres
constexpr float kRow = 42;
constexpr float kOneRowHeight = 110;  // the title and one row of lines
constexpr float kTopEdge = 100;       // below the top bar of the menu

engine::Object& part(engine::Object& card, const std::string& name) {
  engine::Object* o = card.child(name);
  if (!o) throw engine::MissingReference("the reward card has no \"" + name + "\"");
  return *o;
}

}  // namespace

RewardCard* RewardCard::Instance(engine::World& world) {
  return world.instance<RewardCard>();
}

void RewardCard::show(engine::World& world, const std::string& title,
                      const std::vector<RewardLine>& lines, int number) {
  // Without a card in the world the reward is simply not announced.
  if (RewardCard* card = Instance(world)) card->Show(title, lines, number);
}

void RewardCard::awake() {
  world().claimFirstInstance(*this);
}

void RewardCard::start() {
  part(object(), "card").setActive(false);
}

void RewardCard::update() {
  if (left_ <= 0) return;
  left_ -= world().time().realDeltaTime;
  if (left_ <= 0) part(object(), "card").setActive(false);
}

std::string RewardCard::text(const std::string& key) const {
  engine::Object* texts = object().child("texts");
  // The resources' lines are one generated child of "texts" (rewards/reward_card_lines).
  engine::Object* t = texts ? texts->descendant(key) : nullptr;
  if (!t) throw engine::MissingReference("the reward card has no text \"" + key + "\"");
  return t->require<engine::CanvasText>().text;
}

void RewardCard::Show(const std::string& title, const std::vector<RewardLine>& lines, int number) {
  engine::Object& card = part(object(), "card");
  part(card, "title").require<engine::CanvasText>().text = withAmount(text(title), number);
  engine::Object& lineHolder = part(card, "lines");
  const size_t shown = std::min(lines.size(), kLines);
  for (size_t i = 0; i < kLines; ++i) {
    // All six line objects must exist even for a shorter card, since each is looked up before it
    // is shown or hidden.
    engine::Object& line = part(lineHolder, "line" + std::to_string(i));
    line.setActive(i < shown);
    if (i >= shown) continue;
    const RewardLine& l = lines[i];
    line.require<engine::CanvasText>().text =
        l.name.empty() ? withAmount(text(l.key), l.amount) : l.name;
    // Rows of three, each row centred.
    const size_t row = i / kPerRow, inRow = std::min(kPerRow, shown - row * kPerRow);
    // Columns count from the middle of the row: two lines get -0.5 and 0.5, so offsets of -120 and
    // 120, and a single one gets 0.
    const float column = static_cast<float>(i % kPerRow) - static_cast<float>(inRow - 1) / 2;
    line.require<engine::CanvasElement>().offset = {column * kColumn,
                                                    -kRow * static_cast<float>(row)};
  }
  // As tall as its rows, its top edge where it always is.
  const size_t rows = std::max<size_t>(1, (shown + kPerRow - 1) / kPerRow);
  auto& frame = card.require<engine::CanvasElement>();
  frame.size.y = kOneRowHeight + kRow * static_cast<float>(rows - 1);
  // The offset is that of the frame's middle. Five lines make three rows, a height of 110 + 84 =
  // 194 and an offset of -197, which leaves the top at -100, the same as with one row.
  frame.offset.y = -(kTopEdge + frame.size.y / 2);
  card.setActive(true);
  // A second reward replaces the first and starts the time again. showSeconds must be above 0, or
  // update() would return early and leave the card up.
  left_ = showSeconds;
}

void RewardCard::describe(engine::TypeBuilder<RewardCard>& b) {
  b.field("showSeconds", &RewardCard::showSeconds);
}

}  // namespace game
