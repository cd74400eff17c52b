/*
 * Runs the window loop for watching a replay. Each look handles the waiting events, adds the real
 * time passed, times the speed, to a budget of recorded seconds, and plays the frames that budget
 * covers. The View is shared with the banner painter, so a key press shows the next time the
 * banner is drawn.
 */
#include "app/replay/replay_viewer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/input/key.h"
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
  // Starts at index 1, which is normal speed.
  int speed = 1;  // index into kSpeeds
  bool paused = false;
};

void paintBanner(engine::Painter& painter, const View& view, const ReplaySession& session) {
  const engine::Vec2 screen = painter.screenSize();
  // A twentieth of the screen's height but at least 24: 1080 gives 54, while 400 would give 20 and
  // is raised to 24.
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

bool watchReplay(ReplaySession& session, engine::DeviceEvents& events) {
  View view;
  engine::RenderModule* render = session.runtime().renderModule();
  if (render)
    render->setOverlay([&](engine::Renderer& r) { paintBanner(r.painter(), view, session); });
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double budget = 0;  // recorded seconds due to be played
  while (true) {
    engine::DeviceEvent e;
    while (events.poll(e)) {
      if (e.kind == engine::DeviceEvent::Kind::Quit) return false;
      if (e.kind != engine::DeviceEvent::Kind::KeyDown || e.repeat) continue;
      if (e.key == engine::kKeyEscape) {
        if (render) render->setOverlay({});
        return true;
      }
      if (e.key == engine::kKeySpace) view.paused = !view.paused;
      if (e.key == engine::kKeyLeft) view.speed = std::max(0, view.speed - 1);
      if (e.key == engine::kKeyRight) view.speed = std::min(kSpeedCount - 1, view.speed + 1);
      // The keys count from 1 and the indexes from 0, so key 3 picks index 2, the speed 2x.
      if (e.key >= engine::kKey1 && e.key < engine::kKey1 + kSpeedCount)
        view.speed = e.key - engine::kKey1;
    }
    const auto now = Clock::now();
    const double real = std::min(kLongestStall, std::chrono::duration<double>(now - last).count());
    // Moves on while paused too, so the time spent in a pause is not played in a rush on resuming.
    last = now;
    if (!view.paused && !session.finished()) budget += real * kSpeeds[view.speed];
    int played = 0;
    // Each frame costs its own recorded delta. With 0.05 s due and frames of 0.02 s, two are
    // played and 0.01 s waits for the next look. Frames beyond the cap stay due as well.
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
      std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
  }
}

}  // namespace app
