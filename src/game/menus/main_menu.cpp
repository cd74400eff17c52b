/*
 * Buttons pass their own names to these operations, and the name decides which panel, view or mode
 * is chosen. Each choice first returns its whole group to the idle look and then marks the chosen
 * button, so no record of the previous choice is needed. SingleType may also set sceneName, which
 * StartGame later requests from the world. start has to run before CharacterMode, which uses the
 * ScrollViewWeapon reference found there.
 */
#include "game/menus/main_menu.h"

#include <array>
#include <string_view>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/canvas_image.h"

namespace game {

namespace {

constexpr engine::Color kTabIdle{1, 0.7f, 0, 1};
constexpr engine::Color kTabChosen{1, 1, 1, 1};
constexpr engine::Color kCharacterIdle{0, 0.5f, 0.55f, 1};
constexpr engine::Color kCharacterChosen{1, 0.5f, 0, 1};
constexpr engine::Color kSingleIdle{0.6f, 0, 0.8f, 1};
constexpr engine::Color kSingleChosen{1, 0, 0.3f, 1};
constexpr float kSingleRow = 250;      // the modes' row, local y
constexpr float kSingleChosenY = 140;  // the chosen mode drops to here

// The x of each mode button in the row, needed because choosing a mode sets the button's whole
// local position, not just its height.
struct SingleMode {
  std::string_view name;
  float x;
};
constexpr std::array<SingleMode, 3> kSingleModes = {
    SingleMode{"bb_training", -31}, SingleMode{"bb_story", 107}, SingleMode{"bb_endless", 244}};

// The named object must carry a CanvasImage; its colour is replaced, not blended with the old one.
void tint(engine::World& w, std::string_view name, engine::Color color) {
  w.find(name)->require<engine::CanvasImage>().color = color;
}

}  // namespace

void MainMenu::start() {
  engine::World& w = world();
  t_mode = w.find("t_mode");
  ScrollViewWeapon = w.find("ScrollViewWeapon");
  showPanel(1);
}

void MainMenu::showPanel(size_t index) {
  // Every panel is set on each call, so the one shown before is switched off without being
  // remembered.
  for (size_t i = 0; i < GameModes.size(); ++i) GameModes[i]->setActive(i == index);
}

void MainMenu::ModeType(const std::string& str) {
  engine::World& w = world();
  for (std::string_view tab : {"b_shop", "b_story", "b_online", "b_items"}) tint(w, tab, kTabIdle);
  tint(w, str, kTabChosen);
  // The numbers are indexes into GameModes. "b_story" has no test of its own and reaches panel 1
  // through the last branch.
  showPanel(str == "b_shop" ? 0 : str == "b_online" ? 2 : str == "b_items" ? 3 : 1);
}

void MainMenu::CharacterMode(const std::string& str) {
  engine::World& w = world();
  for (std::string_view tab : {"b_weapon", "b_character", "b_craft"}) tint(w, tab, kCharacterIdle);
  tint(w, str, kCharacterChosen);
  // The weapon list belongs to the weapon tab; the other two tabs hide it.
  if (str == "b_weapon") ScrollViewWeapon->setActive(true);
  if (str == "b_character" || str == "b_craft") ScrollViewWeapon->setActive(false);
}

void MainMenu::SingleType(const std::string& str) {
  engine::World& w = world();
  // All three go back to the row first, which lifts the mode chosen before. Choosing "bb_story"
  // then lowers it from y 250 to 140 while its x stays 107.
  for (const SingleMode& m : kSingleModes) w.find(m.name)->setLocalPosition({m.x, kSingleRow, 0});
  // The reset tints the companions of story and endless only; training's
  // companion, where a scene has one, keeps its tint.
  for (std::string_view name :
       {"bb_training", "bb_story", "bb_endless", "bb_endless2", "bb_story2"})
    tint(w, name, kSingleIdle);
  if (str == "bb_training") sceneName = "TrainingRoom";
  float x = 0.01f;
  for (const SingleMode& m : kSingleModes)
    if (m.name == str) x = m.x;
  w.find(str)->setLocalPosition({x, kSingleChosenY, 0});
  tint(w, str, kSingleChosen);
  // The companion has the mode's name with a 2 added, so "bb_story" also colours "bb_story2".
  tint(w, str + "2", kSingleChosen);
}

void MainMenu::StartGame() {
  // The name is used as it stands at the press, whether it came from the scene's data or from
  // SingleType.
  world().requestScene(sceneName);
}

void MainMenu::describe(engine::TypeBuilder<MainMenu>& b) {
  b.field("sceneName", &MainMenu::sceneName)
      .field("GameModes", &MainMenu::GameModes)
      .field("t_mode", &MainMenu::t_mode)
      .field("ScrollViewWeapon", &MainMenu::ScrollViewWeapon)
      .op("ModeType", &MainMenu::ModeType)
      .op("CharacterMode", &MainMenu::CharacterMode)
      .op("SingleType", &MainMenu::SingleType)
      .op("StartGame", &MainMenu::StartGame)
      .looksUp({"t_mode", "ScrollViewWeapon", "b_shop", "b_story", "b_online", "b_items",
                "b_weapon", "b_character", "b_craft", "bb_training", "bb_story", "bb_endless",
                "bb_endless2", "bb_story2"})
      .mayLoad({"TrainingRoom"});
}

}  // namespace game
