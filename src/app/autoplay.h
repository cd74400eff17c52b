#pragma once
// A fight that plays itself (--autoplay): a bot brain drives the player's
// fighter, offers that pause the fight are answered by the ad policy, and the
// run ends a couple of seconds after the end-of-fight panel appears, with a
// one-line summary of the fight.
#include <string>
#include <vector>

#include "app/runtime.h"
#include "game/tutorials/lesson_pilot.h"

namespace app {

class Autoplay {
 public:
  Autoplay(Runtime& runtime, int difficulty);

  // Before the scene loads: an autoplayed story level is fought as that level
  // of the story ("StoryLevel" set to it), with the opponents it rolls and the
  // caption it shows when reached in order.
  static void enterStoryLevel(engine::Store& store, const std::string& scene);

  // Once per frame, after the world's frame.
  void afterFrame();
  // True a couple of seconds after the fight has ended.
  bool finished() const { return finished_; }
  // "scene 5, story, victory, 48.2 s, kills 3, hero hp 41, paid gold 1830 gem 7 ..."
  std::string summary() const;

 private:
  void answerPausingOffers();
  void tapObject(const char* name);
  void watchForStrays();
  void aimAtNearestBot();

  // A fighter or weapon the balance check counts as stuck or gone astray.
  struct Watched {
    engine::ObjectRef object;
    engine::Vec2 lastPlace;
    double stillSteering = 0;  // seconds of steering without getting anywhere
    bool fighter = false;
    bool stuck = false;
    bool astray = false;
    std::string name;   // the fighter's or weapon's root, for the report
    std::string where;  // where it stood still
    bool looked = false;
    bool parked = false;  // a weapon already outside the arena when first looked at
  };
  std::vector<Watched> watched_;
  double nextLook_ = 0;

  Runtime& runtime_;
  game::LessonPilot lesson_;  // answers a lesson's hints before the brain takes over
  bool piloted_ = false;
  int difficulty_;
  double endedAt_ = -1;
  bool finished_ = false;
  float levelTime_ = 0;
};

}  // namespace app
