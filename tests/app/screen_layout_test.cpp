// Every screen a player can reach, as drawn at 800x600, 1280x720 and
// 2560x1080: every page and sub-page of the menu, its windows and panels, and
// the fight with its pause, victory, defeat and revive panels. On each, what
// the painter put on screen is read back: no two visible texts lie over each
// other, no text or button leaves the window, no text is drawn smaller than
// 12 px, a window lets nothing of the page show through it, and a priced
// button looks as the wallet allows (42000 gold and 96 gems: some chests and
// shop weapons are short of it, the rest are not).
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_button.h"
#include "engine/render/drawable.h"
#include "engine/render/paint_watch.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_walk.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/fight/main_config.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "game/widgets/price_need.h"
#include "support/harness.h"

namespace {

using engine::PixelBox;

constexpr int kSmallestText = 12;  // type size in pixels

struct Window {
  int width, height;
};

// One text as the check reads it: where it was drawn, by which object.
struct Seen {
  std::string text, owner;
  PixelBox box;
  int pixels;
  int index;
  const engine::Object* object;
};

std::string pathOf(const engine::Object& o) {
  std::string path = o.name();
  for (const engine::Object* p = o.parent().get(); p; p = p->parent().get())
    path = p->name() + "/" + path;
  return path;
}

// The part of a line's box the letters fill: DejaVu's line holds a sixth of
// its height above the capitals; the descenders reach nearly to its foot.
PixelBox letters(const PixelBox& b) {
  const float h = b.bottom - b.top;
  return {b.left + 1, b.top + 0.17f * h, b.right - 1, b.bottom - 0.05f * h};
}

class Screens {
 public:
  Screens(support::Harness& h, std::vector<std::string> windows)
      : h_(h), windows_(std::move(windows)) {}

  // Draws the frame once more, watched, and checks it: every fault in a line.
  std::vector<std::string> check(const std::string& screen) {
    faults_.clear();
    engine::Renderer& r = *h_.renderer();
    std::map<const void*, const engine::Object*> owners;
    engine::forEachLive<engine::Drawable>(h_.world(),
                                          [&](engine::Drawable& d) { owners[&d] = &d.object(); });
    engine::forEachLive<engine::CanvasPart>(
        h_.world(), [&](engine::CanvasPart& p) { owners[&p] = &p.object(); });
    const engine::Vec2 size = r.screenSize();
    const PixelBox screenBox{-0.5f, -0.5f, size.x + 0.5f, size.y + 0.5f};
    engine::PaintWatch watch;
    r.invalidate();
    r.painter().watch(&watch);
    r.draw(h_.world());
    r.painter().watch(nullptr);
    // TF_LAYOUT_SHOTS=folder keeps each screen as drawn, to look at.
    if (const char* folder = std::getenv("TF_LAYOUT_SHOTS")) {
      std::string file = std::to_string(static_cast<int>(r.screenSize().x)) + " " + screen;
      std::ranges::replace_if(
          file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      r.screenshot(std::string(folder) + "/" + file + ".png");
    }

    std::vector<Seen> seen;
    for (const engine::WatchedText& t : watch.texts) {
      const auto owner = owners.find(t.group);
      const engine::Object* o = owner == owners.end() ? nullptr : owner->second;
      // Hidden under an opaque shape drawn after it.
      const bool hidden = std::ranges::any_of(watch.covers, [&](const engine::WatchedCover& c) {
        return c.index > t.index && letters(t.box).inside(c.box);
      });
      // Under a window's shade: set back, the page behind a modal window.
      const bool shaded = std::ranges::any_of(
          watch.shades, [&](const engine::WatchedCover& c) { return c.index > t.index; });
      // Wholly outside the window: parked there, the way pages are hidden.
      if (hidden || shaded || !t.box.overlaps(screenBox)) continue;
      if (t.turned) {
        // Allowed: a text turned with its picture (the wheel's amounts) has
        // no upright box to lay out by; only its size is checked.
        if (t.pixels < kSmallestText) fault() << "\"" << t.text << "\" is " << t.pixels << " px";
        continue;
      }
      seen.push_back({t.text, o ? pathOf(*o) : "?", t.box, t.pixels, t.index, o});
    }
    if (seen.empty()) fault() << "nothing readable drawn";

    for (const Seen& s : seen) {
      if (s.pixels < kSmallestText)
        fault() << "\"" << s.text << "\" (" << s.owner << ") is " << s.pixels << " px";
      if (!letters(s.box).inside(screenBox))
        fault() << "\"" << s.text << "\" (" << s.owner << ") leaves the window at "
                << describe(s.box);
    }
    for (size_t i = 0; i < seen.size(); ++i)
      for (size_t j = i + 1; j < seen.size(); ++j) {
        const Seen& a = seen[i];
        const Seen& b = seen[j];
        if (!reaches(letters(a.box), letters(b.box)) || layersOfOne(a, b)) continue;
        fault() << "\"" << a.text << "\" (" << a.owner << ") and \"" << b.text << "\" (" << b.owner
                << ") lie over each other at " << describe(a.box) << " / " << describe(b.box);
      }
    checkPictures(watch, seen, owners);
    checkWindows(watch, seen, owners);
    checkButtons(size, screenBox);
    checkPrices(size, screenBox);
    flush();
    std::vector<std::string> out;
    for (const std::string& f : faults_) out.push_back(screen + ": " + f);
    return out;
  }

 private:
  static std::string describe(const PixelBox& b) {
    std::ostringstream s;
    s << "[" << std::lround(b.left) << "," << std::lround(b.top) << " .. " << std::lround(b.right)
      << "," << std::lround(b.bottom) << "]";
    return s.str();
  }

  // Boxes that share more than a sliver: rounding and anti-aliasing leave
  // neighbours touching by a pixel or two.
  static bool reaches(const PixelBox& a, const PixelBox& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 2 &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 2;
  }

  // A caption drawn as a shadow, a rim and a face is one text.
  static bool layersOfOne(const Seen& a, const Seen& b) {
    const float near = (a.box.bottom - a.box.top) / 4;
    return a.text == b.text && a.pixels == b.pixels && std::fabs(a.box.left - b.box.left) < near &&
           std::fabs(a.box.top - b.box.top) < near;
  }

  // A window copied from its template carries "(Clone)" after its name.
  static std::string windowName(const engine::Object& o) {
    const std::string& n = o.name();
    const std::string clone = "(Clone)";
    return n.ends_with(clone) ? n.substr(0, n.size() - clone.size()) : n;
  }

  const engine::Object* openWindow(const engine::Object* o) const {
    for (; o; o = o->parent().get())
      if (std::ranges::find(windows_, windowName(*o)) != windows_.end()) return o;
    return nullptr;
  }

  // A text sits on its background: the last picture under it that holds
  // all its letters. A picture between the two, or over the text, that
  // reaches into its letters without holding them covers part of it (an
  // icon on a price); with no background at all, a picture under it that
  // does so shows the text spilling out of it (a name wider than its circle).
  void checkPictures(const engine::PaintWatch& watch, const std::vector<Seen>& seen,
                     const std::map<const void*, const engine::Object*>& owners) {
    for (const Seen& s : seen) {
      const PixelBox l = letters(s.box);
      int background = -1;
      for (const engine::WatchedCover& p : watch.pictures)
        if (p.index < s.index && l.inside(p.box)) background = std::max(background, p.index);
      for (const engine::WatchedCover& p : watch.pictures) {
        if (p.index < background || !reaches(l, p.box) || l.inside(p.box)) continue;
        const auto owner = owners.find(p.group);
        // A window over the page: its own check says what shows through.
        if (owner != owners.end() && openWindow(owner->second) && !openWindow(s.object)) continue;
        fault() << "\"" << s.text << "\" (" << s.owner << ") and the picture "
                << (owner == owners.end() ? "?" : pathOf(*owner->second))
                << (p.index > s.index ? " over it" : " under it") << " at " << describe(l) << " / "
                << describe(p.box);
      }
    }
  }

  // An open window is modal: no text of the page under it may show over its
  // backdrop (the largest opaque shape it drew).
  void checkWindows(const engine::PaintWatch& watch, const std::vector<Seen>& seen,
                    const std::map<const void*, const engine::Object*>& owners) {
    std::map<std::string, PixelBox> backdrops;
    // Nothing else is drawn over a window's own pictures (the controls of a
    // fight over its pause or revive panel).
    for (const engine::WatchedCover& p : watch.pictures) {
      const auto owner = owners.find(p.group);
      if (owner == owners.end() || openWindow(owner->second)) continue;
      for (const engine::WatchedCover& q : watch.pictures) {
        const auto mine = owners.find(q.group);
        if (q.index > p.index || mine == owners.end() || !openWindow(mine->second) ||
            !reaches(p.box, q.box))
          continue;
        fault() << pathOf(*owner->second) << " draws over the window "
                << windowName(*openWindow(mine->second)) << " at " << describe(p.box);
        break;
      }
    }
    for (const engine::WatchedCover& c : watch.covers) {
      const auto owner = owners.find(c.group);
      if (owner == owners.end()) continue;
      const engine::Object* window = openWindow(owner->second);
      if (!window) continue;
      PixelBox& b = backdrops[windowName(*window)];
      const auto area = [](const PixelBox& x) { return (x.right - x.left) * (x.bottom - x.top); };
      if (area(c.box) > area(b)) b = c.box;
    }
    for (const std::string& w : windows_) {
      if (!backdrops.contains(w)) {
        fault() << "the window " << w << " drew no backdrop";
        continue;
      }
      for (const Seen& s : seen) {
        const engine::Object* mine = openWindow(s.object);
        if (mine && windowName(*mine) == w) continue;
        if (mine) continue;  // a window over another: its own check
        if (letters(s.box).overlaps(backdrops[w]))
          fault() << "\"" << s.text << "\" (" << s.owner << ") shows through the window " << w;
      }
    }
  }

  // Every priced button in view looks as the wallet allows: short of its
  // price it is grey and says how much more is needed; covered, neither.
  void checkPrices(engine::Vec2 size, const PixelBox& screenBox) {
    engine::Camera* camera = engine::Camera::findMain(h_.world());
    if (!camera) return;
    engine::Store& store = h_.runtime().store();
    engine::forEachLive<game::PriceNeed>(h_.world(), [&](game::PriceNeed& p) {
      const engine::Object& b = p.object();
      const engine::Vec2 at = camera->worldToScreen(b.position().xy(), size);
      if (!PixelBox{at.x, at.y, at.x + 1, at.y + 1}.overlaps(screenBox)) return;
      const int have = store.getInt(p.key);
      const int missing = p.price - have;
      const engine::Object* need = b.child("t_need");
      const std::string said = need && need->activeInHierarchy()
                                   ? need->require<engine::TextLabel>().text
                                   : std::string();
      const auto* sprite = b.get<engine::SpriteRenderer>();
      const bool grey = sprite && sprite->color == engine::Color{0.5f, 0.5f, 0.5f, 1};
      const std::string what = pathOf(b) + " (" + std::to_string(p.price) + " " + p.key +
                               ", the wallet holds " + std::to_string(have) + ")";
      if (missing > 0) {
        if (said.find(std::to_string(missing)) == std::string::npos)
          fault() << what << " does not say that " << missing << " more are needed";
        if (p.tint && !grey) fault() << what << " is short but not grey";
      } else if (!said.empty() || (p.tint && grey)) {
        fault() << what << " looks short though the wallet covers it";
      }
    });
  }

  // Every live button in view lies wholly inside the window; parked ones
  // (wholly outside) are the menu's way of hiding them.
  void checkButtons(engine::Vec2 size, const PixelBox& screenBox) {
    engine::Camera* camera = engine::Camera::findMain(h_.world());
    if (camera) {
      const float ppu = camera->pixelsPerUnit(size);
      engine::forEachLive<engine::Collider2D>(h_.world(), [&](engine::Collider2D& c) {
        const engine::Object& o = c.object();
        if (o.tag() != "Button" || !c.enabled()) return;
        const engine::Vec2 scale = o.lossyScale();
        engine::Vec2 half = c.shape == "circle"
                                ? engine::Vec2{c.radius, c.radius} *
                                      std::max(std::fabs(scale.x), std::fabs(scale.y))
                                : engine::Vec2{c.size.x * std::fabs(scale.x) / 2,
                                               c.size.y * std::fabs(scale.y) / 2};
        const engine::Vec2 at = camera->worldToScreen(
            o.position().xy() + engine::Vec2{c.offset.x * scale.x, c.offset.y * scale.y}, size);
        half = half * ppu;
        const PixelBox b{at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
        if (!b.overlaps(screenBox)) return;
        if (!b.inside(screenBox))
          fault() << "the button " << pathOf(o) << " leaves the window at " << describe(b);
      });
    }
    for (const engine::PlacedPart& p : engine::layoutCanvases(h_.world(), size)) {
      if (!dynamic_cast<engine::CanvasButton*>(p.part)) continue;
      const PixelBox b{p.rect.x, p.rect.y, p.rect.x + p.rect.w, p.rect.y + p.rect.h};
      if (!b.inside(screenBox))
        fault() << "the button " << pathOf(p.part->object()) << " leaves the window at "
                << describe(b);
    }
  }

  // The line being written; the next fault() or flush() keeps it.
  std::ostringstream& fault() {
    flush();
    pending_ = true;
    return line_;
  }
  void flush() {
    if (pending_) faults_.push_back(line_.str());
    line_.str({});
    pending_ = false;
  }

  support::Harness& h_;
  std::vector<std::string> windows_;
  std::vector<std::string> faults_;
  std::ostringstream line_;
  bool pending_ = false;
};

std::string lines(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& f : faults) out += "\n  " + f;
  return out;
}

// A screen: how a player reaches it from a fresh scene, and the windows it
// opens over the page.
struct Screen {
  std::string name;
  std::function<void(support::Harness&)> open;
  std::vector<std::string> windows;
};

void press(support::Harness& h, const char* name) {
  h.tap(name);
  h.step(20);
}
void press(support::Harness& h, const char* under, const char* name, int nth = 0) {
  std::vector<const engine::Object*> found;
  engine::ObjectRef root = h.world().tryFind(under);
  if (!root) root = h.world().tryFind(std::string(under) + "(Clone)");
  ASSERT_TRUE(root) << under;
  std::vector<const engine::Object*> stack{root.get()};
  while (!stack.empty()) {
    const engine::Object* o = stack.back();
    stack.pop_back();
    if (o->name() == name && o->activeInHierarchy()) found.push_back(o);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
      if (it->get()) stack.push_back(it->get());
  }
  ASSERT_GT(found.size(), static_cast<size_t>(nth)) << name << " under " << under;
  h.tap(*found[static_cast<size_t>(nth)]);
  h.step(20);
}
void key(support::Harness& h, SDL_Scancode code) {
  h.input().injectKey(code, true);
  h.step(1);
  h.input().injectKey(code, false);
  h.step(20);
}

// The menu on a profile a few fights in, with today's calendar and bundle had.
support::HarnessConfig menuConfig(Window w) {
  support::HarnessConfig c;
  c.ads = engine::AdPolicy::Off;
  c.offscreen = true;
  c.width = w.width;
  c.height = w.height;
  return c;
}

void playedProfile(support::Harness& h) {
  engine::Store& s = h.runtime().store();
  support::writeExistingProfile(s);
  const int today = h.clock().dayOfMonth();
  s.setInt(game::keys::kWeekDay4, today);
  s.setInt(game::keys::kDailyRew5, today);
  s.setString(game::keys::kStoryLevel, "4");
  s.setInt(game::keys::kGold, 42000);
  s.setInt(game::keys::kGem, 96);
}

std::vector<Screen> menuScreens() {
  return {
      {"play page, story", [](support::Harness&) {}, {}},
      {"play page, training", [](support::Harness& h) { press(h, "b_arrowLeft"); }, {}},
      {"play page, survival",
       [](support::Harness& h) {
         press(h, "b_arrowLeft");
         press(h, "b_arrowLeft");
       },
       {}},
      {"arenas page", [](support::Harness& h) { press(h, "b_online"); }, {}},
      {"items: weapons", [](support::Harness& h) { press(h, "b_items"); }, {}},
      {"items: character",
       [](support::Harness& h) {
         press(h, "b_items");
         press(h, "b_character");
       },
       {}},
      {"items: craft",
       [](support::Harness& h) {
         press(h, "b_items");
         press(h, "b_craft");
       },
       {}},
      {"items: skins",
       [](support::Harness& h) {
         press(h, "b_items");
         press(h, "b_skin");
       },
       {}},
      {"shop: daily offer", [](support::Harness& h) { press(h, "b_shop"); }, {}},
      {"shop: chests",
       [](support::Harness& h) {
         press(h, "b_shop");
         press(h, "b_chests");
       },
       {}},
      {"shop: resources",
       [](support::Harness& h) {
         press(h, "b_shop");
         press(h, "b_resources");
       },
       {}},
      {"shop: other",
       [](support::Harness& h) {
         press(h, "b_shop");
         press(h, "b_other");
       },
       {}},
      {"player page", [](support::Harness& h) { press(h, "b_info"); }, {}},
      {"wheel page", [](support::Harness& h) { press(h, "b_spinMenu"); }, {}},
      {"achievements page", [](support::Harness& h) { press(h, "b_achievements"); }, {}},
      {"weapon details",
       [](support::Harness& h) {
         press(h, "b_items");
         press(h, "1");
       },
       {}},
      {"upgrade panel",
       [](support::Harness& h) {
         press(h, "b_items");
         press(h, "1");
         press(h, "b_upgrade");
       },
       {"weaponUpgradePanel"}},
      {"upgrade panel, a rune picked",
       [](support::Harness& h) {
         press(h, "b_items");
         press(h, "1");
         press(h, "b_upgrade");
         press(h, "weaponUpgradePanel", "rune_fire");
       },
       {"weaponUpgradePanel"}},
      {"chest window",
       [](support::Harness& h) {
         press(h, "b_shop");
         press(h, "b_chests");
         press(h, "gemChests", "b_shopItem", 1);
       },
       {"ChestOpen"}},
      {"settings window",
       [](support::Harness& h) {
         press(h, "b_info");
         press(h, "b_settings");
       },
       {"settingsWindow"}},
      {"quit window", [](support::Harness& h) { key(h, SDL_SCANCODE_ESCAPE); }, {"quitWindow"}},
  };
}

// A fight scene on a profile at that story level, run for seconds, then
// brought to the panel under test.
struct FightScreen {
  std::string name, scene;
  float seconds;
  std::function<void(support::Harness&)> then;
  std::vector<std::string> windows;
};

void endPanel(support::Harness& h, bool won) {
  game::MainConfig& config = game::requireMainConfig(h.world());
  won ? config.Victory() : config.Defeat();
  h.step(8 * 60);  // the title, then the rewards, then the buttons
}

std::vector<FightScreen> fightScreens() {
  const auto nothing = [](support::Harness&) {};
  return {
      {"level 1, its first word", "1", 1.5f, nothing, {}},
      {"level 1, the lesson", "1", 4, nothing, {}},
      {"level 1, later", "1", 9, nothing, {}},
      {"level 3, fighting", "3", 3, nothing, {}},
      {"level 3, paused",
       "3",
       3,
       [](support::Harness& h) {
         game::requireMainConfig(h.world()).PauseStart();
         h.step(10);
       },
       {"pauseMenu"}},
      {"level 3, victory",
       "3",
       3,
       [](support::Harness& h) { endPanel(h, true); },
       {"victoryMainPrefab"}},
      {"level 3, defeat",
       "3",
       3,
       [](support::Harness& h) { endPanel(h, false); },
       {"defeatMainPrefab"}},
      {"level 3, revive offer",
       "3",
       3,
       [](support::Harness& h) {
         h.world().sendMessage(h.world().find("reviveHero"), "DoScript");
         h.step(10);
       },
       {"reviveHero"}},
      {"survival, defeat",
       "1Survival",
       3,
       [](support::Harness& h) { endPanel(h, false); },
       {"defeatMainPrefab"}},
      {"arena, fighting", "1multiplayer5", 3, nothing, {}},
  };
}

class ScreenLayout : public ::testing::TestWithParam<Window> {};

TEST_P(ScreenLayout, EveryFightScreenIsReadable) {
  for (const FightScreen& screen : fightScreens()) {
    support::Harness h(menuConfig(GetParam()));
    engine::Store& s = h.runtime().store();
    game::ensureFirstStart(s, h.world().random());
    s.setString(game::keys::kStoryLevel, screen.scene == "1" ? "1" : "3");
    ASSERT_TRUE(h.load(screen.scene));
    h.step(static_cast<int>(screen.seconds * 60));
    screen.then(h);
    const std::vector<std::string> faults = Screens(h, screen.windows).check(screen.name);
    EXPECT_TRUE(faults.empty()) << lines(faults);
  }
}

// An opponent far off the view's top right corner: the arrow at the edge
// that points at him keeps off the pause button there.
TEST_P(ScreenLayout, TheArrowToAnOpponentOffTheTopRightKeepsOffThePauseButton) {
  support::Harness h(menuConfig(GetParam()));
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  h.store().setString(game::keys::kStoryLevel, "3");
  ASSERT_TRUE(h.load("3"));
  h.step(180);
  game::MainConfig& match = game::requireMainConfig(h.world());
  ASSERT_GT(match.players.size(), 1u);
  const engine::Vec3 eye = engine::Camera::findMain(h.world())->object().position();
  match.players[1]->setPosition({eye.x + 40, eye.y + 25, 0});
  h.step(1);

  engine::Renderer& r = *h.renderer();
  engine::PaintWatch watch;
  r.invalidate();
  r.painter().watch(&watch);
  r.draw(h.world());
  r.painter().watch(nullptr);
  std::map<const void*, const engine::Object*> owners;
  engine::forEachLive<engine::Drawable>(h.world(),
                                        [&](engine::Drawable& d) { owners[&d] = &d.object(); });
  PixelBox pause;
  for (const engine::PlacedPart& p : engine::layoutCanvases(h.world(), r.screenSize()))
    if (p.part->object().name() == "ButtonPause" && dynamic_cast<engine::CanvasButton*>(p.part))
      pause = {p.rect.x, p.rect.y, p.rect.x + p.rect.w, p.rect.y + p.rect.h};
  ASSERT_GT(pause.right, pause.left) << "no pause button";
  int arrows = 0;
  for (const engine::WatchedCover& p : watch.pictures) {
    const auto owner = owners.find(p.group);
    if (owner == owners.end() || !owner->second->name().starts_with("edgeArrow")) continue;
    ++arrows;
    EXPECT_FALSE(p.box.overlaps(pause)) << "the arrow at " << p.box.left << "," << p.box.top;
  }
  EXPECT_GT(arrows, 0) << "no arrow points at him";
}

// A fresh profile's first start shows the day's bundle; the next day's start
// the login calendar over it, and its claim the calendar's bundle with its
// video.
TEST_P(ScreenLayout, TheMenusDailyWindowsAreReadable) {
  support::Harness first(menuConfig(GetParam()));
  ASSERT_TRUE(first.load("MainMenu"));
  first.step(30);
  std::vector<std::string> faults = Screens(first, {"dailyBundle"}).check("first start");

  support::Harness h(menuConfig(GetParam()));
  support::writeExistingProfile(h.runtime().store());
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(30);
  for (const std::string& f : Screens(h, {"WeekReward"}).check("login calendar"))
    faults.push_back(f);
  press(h, "WeekReward", "b_getRewards");
  for (const std::string& f : Screens(h, {"DailyReward"}).check("calendar bundle"))
    faults.push_back(f);
  EXPECT_TRUE(faults.empty()) << lines(faults);
}

TEST_P(ScreenLayout, EveryMenuPageIsReadable) {
  for (const Screen& screen : menuScreens()) {
    support::Harness h(menuConfig(GetParam()));
    playedProfile(h);
    ASSERT_TRUE(h.load("MainMenu"));
    h.step(20);
    screen.open(h);
    const std::vector<std::string> faults = Screens(h, screen.windows).check(screen.name);
    EXPECT_TRUE(faults.empty()) << lines(faults);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Values(Window{800, 600}, Window{1280, 720}, Window{2560, 1080}),
                         [](const ::testing::TestParamInfo<Window>& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

}  // namespace
