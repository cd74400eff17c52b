/*
 * Touches drive this screen: update passes the touched object to touched, which selects a card,
 * crafts the selected one or turns the page. CraftViewMain shows the page in craftView and makes
 * sure that a card on it is selected. Crafting, the highlight and the resource display share the
 * reference selectedItemCraft, which select sets. The resource figures themselves come from the
 * card's craftItem.
 */
#include "game/menus/main_craft_system.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/text_label.h"
#include "game/menus/craft_item.h"

namespace game {

namespace {
constexpr int kPages = 3;
constexpr float kPageStep = 20;       // "_CraftView" moves this far per page
constexpr float kEffectLifetime = 2;  // seconds
}  // namespace

void mainCraftSystem::start() {
  craftView = 0;
  CraftViewMain();
}

void mainCraftSystem::UpdateResourceViewSelected() {
  // With no card selected there is nothing to refresh.
  if (engine::Object* card = selectedItemCraft.get())
    card->require<craftItem>().UpdateResourceView();
}

void mainCraftSystem::CraftViewMain() {
  engine::World& w = world();
  // Callers step craftView by one without a range check, and the wrap happens here: 3 becomes 0
  // and -1 becomes 2.
  if (craftView < 0) craftView = kPages - 1;
  if (craftView >= kPages) craftView = 0;
  w.find("t_craftListNum")->require<engine::TextLabel>().text =
      std::to_string(craftView + 1) + " / " + std::to_string(kPages);
  engine::Object& view = *w.find("_CraftView");
  // The view moves before a card is selected, since select copies the card's world position to the
  // highlight.
  view.setLocalPosition({kPageStep * static_cast<float>(craftView), 0, 0});
  // Only a card in view, under the highlight, is crafted: a card picked on
  // another page gives way to the first card of this one.
  const auto shown = [&](const engine::Object& card) {
    // A card on page 2 lies near x -40 in the view, which then stands at 40, so the sum is near 0.
    // On a neighbouring page the sum is near 20 or -20, beyond the limit of 10.
    return std::fabs(card.localPosition().x + view.localPosition().x) < kPageStep / 2;
  };
  if (const engine::Object* selected = selectedItemCraft.get(); selected && shown(*selected))
    return;
  // The first match in child order wins, so the order of the children decides which card a page
  // opens with.
  for (const engine::ObjectRef& child : view.children()) {
    engine::Object* card = child.get();
    if (!card || !card->get<craftItem>() || !shown(*card)) continue;
    select(*card);
    return;
  }
}

void mainCraftSystem::select(engine::Object& card) {
  selectedItemCraft = card.ref();
  // World positions are used on both sides, so the highlight need not share the card's parent.
  world().find("selectCraft")->setPosition(card.position());
  card.require<craftItem>().UpdateResourceView();
}

void mainCraftSystem::update() {
  if (engine::Object* hit = engine::touchedObject(world())) touched(*hit);
}

void mainCraftSystem::touched(engine::Object& hit) {
  engine::World& w = world();
  if (hit.compareTag("CraftItem")) {
    w.find("s_click")->require<engine::AudioSource>().play();
    select(hit);
  }
  if (!hit.compareTag("Button")) return;
  const std::string& name = hit.name();
  if (name == "b_craftItem") {
    // The selected card is used, not the touched object, which is the button here.
    engine::Object& card = *selectedItemCraft;
    card.require<craftItem>().CraftThisItem();
    // The copy's removal is scheduled as it is made, so no reference to it has to be kept.
    w.destroy(w.instantiate(createEffect, card.position(), createEffect->rotation()),
              kEffectLifetime);
    w.find("s_blacksmith")->require<engine::AudioSource>().play();
  }
  if (name == "b_craftListR") {
    ++craftView;
    CraftViewMain();
  }
  if (name == "b_craftListL") {
    --craftView;
    CraftViewMain();
  }
}

void mainCraftSystem::describe(engine::TypeBuilder<mainCraftSystem>& b) {
  b.field("selectedItemCraft", &mainCraftSystem::selectedItemCraft)
      .field("createEffect", &mainCraftSystem::createEffect)
      .field("craftView", &mainCraftSystem::craftView)
      .op("UpdateResourceViewSelected", &mainCraftSystem::UpdateResourceViewSelected)
      .op("CraftViewMain", &mainCraftSystem::CraftViewMain)
      .looksUp({"t_craftListNum", "_CraftView", "s_click", "selectCraft", "s_blacksmith"});
}

}  // namespace game
