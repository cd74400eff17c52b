#pragma once
// Draws one piece of art at its object, tinted by color. Copying a sprite
// copies the art id.
#include "engine/core/type_registry.h"
#include "engine/render/drawable.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<SpriteRenderer>& b);

  ArtId art;
  Color color;
  int order = 0;
  bool flipX = false;  // mirrored about the object's y axis

  int drawOrder() const override { return order; }
  void draw(Painter& painter, const View& view) override;
};

}  // namespace engine
