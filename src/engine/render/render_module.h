#pragma once
// Draws the world at the end of every frame, after the profile commit, and
// takes requested screenshots before the frame is presented. An overlay
// (the host's advertisement cards) is painted over each drawn frame, so
// screenshots show it too.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/module.h"

namespace engine {

class Renderer;

class RenderModule : public Module {
 public:
  enum class Shot { None, Pending, Written, Failed };

  explicit RenderModule(Renderer& renderer) : renderer_(renderer) {}

  void endFrame(World& world) override;

  // Off (headless runs): frames are drawn only when a screenshot is due.
  void setDrawing(bool drawing) { drawing_ = drawing; }
  // Writes the next drawn frame to a PNG; a failure is logged as an error.
  void requestScreenshot(std::string path);
  Shot screenshotState() const { return shot_; }
  // Painted after the world and its canvases, before the screenshot and the
  // present; empty for none.
  void setOverlay(std::function<void(Renderer&)> overlay) { overlay_ = std::move(overlay); }

  Renderer& renderer() { return renderer_; }
  // Seconds the last frame spent drawing: the world, its canvases and the
  // overlay, and the present, where a software window rasterises what the
  // draw calls only queued (an accelerated one may also wait for the
  // display there). 0 when it drew nothing. presentSeconds is the present's
  // part; outputSeconds adds the screenshot file.
  double drawSeconds() const { return drawSeconds_; }
  double presentSeconds() const { return presentSeconds_; }
  double outputSeconds() const { return outputSeconds_; }

 private:
  Renderer& renderer_;
  bool drawing_ = true;
  std::string shotPath_;
  Shot shot_ = Shot::None;
  double drawSeconds_ = 0;
  double presentSeconds_ = 0;
  double outputSeconds_ = 0;
  std::function<void(Renderer&)> overlay_;
};

}  // namespace engine
