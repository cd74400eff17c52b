#include "app/replay/replay_viewer.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/render/canvas_image.h"
#include "engine/render/painter.h"

namespace app {

namespace {

constexpr float kSpeeds[] = {0.5f, 1, 2, 4};
constexpr int kSpeedCount = 4;
constexpr double kLongestStall = 0.25;  // s of real time counted at most between two looks
constexpr int kMostFramesALook = 16;    // a slow machine falls behind instead of stalling
constexpr engine::Color kBand{0, 0, 0, 0.55f};
constexpr engine::Color kInk{1, 1, 1, 1};

struct View {
  int speed = 1;  // index into kSpeeds
  bool paused = false;
};

void paintBanner(engine::Painter& painter, const View& view, const ReplaySession& session) {
  const engine::Vec2 screen = painter.screenSize();
  const float h = std::max(24.0f, screen.y * 0.05f);
  painter.art("square", engine::artToRect({0, 0, screen.x, h}), kBand);
  char line[160];
  const Player& p = session.player();
  if (p.finished())
    std::snprintf(line, sizeof line, "Replay of %s: the end (%s)   Esc leaves",
                  p.replay().scene.c_str(), p.replay().result.c_str());
  else
    std::snprintf(
        line, sizeof line, "Replay of %s   %s %gx   Space pause, Left/Right speed, Esc leaves",
        p.replay().scene.c_str(), view.paused ? "paused" : "playing", kSpeeds[view.speed]);
  painter.text(line, {static_cast<int>(h * 0.5f), false}, {screen.x / 2, h / 2}, 0, kInk);
  painter.flush();
}

}  // namespace

bool watchReplay(ReplaySession& session) {
  View view;
  engine::RenderModule* render = session.runtime().renderModule();
  if (render)
    render->setOverlay([&](engine::Renderer& r) { paintBanner(r.painter(), view, session); });
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double budget = 0;  // recorded seconds due to be played
  while (true) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type != SDL_KEYDOWN || e.key.repeat) continue;
      switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
          if (render) render->setOverlay({});
          return true;
        case SDL_SCANCODE_SPACE:
          view.paused = !view.paused;
          break;
        case SDL_SCANCODE_LEFT:
          view.speed = std::max(0, view.speed - 1);
          break;
        case SDL_SCANCODE_RIGHT:
          view.speed = std::min(kSpeedCount - 1, view.speed + 1);
          break;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_4:
          view.speed = e.key.keysym.scancode - SDL_SCANCODE_1;
          break;
        default:
          break;
      }
    }
    const auto now = Clock::now();
    const double real = std::min(kLongestStall, std::chrono::duration<double>(now - last).count());
    last = now;
    if (!view.paused && !session.finished()) budget += real * kSpeeds[view.speed];
    int played = 0;
    while (!session.finished() && budget >= session.player().nextDelta() &&
           played < kMostFramesALook) {
      budget -= session.player().nextDelta();
      session.frame();
      ++played;
    }
    if (session.finished()) budget = 0;
    // A frame played draws itself; a paused or ended replay is drawn again
    // for the banner, and the loop rests a little.
    if (played == 0) {
      if (render) render->endFrame(session.runtime().world());
      SDL_Delay(8);
    }
  }
}

}  // namespace app
