#pragma once
// The second lesson, on the main camera of level 2: a word about letting the
// weapon go, then the drop hint until the player drops it (the dropped weapon
// stays stuck for good), a word about fetching another, the arrow over the
// marked weapon, and the opponent's entry once it is picked up. The first
// drop moves step 99 to 3 (Controll.ReleaseWeapon); picking up the marked
// weapon moves any step to 7 (weaponArrow).
#include "engine/core/object_ref.h"
#include "game/fight/fight_hooks.h"

namespace game {

class TUTORIAL2 : public FightLesson {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<TUTORIAL2>& b);

  static constexpr int kWaitsForDrop = 99;
  static constexpr int kAfterDrop = 3;
  static constexpr int kWaitsForPickUp = 999;
  static constexpr int kWeaponTaken = 7;

  engine::ObjectRef tutor1;
  engine::ObjectRef tutor3;
  engine::ObjectRef tapContin1;
  engine::ObjectRef tapContin2;
  engine::ObjectRef canvButton;  // the drop button
  engine::ObjectRef tapReleaseHand;
  engine::ObjectRef weaponArrow;
  engine::ObjectRef BOT;  // the opponent
  // 0, 1, 2, 99, 3, 4, 5, 6, 999, 7, 8 (finished), in that order.
  int step = 0;
  float timer1 = 0;  // s of game time since the start
  float timer3 = 0;  // s of game time after the drop
  float timer2 = 0;  // s of real time the first word has been up
  float timer4 = 0;  // s of real time the second word has been up

  void awake() override;
  void update() override;
  // The first drop, while the lesson waits for it, stays stuck for good.
  bool weaponDropped() override;
  void weaponTaken() override { step = kWeaponTaken; }

 private:
  // A word card appears with its sound; the game pauses while it is read.
  void showWord(const engine::ObjectRef& card, int next);
  // Counts real time on the shown card; past `seconds` its press prompt shows.
  void promptAfterReading(float& timer, float seconds, const engine::ObjectRef& prompt, int next);
};

}  // namespace game
