#pragma once
// The chest offers after a story victory, each on a hidden scene object named
// "Dialog" that the match controller shows in place of its victory panel
// (whose template is endLevelPref): 1.5 s later the chest window opens on
// the camera, and its close buttons bring the victory panel back.
#include "game/fight/fight_hooks.h"

namespace game {

// The bonus-weapon chest, on the levels whose controller names this dialog.
class NewWeaponBonus : public VictoryPanelOffer {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<NewWeaponBonus>& b);

  engine::ObjectRef ChestOpen;  // the window "ChestOpenInGame"
  engine::ObjectRef endLevelPref;
  int chestType = 0;  // a weapon chest type
  float timer = 0;    // parked far below 0 once the chest is out

  void update() override;
  engine::ObjectRef victoryPanel() const override { return endLevelPref; }
};

// The bonus-scroll chest: with ActiveOnStart, it takes the controller's panel
// place on the story levels listed in the .cpp.
class NewWeaponBonusScroll : public VictoryPanelOffer {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<NewWeaponBonusScroll>& b);

  engine::ObjectRef ChestOpen;  // the window "ChestOpenScrollInGame"
  engine::ObjectRef endLevelPref;
  float timer = 0;
  bool ActiveOnStart = false;

  void start() override;
  void update() override;
  engine::ObjectRef victoryPanel() const override { return endLevelPref; }
};

}  // namespace game
