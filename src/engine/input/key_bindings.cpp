/*
 * Holds the keys of each action and translates actions and keys to and from names. An action's
 * enum value is the index into both kNames and keys_, so the order of Action, the name table and
 * the constructor's rows must agree. Key names go through SDL in both directions, action names
 * through kNames.
 */
#include "engine/input/key_bindings.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

namespace engine {

// Key is a plain int, so the compiler would not notice a constant that differs from SDL's; a
// mismatch stops the build here instead.
static_assert(kKey1 == SDL_SCANCODE_1 && kKeyReturn == SDL_SCANCODE_RETURN &&
              kKeyEscape == SDL_SCANCODE_ESCAPE && kKeyBackspace == SDL_SCANCODE_BACKSPACE &&
              kKeySpace == SDL_SCANCODE_SPACE && kKeyF11 == SDL_SCANCODE_F11 &&
              kKeyRight == SDL_SCANCODE_RIGHT && kKeyLeft == SDL_SCANCODE_LEFT);
static_assert(kPadA == SDL_CONTROLLER_BUTTON_A && kPadB == SDL_CONTROLLER_BUTTON_B &&
              kPadStart == SDL_CONTROLLER_BUTTON_START &&
              kPadLeftShoulder == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
              kPadRightShoulder == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER &&
              kPadUp == SDL_CONTROLLER_BUTTON_DPAD_UP &&
              kPadDown == SDL_CONTROLLER_BUTTON_DPAD_DOWN &&
              kPadLeft == SDL_CONTROLLER_BUTTON_DPAD_LEFT &&
              kPadRight == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

namespace {
// In the order of Action. A name left out would not fail to compile: its entry would be an empty
// string.
constexpr std::array<std::string_view, KeyBindings::kActions> kNames = {"left", "right", "up",
                                                                        "down", "drop",  "pause"};
}  // namespace

KeyBindings::KeyBindings() {
  keys_ = {{{SDL_SCANCODE_LEFT, SDL_SCANCODE_A},
            {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
            {SDL_SCANCODE_UP, SDL_SCANCODE_W},
            {SDL_SCANCODE_DOWN, SDL_SCANCODE_S},
            {SDL_SCANCODE_SPACE},
            {SDL_SCANCODE_ESCAPE}}};
}

bool KeyBindings::actionNamed(std::string_view name, Action& out) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) {
      // out is written only on a match, so a caller's default survives an unknown name.
      out = static_cast<Action>(i);
      return true;
    }
  return false;
}

std::string_view KeyBindings::nameOf(Action action) {
  return kNames[static_cast<size_t>(action)];
}

bool KeyBindings::bind(Action action, const std::vector<std::string>& keyNames,
                       std::string& error) {
  // Codes gather in a local list and replace the old ones only once each name is known. An empty
  // keyNames is accepted and leaves the action without keys.
  std::vector<Key> codes;
  for (const std::string& name : keyNames) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) {
      error = "no key is called \"" + name + "\"";
      return false;
    }
    codes.push_back(code);
  }
  keys_[static_cast<size_t>(action)] = std::move(codes);
  return true;
}

void KeyBindings::bindOnly(Action action, Key key) {
  // The key leaves all lists first, the action's own included. With the default keys, binding Drop
  // to A leaves Left with just its arrow, and Drop loses Space.
  for (std::vector<Key>& codes : keys_) std::erase(codes, key);
  keys_[static_cast<size_t>(action)] = {key};
}

std::vector<std::string> KeyBindings::keyNames(Action action) const {
  std::vector<std::string> names;
  for (Key code : keys(action))
    names.emplace_back(SDL_GetScancodeName(static_cast<SDL_Scancode>(code)));
  return names;
}

}  // namespace engine
