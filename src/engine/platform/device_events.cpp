/*
 * Drains SDL's queue until one event is worth reporting. Added and removed controllers update the
 * list of open handles, which owns them until remove or close closes them, and the rest goes
 * through translateSdlEvent. An event that yields nothing is skipped within the loop, so a false
 * from poll means the queue has run dry.
 */
#include "engine/platform/device_events.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <vector>

#include "engine/platform/sdl_events.h"

namespace engine {

struct DeviceEvents::Controllers {
  std::vector<SDL_GameController*> open;

  void add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) open.push_back(c);
  }
  // False when the controller was none of ours.
  bool remove(SDL_JoystickID id) {
    for (auto it = open.begin(); it != open.end(); ++it)
      if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
        SDL_GameControllerClose(*it);
        open.erase(it);
        return true;
      }
    return false;
  }
};

DeviceEvents::DeviceEvents() : controllers_(std::make_unique<Controllers>()) {}

DeviceEvents::~DeviceEvents() {
  close();
}

void DeviceEvents::close() {
  for (SDL_GameController* c : controllers_->open) SDL_GameControllerClose(c);
  controllers_->open.clear();
}

bool DeviceEvents::poll(DeviceEvent& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
      // For an added device SDL's which is a device index, good only for opening it; for a removed
      // one it is the instance id that remove compares.
      controllers_->add(e.cdevice.which);
      continue;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      if (!controllers_->remove(e.cdevice.which)) continue;
      out = DeviceEvent{};
      out.kind = DeviceEvent::Kind::PadRemoved;
      return true;
    }
    out = translateSdlEvent(e);
    if (out.kind != DeviceEvent::Kind::None) return true;
  }
  return false;
}

int DeviceEvents::addControllerMappings(const std::string& file) {
  return SDL_GameControllerAddMappingsFromFile(file.c_str());
}

}  // namespace engine
