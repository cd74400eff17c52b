/*
 * Compares one recipe's needs with the profile, and pays for and makes its product.
 * UpdateResourceView works out canCreate afresh from the store and sets the labels and the craft
 * button by it. CraftThisItem does not test canCreate itself: it takes the payment, makes the
 * item, shows a card and repaints. Both go through materials(), so the amounts shown and the
 * amounts paid come from one list.
 */
#include "game/menus/craft_item.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/fight/weapon_main.h"
#include "game/menus/main_craft_system.h"
#include "game/menus/menu.h"
#include "game/menus/weapon_tiers.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"
#include "game/widgets/reward_card.h"

namespace game {

namespace {

// The random bonuses of a crafted weapon, drawn in field order (end excluded).
struct Draw {
  int from, end;
};
// The order is part of the weapon record: CraftThisItem appends the draws in this sequence, so
// swapping two rows would put a bonus into the wrong field. The level, for one, comes out as 2 to
// 11.
constexpr std::array<Draw, 5> kCraftedDraws = {{
    {2, 12},    // level
    {-5, 21},   // damage
    {0, 11},    // critical chance
    {10, 110},  // stun, hundredths
    {0, 11},    // disarm chance
}};
// Kept apart from the table because the fixed drag field stands between the disarm chance and the
// mass. The draw gives 0 to 9, at most 0.9 of a mass unit.
constexpr Draw kCraftedMass{0, 10};  // tenths

}  // namespace

std::array<std::pair<std::string_view, int>, 6> craftItem::materials() const {
  return {{{keys::kWood, wood},
           {keys::kIron, iron},
           {keys::kRock, rock},
           {keys::kPowder, powder},
           {keys::kLava, lava},
           {keys::kDiamond, diamond}}};
}

void craftItem::start() {
  if (!targetFirst) return;
  engine::World& w = world();
  w.find("selectCraft")->setPosition(object().position());
  // The craft screen holds the selected card by reference, so the marker moved above and this
  // field must name the same card.
  w.find("200.Craft")->require<mainCraftSystem>().selectedItemCraft = object().ref();
  UpdateResourceView();
}

void craftItem::UpdateResourceView() {
  engine::World& w = world();
  engine::Store& store = w.store();
  // Starts true and can only be lowered: show() ands in each test, so a single shortage settles it
  // whatever the later rows say. A need of 0 is met by owning 0.
  canCreate = true;
  auto show = [&](std::string_view label, int owned, int needed, const std::string& text) {
    auto& l = w.find(label)->require<engine::TextLabel>();
    l.text = text;
    const bool enough = owned >= needed;
    l.color = enough ? kReadyTint : kShortTint;
    canCreate = canCreate && enough;
  };
  for (const auto& [key, needed] : materials()) {
    const int owned = store.getInt(key);
    show("t_" + std::string(key), owned, needed,
         std::to_string(owned) + " / " + std::to_string(needed));
  }
  // Gold and gems show the need alone, without the owned amount; the tint tells whether it is
  // covered.
  show("t_goldNeed", store.getInt(keys::kGold), gold, std::to_string(gold));
  show("t_gemNeed", store.getInt(keys::kGem), gem, std::to_string(gem));
  engine::Object& button = *w.find("b_craftItem");
  button.require<engine::SpriteRenderer>().color = canCreate ? kReadyTint : kDisabledTint;
  button.setTag(canCreate ? "Button" : "Untagged");
}

void craftItem::CraftThisItem() {
  engine::World& w = world();
  engine::Store& store = w.store();
  // Widened before the minus, so that negating even the lowest int cannot overflow.
  for (const auto& [key, needed] : materials()) store.addInt(key, -static_cast<long long>(needed));
  Menu& menu = w.find("Menu")->require<Menu>();
  menu.SetGoldGem(-gold, -gem);
  // The flag decides how identificator is read: as a profile key that gains one unit, or as a
  // weapon number in text form.
  if (itsResource) {
    store.addInt(identificator, 1);
    RewardCard::show(w, "crafted", {{identificator, 1}});
  } else {
    engine::Random& random = w.random();
    // Nine fields in record order: number, origin, the five draws, drag and mass. Weapon 7 could
    // give 7, the origin, then 5, -2, 3, 40, 6, 0, 4.
    std::vector<std::string> fields = {identificator, std::string(kOriginCrafted)};
    for (const Draw& d : kCraftedDraws)
      fields.push_back(std::to_string(random.range(d.from, d.end)));
    fields.push_back("0");  // drag
    fields.push_back(std::to_string(random.range(kCraftedMass.from, kCraftedMass.end)));
    menu.CreateWeaponItem(engine::join(fields, kFieldSeparator));
    // The template is looked up just for the name on the card; the random bonuses do not appear
    // there.
    const auto& catalogue = w.find("_WeaponCollector")->require<WeaponCollector>();
    const auto& made =
        weaponTemplate(catalogue, engine::parseInt(identificator))->require<WeaponMain>();
    RewardCard::show(w, "crafted", {RewardLine::named(made.weaponName)});
  }
  // The payment has lowered what is owned, so the button must be judged again before another
  // craft.
  UpdateResourceView();
}

void craftItem::describe(engine::TypeBuilder<craftItem>& b) {
  b.field("targetFirst", &craftItem::targetFirst)
      .field("itsResource", &craftItem::itsResource)
      .field("identificator", &craftItem::identificator)
      .field("wood", &craftItem::wood)
      .field("iron", &craftItem::iron)
      .field("rock", &craftItem::rock)
      .field("powder", &craftItem::powder)
      .field("lava", &craftItem::lava)
      .field("diamond", &craftItem::diamond)
      .field("gold", &craftItem::gold)
      .field("gem", &craftItem::gem)
      .field("canCreate", &craftItem::canCreate)
      .op("UpdateResourceView", &craftItem::UpdateResourceView)
      .op("CraftThisItem", &craftItem::CraftThisItem)
      .looksUp({"selectCraft", "200.Craft", "t_wood", "t_iron", "t_rock", "t_powder", "t_lava",
                "t_diamond", "t_goldNeed", "t_gemNeed", "b_craftItem", "Menu"});
}

}  // namespace game
