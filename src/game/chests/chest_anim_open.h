#pragma once
// The chest window: 1.5 s after it appears it opens into its resource panel
// (materials, runes, gems, a scroll) or its weapon panel, grants what it
// shows, and the chest picture slides away.
#include "engine/core/component.h"

namespace game {

// What a chest holds; the creator of the window sets it.
namespace chests {
// The kinds of chest, as the data's chestType numbers them: resources above
// 0, weapons below. Every switch over a kind names each of them, so a new
// kind is a compiler warning wherever it is not handled.
enum Kind : int {
  kMaterials = 1,
  kRunes = 2,
  kGems = 3,
  kScroll = 4,
  kWeapon = -1,        // weapons 0..14 by default
  kStrongWeapon = -2,  // weapons 7..20 by default
  kBonusWeapon3 = -20,
  kBonusWeapon6 = -21,
  kWeekDay5 = -105,   // weapons 15..20
  kWeekDay10 = -110,  // weapons 18..24
};

// Both chest windows open this long after they appear (s of game time).
inline constexpr float kOpenDelay = 1.5f;
// Moves an opened chest's picture along its own down, 25 units per second.
void sink(engine::World& world, engine::Object& picture);
}  // namespace chests

class ChestAnimOpen : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ChestAnimOpen>& b);

  engine::ObjectRef ChestAnim;
  engine::ObjectRef GetResorces;
  engine::ObjectRef GetWeapon;
  float timer = 0;
  int chestType = 0;
  int chestAmount = 0;  // 0 stands for the type's default
  int step = 0;

  void awake() override;
  void update() override;

  void SetAmount(int am);
  // A random weapon, added through the menu (menu scene only).
  void NewWeapon(int maxWeap);
  // The weapon numbered maxWeap, added on the store (works in fights).
  void NewWeaponBonus(int maxWeap);
  void AddWeaponItemHere(int numItem);

 private:
  void open();
  void showWeapon(int number);
};

// A copy of the chest window template at the main camera, in the template's
// rotation; the caller sets what it holds before its first frame.
ChestAnimOpen& chestAtCamera(engine::World& world, engine::ObjectRef chestTemplate);

// The weapon picture of a weapon number: the sprite of its template's "weap2"
// child, given to target. A template without one leaves target unchanged.
void showWeaponPicture(engine::World& world, int number, engine::Object& target);

}  // namespace game
