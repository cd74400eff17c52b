#pragma once
// A key of the keyboard, as its USB usage code: the numbers SDL's scancodes
// are, so the platform's events hand them over unchanged (key_bindings.cpp
// checks that); likewise a gamepad's buttons. Code above the engine names
// keys and buttons through these, never through SDL.
namespace engine {

using Key = int;

constexpr Key kKey1 = 30;  // 2, 3... follow
constexpr Key kKeyReturn = 40;
constexpr Key kKeyEscape = 41;
constexpr Key kKeyBackspace = 42;
constexpr Key kKeySpace = 44;
constexpr Key kKeyF11 = 68;
constexpr Key kKeyRight = 79;
constexpr Key kKeyLeft = 80;

// A game controller's button, as SDL's game controller numbers them.
using PadButton = int;

constexpr PadButton kPadA = 0;
constexpr PadButton kPadB = 1;
constexpr PadButton kPadStart = 6;
constexpr PadButton kPadLeftShoulder = 9;
constexpr PadButton kPadRightShoulder = 10;
constexpr PadButton kPadUp = 11;
constexpr PadButton kPadDown = 12;
constexpr PadButton kPadLeft = 13;
constexpr PadButton kPadRight = 14;

}  // namespace engine
