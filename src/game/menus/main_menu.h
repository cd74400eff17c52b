#pragma once
// The simpler mode selection on on-screen interface buttons: the buttons call
// these operations by name with their own names. Four panels (shop, single
// player, multiplayer, items), one shown at a time; the single-player modes
// are chosen with SingleType and started with StartGame.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class MainMenu : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<MainMenu>& b);

  std::string sceneName;
  std::vector<engine::ObjectRef> GameModes;  // shop, single player, multiplayer, items
  engine::ObjectRef t_mode;
  engine::ObjectRef ScrollViewWeapon;

  void start() override;

  void ModeType(const std::string& str);
  void CharacterMode(const std::string& str);
  void SingleType(const std::string& str);
  void StartGame();

 private:
  void showPanel(size_t index);
};

}  // namespace game
