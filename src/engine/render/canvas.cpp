/*
 * Flattens the live canvases into one list of placed parts in drawing order, which partAt reads
 * backwards to find a touch. layoutCanvases sorts the canvases by order and walks each one's
 * objects with layoutTree, which hands a rectangle down and replaces it wherever a live
 * CanvasElement places itself. The list holds plain pointers to the parts, so it serves only while
 * they exist.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/scene_walk.h"

namespace engine {

namespace {

// Anchor points as fractions of the parent rectangle (0,0 top-left).
struct AnchorPoint {
  std::string_view name;
  float fx, fy;
};
constexpr AnchorPoint kAnchors[] = {
    {"topLeft", 0, 0},    {"top", 0.5f, 0},       {"topRight", 1, 0},
    {"left", 0, 0.5f},    {"center", 0.5f, 0.5f}, {"right", 1, 0.5f},
    {"bottomLeft", 0, 1}, {"bottom", 0.5f, 1},    {"bottomRight", 1, 1},
};

const AnchorPoint* findAnchor(std::string_view name) {
  for (const auto& a : kAnchors)
    if (a.name == name) return &a;
  return nullptr;
}

// An object's own parts go in before those of its children, so children end up on top. An inactive
// object drops everything below it, while one without a live element just passes its parent's
// rectangle on.
void layoutTree(Object& o, const CanvasRect& parent, float scale, std::vector<PlacedPart>& out) {
  if (!o.activeInHierarchy()) return;
  CanvasRect rect = parent;
  if (auto* e = o.get<CanvasElement>(); e && e->isLive()) rect = e->place(parent, scale);
  for (size_t i = 0; i < o.components().size(); ++i)
    if (auto* p = componentAs<CanvasPart>(*o.components()[i]); p && p->isLive())
      out.push_back({p, rect, scale});
  for (size_t i = 0; i < o.children().size(); ++i) {
    Object* child = o.children()[i].get();
    // A canvas inside a canvas is laid out on its own, by its order.
    if (child && !child->get<Canvas>()) layoutTree(*child, rect, scale, out);
  }
}

}  // namespace

namespace {
float runInterfaceScale = 1;
}  // namespace

void Canvas::setInterfaceScale(float factor) {
  // Zero, a negative factor or NaN falls back to 1.
  runInterfaceScale = factor > 0 ? factor : 1;
}

float Canvas::interfaceScale() {
  return runInterfaceScale;
}

float Canvas::scale(Vec2 screen) const {
  if (referenceWidth <= 0 || referenceHeight <= 0) return runInterfaceScale;
  // The tighter side decides, so the whole reference area fits: a 1920 x 720 screen against 1280 x
  // 720 gives min(1.5, 1) = 1, before the interface scale.
  return std::min(screen.x / referenceWidth, screen.y / referenceHeight) * runInterfaceScale;
}

void CanvasElement::awake() {
  if (anchor != "stretch" && !findAnchor(anchor))
    throw ParseFailure("CanvasElement anchor \"" + anchor +
                       "\": expected topLeft, top, topRight, left, center, right, bottomLeft, "
                       "bottom, bottomRight or stretch");
}

CanvasRect CanvasElement::place(const CanvasRect& parent, float scale) const {
  // The object's local position moves the element too, so code can slide it.
  const Vec2 at = offset + object().localPosition().xy();
  Vec2 shift{at.x * scale, -at.y * scale};
  // The size is added half on each side: a 1280 x 720 parent at scale 1 with size (-40, -20) gives
  // 1240 x 700 starting at (20, 10).
  if (anchor == "stretch")
    return {parent.x + shift.x - size.x * scale / 2, parent.y + shift.y - size.y * scale / 2,
            parent.w + size.x * scale, parent.h + size.y * scale};
  const AnchorPoint* a = findAnchor(anchor);
  if (!a) a = findAnchor("center");
  float w = size.x * scale, h = size.y * scale;
  // The anchor point places the element's centre, not its corner: on a 1280 x 720 parent at scale
  // 1, bottomRight with offset (-80, 60) centres it at (1200, 660).
  Vec2 c{parent.x + parent.w * a->fx + shift.x, parent.y + parent.h * a->fy + shift.y};
  return {c.x - w / 2, c.y - h / 2, w, h};
}

std::vector<PlacedPart> layoutCanvases(World& world, Vec2 screen) {
  std::vector<Canvas*> canvases;
  forEachLive<Canvas>(world, [&](Canvas& c) { canvases.push_back(&c); });
  // Stable, so canvases of equal order stay in the order forEachLive met them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
  std::vector<PlacedPart> out;
  for (Canvas* c : canvases)
    layoutTree(c->object(), {0, 0, screen.x, screen.y}, c->scale(screen), out);
  return out;
}

const PlacedPart* partAt(const std::vector<PlacedPart>& parts, Vec2 screen) {
  for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    if (it->part->catchesTouches() && it->rect.contains(screen)) return &*it;
  return nullptr;
}

void Canvas::describe(TypeBuilder<Canvas>& b) {
  b.field("referenceWidth", &Canvas::referenceWidth);
  b.field("referenceHeight", &Canvas::referenceHeight).field("order", &Canvas::order);
}

void CanvasElement::describe(TypeBuilder<CanvasElement>& b) {
  b.field("anchor", &CanvasElement::anchor).field("offset", &CanvasElement::offset);
  b.field("size", &CanvasElement::size);
}

}  // namespace engine
