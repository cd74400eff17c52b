/*
 * Registers the match controller, the end-of-fight panel and the countdown under text names. The
 * names are plain strings, so renaming a C++ member leaves its registered name as it was.
 */
#include "game/fight/match_types.h"

#include "engine/core/type_registry.h"
#include "game/fight/fight_countdown.h"
#include "game/fight/main_config.h"
#include "game/fight/victory_panel.h"

namespace game {

void registerMatchTypes() {
  using M = MainConfig;
  engine::types().add<M>("MainConfig", [](engine::TypeBuilder<M>& b) {
    // MainConfig passes these names to World::find; releaseButton goes through tryFind, as a scene
    // may lack it.
    b.looksUp({"Canvas", "Joystick", "pauseMenu", "t_onlineUnlocked", "HERO"});
    // "b_exit" loads the menu, and the numbers are the random draw from 18 up to but excluding 23,
    // so this list and that range must change together. Earlier story levels load the scene named
    // by the stored level.
    b.mayLoad({"MainMenu", "18", "19", "20", "21", "22"});
    b.field("StoryMode", &M::StoryMode)
        .field("multiplayerMode", &M::multiplayerMode)
        .field("survival", &M::survival)
        .field("players", &M::players)
        .field("startFight", &M::startFight)
        .field("deathNum", &M::deathNum)
        .field("deathForWin", &M::deathForWin)
        .field("victoryMainPrefab", &M::victoryMainPrefab)
        .field("defeatMainPrefab", &M::defeatMainPrefab)
        .field("gameEnd", &M::gameEnd)
        .field("joy", &M::joy)
        .field("releaseButton", &M::releaseButton)
        .field("levelTime", &M::levelTime)
        .field("Canvas", &M::Canvas)
        .field("t_death", &M::t_death)
        .field("tempWin", &M::tempWin)
        .field("timerNextLevel", &M::timerNextLevel)
        .op("StartFight", &M::StartFight)
        .op("Victory", &M::Victory)
        .op("Defeat", &M::Defeat)
        .op("PauseStart", &M::PauseStart);
  });
  using V = victoryMainPrefab;
  // Defeat panels need this component too, since panelRewards requires it on both kinds of panel.
  engine::types().add<V>("victoryMainPrefab", [](engine::TypeBuilder<V>& b) {
    b.field("resurces", &V::resurces)
        .field("resurcesBg", &V::resurcesBg)
        .field("resurcesContain", &V::resurcesContain)
        .field("textVictory", &V::textVictory)
        .field("defeat", &V::defeat)
        .field("timer", &V::timer)
        .field("timer2", &V::timer2)
        .field("step", &V::step);
  });
  using C = fightCountdown;
  // With the default times "FIGHT!" appears at 1.8 s and the label hides at 2.6 s.
  engine::types().add<C>("fightCountdown", [](engine::TypeBuilder<C>& b) {
    b.field("label", &C::label)
        .field("stepSeconds", &C::stepSeconds)
        .field("fightSeconds", &C::fightSeconds)
        .field("timer", &C::timer)
        .field("fired", &C::fired);
  });
}

}  // namespace game
