#pragma once
// An engine module (physics, input, drawing, sound, host) hooks into the
// frame without the core knowing it. Hooks run in the frame order of World::frame.

namespace engine {

class World;

class Module {
 public:
  virtual ~Module() = default;
  virtual void beginFrame(World&) {}          // input, host answers
  virtual void physicsStep(World&, float) {}  // after every FixedUpdate round
  virtual void endFrame(World&) {}            // after the profile commit: drawing
  virtual void sceneEnding(World&) {}         // the old scene's objects are still all there
  virtual void sceneUnloading(World&) {}      // the old scene's objects are gone
  virtual void sceneStarting(World&) {}       // sceneName() is the new one; nothing built yet
  virtual void sceneLoaded(World&) {}         // the new scene's objects are built and awake
};

}  // namespace engine
