#pragma once
// Inside the platform module (and its tests): one SDL event as a DeviceEvent.
// Nothing above the engine includes this; it hands SDL's numbers over as the
// engine's (a scancode is an engine::Key, a controller button a PadButton).
#include <SDL_events.h>

#include "engine/platform/device_event.h"

namespace engine {

// Controllers plugged in or pulled out are DeviceEvents' to handle: None here.
DeviceEvent translateSdlEvent(const SDL_Event& event);

}  // namespace engine
