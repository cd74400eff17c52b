#pragma once
// A key of the keyboard, as its USB usage code: the numbers SDL's scancodes
// are, so the event loop hands them over unchanged (input.cpp checks that).
// Game code names keys through these, never through SDL.
namespace engine {

using Key = int;

constexpr Key kKeyReturn = 40;
constexpr Key kKeyEscape = 41;
constexpr Key kKeyBackspace = 42;
constexpr Key kKeySpace = 44;

}  // namespace engine
