#pragma once
// The simulated player's finger: a touch on an object's place on screen, and
// the frames the game takes to answer it.
#include "app/runtime.h"

namespace campaign {

// Runs a frame of 1/60 s, more while an advertisement holds the input, then
// `frames` more for what it answered.
void settle(app::Runtime& runtime, int frames = 3);
// A touch on the object, then settle(); false when there is nothing to touch
// or it lies off the screen.
bool tapObject(app::Runtime& runtime, engine::Object* object);
// True when the object's place is inside the screen.
bool onScreen(app::Runtime& runtime, const engine::Object& object);

}  // namespace campaign
