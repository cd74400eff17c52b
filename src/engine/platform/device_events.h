#pragma once
// The window's and the devices' events, taken from SDL's queue and given as
// DeviceEvents. Game controllers are opened here as they are plugged in (SDL
// reports those present at the start the same way) and closed as they are
// pulled out or when this closes; close() must come before SDL quits.
#include <memory>
#include <string>

#include "engine/platform/device_event.h"

namespace engine {

class DeviceEvents {
 public:
  DeviceEvents();
  DeviceEvents(const DeviceEvents&) = delete;
  DeviceEvents& operator=(const DeviceEvents&) = delete;
  ~DeviceEvents();

  // The next event that waits; false when none does.
  bool poll(DeviceEvent& out);
  // Closes the open controllers.
  void close();

  // Game controller mappings in the community database's format; the number
  // added, or -1 when the file cannot be read.
  static int addControllerMappings(const std::string& file);

 private:
  struct Controllers;
  std::unique_ptr<Controllers> controllers_;
};

}  // namespace engine
