// The short first lesson on a scene of its own: a body to bring to the
// marked place, an opponent, the two hints, the arrow and the prompt.
#include "game/tutorials/short_first_lesson.h"

#include "lesson_fixture.h"

namespace lesson_testing {
namespace {

struct Tutorial1 : LessonTest {
  engine::ObjectRef hero = make("HeroBody", {-30, 0});
  engine::ObjectRef bot = make("Opponent", {-10, 5});
  game::TUTORIAL1* lesson = nullptr;

  Tutorial1() {
    make("tutorial1");
    make("tutorial2");
    make("tapToContin");
    make("ARROW_move");
    lesson = &component<game::TUTORIAL1>("_Lesson", [&](engine::Object&, game::TUTORIAL1& t) {
      t.HeroBody = hero;
      t.botBody = bot;
    });
  }
};

TEST_F(Tutorial1, WaitsForTheMarkedPlaceThenPausesOnTheOpponent) {
  EXPECT_FALSE(bot->activeSelf());
  EXPECT_FALSE(shown("tutorial2"));
  EXPECT_FALSE(shown("tapToContin"));
  for (engine::Vec2 p : {engine::Vec2{-25, 5}, engine::Vec2{-10, 2}}) {  // the edges do not count
    hero->setPosition({p.x, p.y, 0});
    frames(2);
    EXPECT_EQ(lesson->step, 0);
  }
  hero->setPosition({-24.9f, 2.1f, 0});
  frames();
  EXPECT_EQ(lesson->step, 1);
  EXPECT_EQ(world().timeScale(), 0);
  frames();
  EXPECT_FALSE(shown("ARROW_move"));
  EXPECT_FALSE(shown("tutorial1"));
  EXPECT_TRUE(bot->activeSelf());
  EXPECT_TRUE(shown("tutorial2"));
}

TEST_F(Tutorial1, TouchesWhileTheWordIsReadAreIgnoredAndTheFirstAfterThePromptGoesOn) {
  hero->setPosition({-20, 3, 0});
  frames();
  for (int i = 0; i < 10; ++i) {
    touch();
    seconds(0.2f);
  }
  EXPECT_EQ(lesson->step, 1);
  EXPECT_FALSE(shown("tapToContin"));
  seconds(0.6f);
  EXPECT_EQ(lesson->step, 2);
  EXPECT_TRUE(shown("tapToContin"));
  EXPECT_EQ(world().timeScale(), 0);
  touch();
  frames();
  EXPECT_EQ(world().timeScale(), 1);
  EXPECT_FALSE(shown("tutorial2"));
  // Finished: a touch under the pause menu keeps the game paused.
  world().setTimeScale(0);
  touch();
  EXPECT_EQ(world().timeScale(), 0);
}

}  // namespace
}  // namespace lesson_testing
