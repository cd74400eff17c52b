#pragma once
// One fight of the simulated player, from the scene's first frame to the
// menu: the autoplay pilot fights it (difficulty 0..10), the fighters are
// looked at twice a second, and the windows after the end are answered as a
// player would: a bonus weapon is equipped when it beats the equipped one,
// the scroll chest and the victory panel's triple reward are taken with a
// video when the player watches videos, and the panel's MENU leaves.
#include <string>
#include <vector>

#include "app/runtime.h"

namespace campaign {

struct EnemySeen {
  int difficulty = 0;
  float fullHp = 0;        // the most health it had: its outfit's full health
  float damage = 0;        // its weapon's damage factor, the highest it held (0: bare hands)
  bool outfitted = false;  // rolled from the story level
};

struct FightRecord {
  std::string summary;  // the autoplay's line: "scene 5, story, victory, 48.2 s, ..."
  std::string scene;
  std::string result;  // "won", "lost" or "capped" (cut at the time cap)
  double seconds = 0;
  int kills = 0, stuck = 0, astray = 0;
  int parked = 0;  // weapons left outside the arena beside an enemy still waiting to enter
  std::vector<EnemySeen> enemies;
  float heroFullHp = 0;
  int heroWeapon = -1;  // weapon number of the equipped item
  float heroDamage = 0;
  std::vector<std::string> taken;  // what the end windows gave: "bonus-weapon 6", "scroll"
};

// Plays the fight of the scene already loaded and leaves for the menu.
FightRecord playFight(app::Runtime& runtime, int difficulty, bool watchAds);

}  // namespace campaign
