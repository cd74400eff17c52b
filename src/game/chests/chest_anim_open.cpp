/*
 * Runs a chest window from its appearance to its payout, and holds the helpers that place a window
 * at the camera and copy a weapon picture. awake() hides both panels; update() counts game time,
 * calls open() once the delay has passed, and slides the chest picture from that frame on. open()
 * branches on the sign of chestType: resources are granted by messages to the resource panel,
 * weapons by a number that is shown and then added. The creator sets chestType and chestAmount
 * before the delay runs out, because open() reads them only then.
 */
#include "game/chests/chest_anim_open.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/camera_lookup.h"
#include "game/profile/wallet.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_items.h"

namespace game {

namespace {

constexpr float kSinkSpeed = 25.0f;  // units per second

// The amount a chest of this type uses when created with 0; 0 for types
// that have none.
int defaultAmount(int chestType) {
  // Kind has int as its fixed underlying type, so casting an unlisted number is well defined: it
  // matches no case and ends at the 0 below.
  switch (static_cast<chests::Kind>(chestType)) {
    case chests::kMaterials:
      return 85;
    case chests::kRunes:
      return 5;
    case chests::kGems:
      return 40;
    case chests::kScroll:
      return 1;
    case chests::kWeapon:
      return 15;
    case chests::kStrongWeapon:
      return 21;
    case chests::kBonusWeapon3:
      return 3;
    case chests::kBonusWeapon6:
    case chests::kWeekDay5:
    case chests::kWeekDay10:
      return 6;
  }
  return 0;
}

}  // namespace

void chests::sink(engine::World& world, engine::Object& picture) {
  // Scaled by the frame time, so the speed does not depend on the frame rate: a 0.02 s frame moves
  // the picture 0.5 units.
  engine::Vec2 down = picture.up() * (-kSinkSpeed * world.deltaTime());
  picture.setPosition(picture.position() + engine::Vec3(down));
}

ChestAnimOpen& chestAtCamera(engine::World& world, engine::ObjectRef chestTemplate) {
  engine::Object& camera = requireMainCamera(world);
  engine::ObjectRef chest =
      world.instantiate(chestTemplate, camera.position(), chestTemplate->rotation());
  return chest->require<ChestAnimOpen>();
}

void showWeaponPicture(engine::World& world, int number, engine::Object& target) {
  const auto& collector = world.find("_WeaponCollector")->require<WeaponCollector>();
  engine::Object* picture = weaponTemplate(collector, number)->child("weap2");
  if (!picture) return;
  target.require<engine::SpriteRenderer>().art = picture->require<engine::SpriteRenderer>().art;
}

// At once when the window is made: the touch that made it is still being
// handled this frame, and must not land on a close button inside it.
void ChestAnimOpen::awake() {
  GetResorces->setActive(false);
  GetWeapon->setActive(false);
}

void ChestAnimOpen::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  // Reaching the delay exactly still waits: with 0.5 s frames the timer reads 0.5, 1.0 and 1.5
  // without opening, and the fourth frame opens at 2.0.
  if (timer <= chests::kOpenDelay) return;
  if (step == 0) {
    // Marked opened before granting: a grant that fails part-way is not
    // repeated on the next frame, so nothing is paid twice.
    step = 1;
    open();
  }
  chests::sink(w, *ChestAnim);
}

void ChestAnimOpen::SetAmount(int am) {
  // The first nonzero amount wins: a value the creator set is kept, and once open() has filled in
  // a default, a later call changes nothing.
  if (chestAmount == 0) chestAmount = am;
}

void ChestAnimOpen::open() {
  engine::World& w = world();
  if (chestAmount == 0) chestAmount = defaultAmount(chestType);
  if (chestType >= 0) {
    GetResorces->setActive(true);
    engine::ObjectRef panel = GetResorces;
    // Weapon kinds are negative and cannot get here; they are listed only to keep the switch
    // complete.
    switch (static_cast<chests::Kind>(chestType)) {
      case chests::kMaterials:
        w.sendMessage(panel, "RandomCraftSource", chestAmount);
        w.sendMessage(panel, "SetResource");
        w.sendMessage(w.find("200.Craft"), "UpdateResourceViewSelected");
        break;
      case chests::kRunes:
        w.sendMessage(panel, "RandomRunes100p", chestAmount);
        w.sendMessage(panel, "SetResource");
        break;
      case chests::kGems:
        w.sendMessage(panel, "RandomGem100p", chestAmount);
        w.sendMessage(panel, "SetResource");
        showWallet(w);
        break;
      case chests::kScroll:
        w.sendMessage(panel, "ScrollGet", chestAmount);
        w.sendMessage(panel, "SetResource");
        showWallet(w);
        break;
      case chests::kWeapon:
      case chests::kStrongWeapon:
      case chests::kBonusWeapon3:
      case chests::kBonusWeapon6:
      case chests::kWeekDay5:
      case chests::kWeekDay10:
        break;
    }
    return;
  }
  GetWeapon->setActive(true);
  switch (static_cast<chests::Kind>(chestType)) {
    case chests::kWeapon:
    case chests::kStrongWeapon:
      NewWeapon(chestAmount);
      break;
    // From here on the kinds pass their own number, so chestAmount has no effect on which weapon
    // they give.
    case chests::kBonusWeapon3:
      NewWeaponBonus(3);
      break;
    case chests::kBonusWeapon6:
      NewWeaponBonus(6);
      break;
    case chests::kWeekDay5:
      NewWeaponBonus(w.random().range(15, 21));
      break;
    case chests::kWeekDay10:
      NewWeaponBonus(w.random().range(18, 25));
      break;
    case chests::kMaterials:
    case chests::kRunes:
    case chests::kGems:
    case chests::kScroll:
      break;
  }
}

void ChestAnimOpen::NewWeapon(int maxWeap) {
  engine::World& w = world();
  // The upper end is excluded, so the default amount 15 draws 0 to 14. An amount of 21 drops this
  // draw and takes a second one, whichever weapon chest it came from.
  int number = w.random().range(0, maxWeap);
  // The strong chest's amount 21 stands for the upper weapons 7..20.
  if (maxWeap == 21) number = w.random().range(7, 21);
  showWeapon(number);
  w.sendMessage(w.find("Menu"), "AddWeaponItem", number);
}

void ChestAnimOpen::NewWeaponBonus(int maxWeap) {
  showWeapon(maxWeap);
  AddWeaponItemHere(maxWeap);
}

void ChestAnimOpen::AddWeaponItemHere(int numItem) {
  addWeaponItemToStore(world().store(), numItem);
}

void ChestAnimOpen::showWeapon(int number) {
  showWeaponPicture(world(), number, *GetWeapon);
}

void ChestAnimOpen::describe(engine::TypeBuilder<ChestAnimOpen>& b) {
  using C = ChestAnimOpen;
  // Data and calls by name depend on these strings, so a renamed one still compiles but no longer
  // matches them. looksUp lists the object names this file passes to find().
  b.field("ChestAnim", &C::ChestAnim)
      .field("GetResorces", &C::GetResorces)
      .field("GetWeapon", &C::GetWeapon)
      .field("timer", &C::timer)
      .field("chestType", &C::chestType)
      .field("chestAmount", &C::chestAmount)
      .field("step", &C::step)
      .op("SetAmount", &C::SetAmount)
      .op("NewWeapon", &C::NewWeapon)
      .op("NewWeaponBonus", &C::NewWeaponBonus)
      .op("AddWeaponItemHere", &C::AddWeaponItemHere)
      .looksUp({"_WeaponCollector", "Menu", "200.Craft"});
}

}  // namespace game
