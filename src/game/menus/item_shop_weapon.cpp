/*
 * At start the slot reads its weapon number from the profile and takes the picture, price and tint
 * that belong to it, handing the price to the label and to the buy button's PriceNeed. BuyItem
 * works from the number and price kept by start: it compares the gems with the price, then has
 * Menu charge them and add the weapon. A purchase therefore needs a start that ran to its end.
 */
#include "game/menus/item_shop_weapon.h"

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/menus/menu.h"
#include "game/menus/menu_pages.h"
#include "game/menus/weapon_tiers.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"
#include "game/widgets/price_need.h"

namespace game {

void itemShopWeapon::start() {
  engine::World& w = world();
  engine::Object* background = object().child("bgWeapon");
  if (!background) throw engine::MissingReference("a shop slot has no \"bgWeapon\"");
  sdwWeapon = background->ref();
  weapNum = w.store().getInt(prefsName);
  const auto& catalogue = w.find("_WeaponCollector")->require<WeaponCollector>();
  setWeaponPicture(*weaponTemplate(catalogue, weapNum), object());
  price = engine::element(catalogue.weaponPrice, weapNum);
  textPrice->require<engine::TextLabel>().text = std::to_string(price);
  if (engine::Object* buy = object().child("b_buyWeap"))
    if (auto* need = buy->get<PriceNeed>()) need->price = price;
  // A weapon number that yields no tint leaves the background in the colour it already has.
  if (const auto tint = tierTint(weapNum, palette(w)))
    sdwWeapon->require<engine::SpriteRenderer>().color = *tint;
  // Set last, so an exception in a step above leaves BuyItem without effect.
  stocked_ = true;
}

void itemShopWeapon::BuyItem() {
  engine::World& w = world();
  if (!stocked_) return;
  // Gems equal to the price are enough: at a price of 50, 50 gems buy and 49 open the gem page.
  if (w.store().getInt(keys::kGem) < price) {
    w.find("ShopMenu")->setLocalPosition({0, stripY(w, "resourcesPage"), 0});
    // The tab of the page shown is the lit one.
    w.find("shopButtonSelect")->setPosition(w.find("b_resources")->position());
    return;
  }
  Menu& menu = w.find("Menu")->require<Menu>();
  menu.SetGoldGem(0, -price);
  menu.AddWeaponItem(weapNum);
  // With the slot gone, its button cannot buy the same weapon a second time.
  w.destroy(object().ref());
}

void itemShopWeapon::describe(engine::TypeBuilder<itemShopWeapon>& b) {
  b.field("prefsName", &itemShopWeapon::prefsName)
      .field("textPrice", &itemShopWeapon::textPrice)
      .field("price", &itemShopWeapon::price)
      .field("weapNum", &itemShopWeapon::weapNum)
      .field("sdwWeapon", &itemShopWeapon::sdwWeapon)
      .op("BuyItem", &itemShopWeapon::BuyItem)
      .looksUp({"_WeaponCollector", "ShopMenu", "Menu", "resourcesPage", "shopButtonSelect",
                "b_resources"});
}

}  // namespace game
