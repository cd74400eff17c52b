#pragma once
// What the three outfitting components share: strength rows (difficulty,
// weapon number, skin number, each fixed or drawn), dressing the bot and
// creating its weapon, and the arena bonuses. Integer ranges here include
// both ends.
#include <climits>

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace game {

class BOT;
class Controll;
class Stats;
class WeaponMain;

// A number of a strength row: from..to drawn, or from itself when to is
// kFixed (no draw made); kLastIndex stands for the last index of what the
// number selects (the catalogue, or the difficulty table).
struct Pick {
  int from;
  int to;
};
inline constexpr int kFixed = INT_MIN;
inline constexpr int kLastIndex = INT_MAX;

struct StrengthRow {
  Pick difficult;
  Pick weapon;  // into WeaponCollector.Weapons of "_WeaponCollector"
  Pick skin;    // into the SkinCollector of "_SkinCollector"
};

// Random integer a..b, both ends included.
int intIn(engine::Random& random, int a, int b);

// The bot being outfitted, reached from the component on its "_BodyMain".
class BotOutfit {
 public:
  explicit BotOutfit(engine::Component& self);

  BOT& brain() const;
  Controll& control() const;
  Stats& stats() const;  // on the fighter's root
  engine::Random& random() const;

  // Sets Difficult, draws the weapon number, dresses the skin at once and,
  // unless noweapon, creates the weapon: its WeaponMain, or nullptr without.
  WeaponMain* apply(const StrengthRow& row, bool noweapon);

 private:
  template <class LastIndex>
  int pick(Pick p, LastIndex lastIndex) const;
  int weaponCount() const;
  int skinCount() const;
  WeaponMain& createWeapon(int number) const;

  engine::Component& self_;
};

// The weapon bonus of the strong arena rows (multiplayer w >= 10, survival
// w >= 10): damage real (w - 8)..(damageTop × w), then the chances, critical
// damage, stun, lifesteal, and a 1 in 4 chance of fire fireFrom..fireTo.
void addArenaWeaponBonus(engine::Random& random, WeaponMain& weapon, int w, float damageTop,
                         int fireFrom, int fireTo);
// The fighter bonus of the strongest arena rows (w >= 11): health, stun
// resistance real stunFrom..-0.8, revive chance, regeneration regenFrom..regenTo.
void addArenaFighterBonus(engine::Random& random, Stats& stats, int w, float stunFrom,
                          int regenFrom, int regenTo);

}  // namespace game
