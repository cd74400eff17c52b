#pragma once
// The match controller of a fight scene, on "_MainConfig": the mode, the
// fighters, the count of opponent deaths, victory and defeat, and every
// in-world button of the fight.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class MainConfig : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<MainConfig>& b);

  bool StoryMode = false;
  bool multiplayerMode = false;
  bool survival = false;
  // The "_BodyMain" of every fighter; entry 0 is the player's. Bot brains read
  // this same list through the controller, so repairs are seen by them.
  std::vector<engine::ObjectRef> players;
  bool startFight = false;
  int deathNum = 0;
  int deathForWin = 0;
  engine::ObjectRef victoryMainPrefab;
  engine::ObjectRef defeatMainPrefab;
  bool gameEnd = false;
  engine::ObjectRef joy;
  engine::ObjectRef releaseButton;
  float levelTime = 0;
  engine::ObjectRef Canvas;
  engine::ObjectRef t_death;
  engine::ObjectRef tempWin;
  float timerNextLevel = 0;

  void awake() override;
  void start() override;
  void update() override;

  void StartFight();
  void Victory();
  void Defeat();
  void PauseStart();

 private:
  // The pause key (Esc) opens the pause menu as its button does and closes
  // it again; losing the window's focus only opens it.
  void pauseKeys();
  void resume();
  bool pauseOpen_ = false;
  void pressButton(engine::Object& button);
  engine::ObjectRef showPanel(engine::ObjectRef panelTemplate, const std::string& name);
  void prepareEndPanels();
  static void showSurvivalScore(engine::Object& panel, int kills, int best);
  void askForReward(const std::string& rewardName);
  // End panels copied as the fight starts, hidden and not yet awake, so the
  // frame that ends the fight only shows one.
  struct ReadyPanel {
    engine::ObjectRef from;  // the template
    engine::ObjectRef copy;
  };
  std::vector<ReadyPanel> readyPanels_;
};

// The controller of the current scene, or nullptr.
MainConfig* findMainConfig(engine::World& world);
// The controller of the current scene; MissingReference when there is none.
MainConfig& requireMainConfig(engine::World& world);

}  // namespace game
