/*
 * Enters the render components in the shared type registry, so that their settings, and for
 * ParticleEffect some methods, are registered by name. One function does it all: each add call
 * pairs a type name with a lambda, and the lambda ties field names to member pointers through the
 * builder it is given. A member without an entry here is not registered by this function, so a
 * setting added to a class needs its own.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_button.h"
#include "engine/render/canvas_image.h"
#include "engine/render/canvas_text.h"
#include "engine/render/follow_pose.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

namespace engine {

void registerRenderTypes() {
  TypeRegistry& t = types();
  // The strings are separate from the C++ identifiers: renaming a member leaves its registered
  // name as it was, while editing a string changes the name under which the member is registered.
  t.add<Camera>("Camera", [](TypeBuilder<Camera>& b) {
    b.field("size", &Camera::size)
        .field("minWidth", &Camera::minWidth)
        .field("main", &Camera::main);
    b.field("background", &Camera::background);
  });
  t.add<FollowPose>("FollowPose",
                    [](TypeBuilder<FollowPose>& b) { b.field("target", &FollowPose::target); });
  t.add<SpriteRenderer>("SpriteRenderer", [](TypeBuilder<SpriteRenderer>& b) {
    b.field("art", &SpriteRenderer::art).field("color", &SpriteRenderer::color);
    b.field("order", &SpriteRenderer::order).field("flipX", &SpriteRenderer::flipX);
  });
  t.add<TextLabel>("TextLabel", [](TypeBuilder<TextLabel>& b) {
    b.field("text", &TextLabel::text).field("color", &TextLabel::color);
    b.field("size", &TextLabel::size).field("alignment", &TextLabel::alignment);
    b.field("bold", &TextLabel::bold).field("order", &TextLabel::order);
  });
  t.add<LineRenderer>("LineRenderer", [](TypeBuilder<LineRenderer>& b) {
    // points is the flat coordinate list, so a line from (0, 0) to (3, 1) is the four numbers 0,
    // 0, 3, 1. When follow is not empty, draw ignores both points and worldSpace.
    b.field("points", &LineRenderer::points).field("width", &LineRenderer::width);
    b.field("color", &LineRenderer::color).field("order", &LineRenderer::order);
    b.field("worldSpace", &LineRenderer::worldSpace).field("follow", &LineRenderer::follow);
  });
  t.add<ParticleEffect>("ParticleEffect", [](TypeBuilder<ParticleEffect>& b) {
    using P = ParticleEffect;
    // Settings only: the live particles, the play state and the owed fraction are left out, as
    // they belong to one run.
    b.field("burst", &P::burst).field("rate", &P::rate).field("duration", &P::duration);
    b.field("lifetime", &P::lifetime).field("speed", &P::speed);
    b.field("speedRandom", &P::speedRandom).field("spread", &P::spread);
    b.field("size", &P::size).field("color", &P::color).field("texture", &P::texture);
    b.field("gravity", &P::gravity).field("shrink", &P::shrink).field("fade", &P::fade);
    b.field("playOnAwake", &P::playOnAwake).field("order", &P::order);
    // Play and Stop take nothing and Emit takes a count. Emit leaves the playing state alone, so
    // it also throws particles from a stopped effect.
    b.op("Play", &P::Play).op("Stop", &P::Stop).op("Emit", &P::Emit);
  });
  t.add<Canvas>("Canvas", [](TypeBuilder<Canvas>& b) {
    b.field("referenceWidth", &Canvas::referenceWidth);
    b.field("referenceHeight", &Canvas::referenceHeight).field("order", &Canvas::order);
  });
  t.add<CanvasElement>("CanvasElement", [](TypeBuilder<CanvasElement>& b) {
    b.field("anchor", &CanvasElement::anchor).field("offset", &CanvasElement::offset);
    b.field("size", &CanvasElement::size);
  });
  t.add<CanvasImage>("CanvasImage", [](TypeBuilder<CanvasImage>& b) {
    b.field("art", &CanvasImage::art).field("color", &CanvasImage::color);
    b.field("blocksTouches", &CanvasImage::blocksTouches);
  });
  t.add<CanvasText>("CanvasText", [](TypeBuilder<CanvasText>& b) {
    b.field("text", &CanvasText::text).field("color", &CanvasText::color);
    b.field("size", &CanvasText::size).field("alignment", &CanvasText::alignment);
    b.field("bold", &CanvasText::bold);
  });
  t.add<CanvasButton>("CanvasButton", [](TypeBuilder<CanvasButton>& b) {
    b.field("target", &CanvasButton::target).field("operation", &CanvasButton::operation);
    b.field("argument", &CanvasButton::argument);
    b.field("argumentKind", &CanvasButton::argumentKind);
    b.field("interactable", &CanvasButton::interactable);
  });
}

}  // namespace engine
