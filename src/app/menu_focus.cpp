/*
 * Turns key, gamepad and stick input into a focus that moves between on-screen buttons and presses
 * them through injected touches. Once a frame, beginFrame() reads the input, decides whether the
 * ring shows, collects the reachable buttons, repairs a lost focus and then switches tab, steps or
 * presses. paint() later draws the ring from the state that frame left behind. Both rely on the
 * world pointer beginFrame() stores, because screen positions come from that world's main camera.
 * The focus is held as an object reference that is looked up again at each use and may come back
 * null.
 */
#include "app/menu_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/json/json_file.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/affine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace app {

namespace {

constexpr engine::Key kKeypadEnter = 88;                // the keypad's Enter, as a usage code
constexpr float kStickStep = 0.5f;                      // a push past half way steps once
constexpr float kStickRearm = 0.25f;                    // and the stick must come back inside this
constexpr engine::Color kRing{1.0f, 1.0f, 1.0f, 1.0f};  // white: clear of the yellow highlights
constexpr float kRingPixels = 4;
constexpr float kRingMargin = 6;  // pixels between a button's edge and its ring

engine::Camera* camera(engine::World& world) {
  return engine::Camera::findMain(world);
}

// The collider's corners in the world: a box's, or the square around a circle.
std::vector<engine::Vec2> corners(const engine::Object& o, const engine::Collider2D& c) {
  // Half extents in the object's own space; transformPoint then applies the object's transform to
  // each corner. The corners run round the outline, so neighbours in the list share an edge and
  // paint() can draw them as one line.
  const engine::Vec2 half = c.shape == "circle" ? engine::Vec2{c.radius, c.radius} : c.size * 0.5f;
  std::vector<engine::Vec2> out;
  for (engine::Vec2 k : {engine::Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
    out.push_back(o.transformPoint({c.offset.x + k.x * half.x, c.offset.y + k.y * half.y}));
  return out;
}

// Visits the object before its children. An inactive object ends the descent, so nothing beneath
// it is visited either.
void walk(engine::Object& o, const std::function<void(engine::Object&)>& fn) {
  if (!o.activeInHierarchy()) return;
  fn(o);
  for (const engine::ObjectRef& child : o.children())
    if (engine::Object* c = child.get()) walk(*c, fn);
}

std::vector<std::string> strings(const nlohmann::json& doc, const char* key,
                                 const std::string& file) {
  // An absent key means an empty list, while a key of the wrong type throws. The check must come
  // before doc[key], since indexing a const JSON object needs the key to exist.
  if (!doc.contains(key)) return {};
  if (!doc[key].is_array()) throw std::runtime_error(file + ": \"" + key + "\" is not a list");
  std::vector<std::string> out;
  for (const auto& v : doc[key]) {
    if (!v.is_string())
      throw std::runtime_error(file + ": \"" + key + "\" holds something other than a name");
    out.push_back(v.get<std::string>());
  }
  return out;
}

}  // namespace

MenuFocusConfig loadMenuFocusConfig(const std::filesystem::path& file) {
  MenuFocusConfig config;
  engine::JsonFile f = engine::readJsonFile(file, file.filename().string());
  // With the defaults the tag list is empty, so no object passes the filter in buttons() and
  // nothing ever takes the focus.
  if (f.missing) return config;
  const std::string name = file.string();
  if (!f.error.empty()) throw std::runtime_error(f.error);
  if (!f.doc.is_object()) throw std::runtime_error(name + ": not an object");
  if (f.doc.contains("tabHighlight"))
    config.tabHighlight = f.doc["tabHighlight"].get<std::string>();
  config.tags = strings(f.doc, "tags", name);
  config.first = strings(f.doc, "first", name);
  config.tabs = strings(f.doc, "tabs", name);
  return config;
}

MenuFocus::MenuFocus(engine::Input& input, MenuFocusConfig config, std::function<bool()> blocked)
    : input_(input), config_(std::move(config)), blocked_(std::move(blocked)) {}

engine::Vec2 MenuFocus::screenCentre(const engine::Object& button) const {
  const auto* c = button.get<engine::Collider2D>();
  const engine::Vec2 at = button.transformPoint(c ? c->offset : engine::Vec2{});
  engine::Camera* cam = world_ ? camera(*world_) : nullptr;
  // Without a world or camera the result is a point off the screen, which the bounds test in
  // buttons() rejects. Nothing can therefore be focused before the first beginFrame().
  return cam ? cam->worldToScreen(at, input_.screenSize()) : engine::Vec2{-1, -1};
}

std::vector<engine::Object*> MenuFocus::buttons(engine::World& world) const {
  std::vector<engine::Object*> out;
  if (!camera(world)) return out;
  const engine::Vec2 screen = input_.screenSize();
  for (const engine::ObjectRef& root : world.roots()) {
    engine::Object* r = root.get();
    if (!r) continue;
    walk(*r, [&](engine::Object& o) {
      if (!o.get<engine::Collider2D>() ||
          std::find(config_.tags.begin(), config_.tags.end(), o.tag()) == config_.tags.end())
        return;
      const engine::Vec2 at = screenCentre(o);
      if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return;
      // Covered by a window (or anything else in front): a touch would not reach it.
      engine::Object* hit = input_.hitTest(at).get();
      // The hit must be this very object: a child or a neighbour with its own collider over the
      // centre also takes the button off the list.
      if (hit == &o) out.push_back(&o);
    });
  }
  std::sort(out.begin(), out.end(), [&](engine::Object* a, engine::Object* b) {
    const engine::Vec2 pa = screenCentre(*a), pb = screenCentre(*b);
    // Rows first (a few pixels apart still count as one row), then left to right.
    if (std::fabs(pa.y - pb.y) > 8) return pa.y < pb.y;
    return pa.x < pb.x;
  });
  return out;
}

engine::Object* MenuFocus::focused() const {
  return shown_ ? focus_.get() : nullptr;
}

MenuFocus::Step MenuFocus::step() {
  using engine::Action;
  if (input_.actionPressed(Action::Left) || input_.padPressed(engine::kPadLeft)) return Step::Left;
  if (input_.actionPressed(Action::Right) || input_.padPressed(engine::kPadRight))
    return Step::Right;
  if (input_.actionPressed(Action::Up) || input_.padPressed(engine::kPadUp)) return Step::Up;
  if (input_.actionPressed(Action::Down) || input_.padPressed(engine::kPadDown)) return Step::Down;
  const engine::Vec2 s = input_.stick();
  // Both axes must be back inside the smaller threshold before another step. A push to 0.6 steps
  // once; easing to 0.4 and pushing to 0.6 again does nothing, but dropping to 0.2 first gives a
  // second step.
  if (std::fabs(s.x) < kStickRearm && std::fabs(s.y) < kStickRearm) stickArmed_ = true;
  if (!stickArmed_ || std::max(std::fabs(s.x), std::fabs(s.y)) < kStickStep) return Step::None;
  stickArmed_ = false;
  // A diagonal push goes to the stronger axis, and an exact tie goes sideways.
  if (std::fabs(s.x) >= std::fabs(s.y)) return s.x < 0 ? Step::Left : Step::Right;
  return s.y < 0 ? Step::Up : Step::Down;  // the stick's y grows downwards
}

bool MenuFocus::pressed() const {
  return input_.keyPressed(engine::kKeyReturn) || input_.keyPressed(kKeypadEnter) ||
         input_.padPressed(engine::kPadA);
}

int MenuFocus::tabStep() const {
  // Both shoulders in the same frame cancel out to 0, no switch.
  return (input_.padPressed(engine::kPadRightShoulder) ? 1 : 0) -
         (input_.padPressed(engine::kPadLeftShoulder) ? 1 : 0);
}

engine::Object* MenuFocus::natural(const std::vector<engine::Object*>& buttons) const {
  // Names are the outer loop, so the order in the config decides and not the order on the screen.
  for (const std::string& name : config_.first)
    for (engine::Object* b : buttons)
      if (b->name() == name) return b;
  return buttons.empty() ? nullptr : buttons.front();
}

engine::Object* MenuFocus::neighbour(const std::vector<engine::Object*>& buttons, Step step) const {
  engine::Object* from = focus_.get();
  if (!from) return nullptr;
  const engine::Vec2 at = screenCentre(*from);
  const engine::Vec2 dir = step == Step::Left    ? engine::Vec2{-1, 0}
                           : step == Step::Right ? engine::Vec2{1, 0}
                           : step == Step::Up    ? engine::Vec2{0, -1}
                                                 : engine::Vec2{0, 1};
  // Within 45 degrees of the step's way first, then anywhere on its side;
  // straight ahead wins over nearer but far to the side.
  for (const bool cone : {true, false}) {
    engine::Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::Object* b : buttons) {
      if (b == from) continue;
      const engine::Vec2 d = screenCentre(*b) - at;
      // Distance along the step's direction and distance to its side, both in pixels. A button
      // must lie more than 1 pixel ahead, so one level with the focus doesn't count as ahead.
      const float along = d.x * dir.x + d.y * dir.y;
      const float across = std::fabs(d.x * dir.y - d.y * dir.x);
      if (along <= 1 || (cone && across > along)) continue;
      // Sideways distance costs double. Stepping right, a button 100 ahead and level scores 100
      // and beats one 60 ahead and 30 aside, which scores 60 + 2 * 30 = 120.
      const float score = along + 2 * across;
      if (score < bestScore) {
        bestScore = score;
        best = b;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

void MenuFocus::press(engine::Object& button) {
  const engine::Vec2 at = screenCentre(button);
  input_.injectTouchBegin(at);
  input_.injectTouchEnd();
  // Tells the next beginFrame() that the touch it sees came from here; otherwise the press would
  // hide the ring as a player's touch does.
  ownTouch_ = true;
}

void MenuFocus::switchTab(engine::World& world, int by) {
  std::vector<engine::Object*> tabs;
  // A locked tab (the arenas before ten story wins) is untagged and skipped.
  for (const std::string& name : config_.tabs)
    if (engine::ObjectRef t = world.tryFind(name);
        t && std::find(config_.tags.begin(), config_.tags.end(), t->tag()) != config_.tags.end())
      tabs.push_back(t.get());
  engine::ObjectRef highlight =
      config_.tabHighlight.empty() ? engine::ObjectRef{} : world.tryFind(config_.tabHighlight);
  if (tabs.empty() || !highlight) return;
  // The page's tab is the one under the highlight.
  size_t current = 0;
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < tabs.size(); ++i) {
    // Only x is compared, so the highlight may sit at another height than the tabs.
    const float d = std::fabs(tabs[i]->position().x - highlight->position().x);
    if (d < nearest) {
      nearest = d;
      current = i;
    }
  }
  const int n = static_cast<int>(tabs.size());
  // Wraps at both ends. C++ keeps the sign in %, hence the added n: from tab 0 of 4 with by = -1,
  // (-1 % 4 + 4) % 4 = 3, the last tab.
  engine::Object* next = tabs[static_cast<size_t>(((static_cast<int>(current) + by) % n + n) % n)];
  focus_ = next->ref();
  press(*next);
}

void MenuFocus::beginFrame(engine::World& world) {
  world_ = &world;
  const bool ours = ownTouch_;
  // Cleared before the early return below, so the mark lasts for one frame only and can't excuse a
  // later touch by the player.
  ownTouch_ = false;
  if ((blocked_ && blocked_()) || input_.textFocus()) return;
  // A player who touches or clicks is not using the focus.
  if (input_.touchBegan() && !ours) shown_ = false;
  const Step s = step();
  const bool press = pressed();
  const int tab = tabStep();
  // Esc, Start and B (going back, pausing) are keys too: the window they
  // open shows the ring at once.
  if (s != Step::None || press || tab != 0 || input_.actionPressed(engine::Action::Pause))
    shown_ = true;
  if (!shown_) return;

  const std::vector<engine::Object*> now = buttons(world);
  // False as well when the focus is empty or its object is gone, since the list holds no null.
  const bool kept = std::find(now.begin(), now.end(), focus_.get()) != now.end();
  if (!kept) {
    engine::Object* n = natural(now);
    focus_ = n ? n->ref() : engine::ObjectRef{};
  }
  if (tab != 0) {
    switchTab(world, tab);
    // A tab switch takes the whole frame: a step or press made at the same time is dropped.
    return;
  }
  // A step from a focus just placed only shows where it is.
  if (s != Step::None && kept)
    if (engine::Object* next = neighbour(now, s)) focus_ = next->ref();
  // Unlike a step, a press also acts on a focus placed in this same frame, so Enter with no ring
  // showing presses the natural button at once.
  if (press)
    if (engine::Object* f = focus_.get()) this->press(*f);
}

void MenuFocus::paint(engine::Renderer& renderer) const {
  engine::Object* f = focused();
  engine::Camera* cam = world_ ? camera(*world_) : nullptr;
  const auto* c = f ? f->get<engine::Collider2D>() : nullptr;
  if (!c || !cam || !f->activeInHierarchy()) return;
  std::vector<engine::Vec2> ring;
  engine::Vec2 centre;
  for (engine::Vec2 p : corners(*f, *c)) {
    ring.push_back(cam->worldToScreen(p, renderer.screenSize()));
    // A quarter of each of the four corners adds up to their average, the middle of the ring.
    centre = centre + ring.back() * 0.25f;
  }
  for (engine::Vec2& p : ring) {
    const engine::Vec2 out = p - centre;
    const float len = out.length();
    // Each corner moves 6 pixels straight away from the middle: one at (100, 100) from it goes to
    // about (104.2, 104.2). A corner lying on the middle has no direction and stays, which avoids
    // dividing by zero.
    if (len > 0) p = p + out * (kRingMargin / len);
  }
  renderer.painter().line(ring, kRingPixels, engine::Affine{}, kRing, true);
}

}  // namespace app
