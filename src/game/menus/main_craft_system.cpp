#include "game/menus/main_craft_system.h"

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
  if (engine::Object* card = selectedItemCraft.get())
    card->require<craftItem>().UpdateResourceView();
}

void mainCraftSystem::CraftViewMain() {
  engine::World& w = world();
  if (craftView < 0) craftView = kPages - 1;
  if (craftView >= kPages) craftView = 0;
  w.find("t_craftListNum")->require<engine::TextLabel>().text =
      std::to_string(craftView + 1) + " / " + std::to_string(kPages);
  w.find("_CraftView")->setLocalPosition({kPageStep * static_cast<float>(craftView), 0, 0});
}

void mainCraftSystem::update() {
  if (engine::Object* hit = engine::touchedObject(world())) touched(*hit);
}

void mainCraftSystem::touched(engine::Object& hit) {
  engine::World& w = world();
  if (hit.compareTag("CraftItem")) {
    w.find("s_click")->require<engine::AudioSource>().play();
    selectedItemCraft = hit.ref();
    w.find("selectCraft")->setPosition(hit.position());
    hit.require<craftItem>().UpdateResourceView();
  }
  if (!hit.compareTag("Button")) return;
  const std::string& name = hit.name();
  if (name == "b_craftItem") {
    engine::Object& card = *selectedItemCraft;
    card.require<craftItem>().CraftThisItem();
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
