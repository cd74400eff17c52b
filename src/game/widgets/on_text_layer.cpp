/*
 * Writes one drawing order into the text labels and sprites on this object, once, at start.
 */
#include "game/widgets/on_text_layer.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

namespace game {

namespace {
constexpr int kDefaultOrder = 500;
}  // namespace

void OnTextLayer::start() {
  const int order = Order == 0 ? kDefaultOrder : Order;
  engine::Object& o = object();
  const auto labels = o.getAll<engine::TextLabel>();
  const auto sprites = o.getAll<engine::SpriteRenderer>();
  // One of the two kinds is enough. With neither there is nothing to order, so start() throws with
  // the object's name, which tells where the component was misplaced.
  if (labels.empty() && sprites.empty())
    throw engine::MissingReference("OnTextLayer on \"" + o.name() +
                                   "\": no text label or sprite to order");
  for (engine::TextLabel* l : labels) l->order = order;
  for (engine::SpriteRenderer* s : sprites) s->order = order;
}

void OnTextLayer::describe(engine::TypeBuilder<OnTextLayer>& b) {
  b.field("Order", &OnTextLayer::Order);
}

}  // namespace game
