#pragma once
// Which keys do what: the four steering directions, dropping the weapon and
// pausing (Esc also closes a window). Keys are named as SDL names them
// ("Left", "A", "Space", "Escape").
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"

namespace engine {

enum class Action { Left, Right, Up, Down, Drop, Pause };

class KeyBindings {
 public:
  static constexpr size_t kActions = 6;
  // Arrows and WASD steer, Space drops, Escape pauses.
  KeyBindings();

  // The action a settings file names ("left", "drop", ...); false for others.
  static bool actionNamed(std::string_view name, Action& out);
  static std::string_view nameOf(Action action);

  // Replaces the keys of an action; on an unknown key name changes nothing
  // and says which name in error.
  bool bind(Action action, const std::vector<std::string>& keyNames, std::string& error);
  const std::vector<Key>& keys(Action action) const { return keys_[static_cast<size_t>(action)]; }
  std::vector<std::string> keyNames(Action action) const;
  // Makes key the action's only key, taking it away from any other action
  // (one key never does two things).
  void bindOnly(Action action, Key key);

 private:
  std::array<std::vector<Key>, kActions> keys_;
};

}  // namespace engine
