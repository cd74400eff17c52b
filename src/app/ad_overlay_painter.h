#pragma once
// Paints the desktop host's advertisements over a drawn frame: the banner
// strip, and a card covering the whole screen ("Advertisement", for a
// rewarded video the countdown to the reward, and the close and skip buttons
// where the host has them, so a tap there hits what is drawn).
#include "engine/host/simulated_host.h"

namespace engine {
class Painter;
}

namespace app {

class AdOverlayPainter {
 public:
  // Colours, shared with the tests that look at the pixels.
  static constexpr engine::Color kCard{0.05f, 0.06f, 0.09f, 1};
  static constexpr engine::Color kBanner{0.96f, 0.96f, 0.98f, 1};
  static constexpr engine::Color kSkip{1, 0.83f, 0.30f, 1};

  // Uses the art "square" and "ui/button"; flushes what it painted.
  void paint(engine::Painter& painter, const engine::AdOverlay& overlay) const;

 private:
  void paintBanner(engine::Painter& painter, const engine::AdOverlay& overlay) const;
  void paintCard(engine::Painter& painter, const engine::AdOverlay& overlay) const;
};

}  // namespace app
