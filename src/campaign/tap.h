#pragma once
// The simulated player's finger: a touch on an object's place on screen, and
// the frames the game takes to answer it.
#include <string_view>

#include "app/runtime.h"

namespace campaign {

inline constexpr float kFrame = 1.0f / 60;  // s of game time a simulated frame lasts

// Runs a frame of 1/60 s, more while an advertisement holds the input, then
// `frames` more for what it answered.
void settle(app::Runtime& runtime, int frames = 3);
// A touch on the object, then settle(); false when there is nothing to touch
// or it lies off the screen.
bool tapObject(app::Runtime& runtime, engine::Object* object);
// tapObject() on the object of that name.
bool tapNamed(app::Runtime& runtime, const char* name);
// The mouse moved over a place in the world and its wheel turned by
// `notches` (negative: towards the player, down a list), then settle().
void wheelAt(app::Runtime& runtime, engine::Vec2 world, float notches);
// True when the object's place is inside the screen.
bool onScreen(app::Runtime& runtime, const engine::Object& object);
// The first button of that name a player can see and press: tagged "Button",
// shown and on the screen; inside `within` when it is given.
engine::Object* visibleButton(app::Runtime& runtime, std::string_view name,
                              const engine::Object* within = nullptr);

}  // namespace campaign
