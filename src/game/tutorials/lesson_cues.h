#pragma once
// What the lesson scripts share: the press that moves a waiting hint on, the
// player steering, the named sounds and the camera's glide while paused.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace game::lesson {

// A touch of the scene began this frame (a click on desktop), or Space or
// Enter or a gamepad's A was pressed: what a waiting hint takes as "go on".
// That press never drops the weapon (Input::holdBackDrop).
bool continuePressed(engine::World& w);
// The player is steering: a touch held anywhere, or a steering axis (the
// joystick, the arrow keys) off its rest.
bool steering(engine::World& w);
// Plays or stops the sound source of the object of that name; a scene
// without one plays nothing.
void playSound(engine::World& w, std::string_view name);
void stopSound(engine::World& w, std::string_view name);
void playSoundOf(const engine::Object* object);
// Moves the main camera toward `to` by 2.5 × the real frame time (at most
// all the way): it glides on while the game is paused.
void glideCamera(engine::World& w, engine::Vec3 to);
// The on-screen stick and drop button step aside while a lesson holds the
// fight for a word (neither answers then), so that the word's card and the
// fighters it names lie clear of them: the ones shown are hidden and named
// in the list that shows them again.
std::vector<engine::ObjectRef> hideControls(engine::World& w);
void showControls(const std::vector<engine::ObjectRef>& hidden);
// Seconds of real time this frame.
float realDelta(engine::World& w);
// The opening of the first lesson: the opponent waits hidden, and so do the
// press prompt "tapToContin" and the dialog card "tutorial2", which are found
// into the two references.
void hideOpeningObjects(engine::World& w, engine::ObjectRef bot, engine::ObjectRef& tapToContin,
                        engine::ObjectRef& dialog);

}  // namespace game::lesson
