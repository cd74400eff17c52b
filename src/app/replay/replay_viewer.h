#pragma once
// Watching a replay in the window: it plays at the recorded pace times the
// chosen speed (0.5x, 1x, 2x, 4x: Left and Right, or the keys 1 to 4), Space
// pauses and resumes, Esc leaves (also after the end, where the last frame
// stays). A banner at the top says which and how.
#include "app/replay/replay_session.h"
#include "engine/platform/device_events.h"

namespace app {

// The window's events come from events. False when the window was closed
// rather than left with Esc.
bool watchReplay(ReplaySession& session, engine::DeviceEvents& events);

}  // namespace app
