/*
 * Enters the drawing components in the type registry, each under its class name and with the
 * static describe function that lists what it offers by name.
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
  t.add<Camera>("Camera", &Camera::describe);
  t.add<FollowPose>("FollowPose", &FollowPose::describe);
  t.add<SpriteRenderer>("SpriteRenderer", &SpriteRenderer::describe);
  t.add<TextLabel>("TextLabel", &TextLabel::describe);
  t.add<LineRenderer>("LineRenderer", &LineRenderer::describe);
  // The template argument has to be the class whose describe is passed: ParticleEffect::describe
  // takes a TypeBuilder<ParticleEffect>, through which it names its fields and the operations
  // Play, Stop and Emit.
  t.add<ParticleEffect>("ParticleEffect", &ParticleEffect::describe);
  t.add<Canvas>("Canvas", &Canvas::describe);
  t.add<CanvasElement>("CanvasElement", &CanvasElement::describe);
  t.add<CanvasImage>("CanvasImage", &CanvasImage::describe);
  t.add<CanvasText>("CanvasText", &CanvasText::describe);
  t.add<CanvasButton>("CanvasButton", &CanvasButton::describe);
}

}  // namespace engine
