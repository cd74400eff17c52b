// Replays: a recorded fight played again gives the same state at every
// checkpoint and at its end, whether a bot brain or a hand played it, from a
// fight opened directly or entered from the menu; bad files are refused with
// one line; the replay folder keeps the newest fights.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/autoplay.h"
#include "app/fight_result.h"
#include "app/replay/input_stream.h"
#include "app/replay/replay_folder.h"
#include "app/replay/replay_session.h"
#include "app/scene_kinds.h"
#include "engine/render/text_label.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "support/game_process.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

constexpr int kMostFrames = 60 * 40;  // 40 s of fight at most

app::RuntimeConfig playbackBase() {
  app::RuntimeConfig config;
  config.assets = TF_ASSET_DIR;
  return config;
}

support::HarnessConfig recording(uint64_t seed) {
  support::HarnessConfig c;
  c.seed = seed;
  c.record = app::RecorderConfig{};
  return c;
}

// Plays the replay (through its file form) and checks it against the recording.
void expectSameFight(const app::Replay& recorded) {
  ASSERT_FALSE(recorded.frames.empty());
  const app::Replay replay = app::decodeReplay(app::encodeReplay(recorded), app::gameVersion());
  app::ReplaySession session(replay, playbackBase());
  ASSERT_TRUE(session.start());
  session.playToEnd();
  const app::Player& player = session.player();
  EXPECT_EQ(player.framesPlayed(), recorded.frames.size());
  EXPECT_EQ(player.divergedAt(), std::nullopt)
      << "of " << recorded.checkpoints.size() << " checkpoints";
  EXPECT_EQ(player.endState(), recorded.endState);
  EXPECT_EQ(app::fightResult(session.runtime().world()), recorded.result);
}

std::vector<std::string> fightScenes() {
  std::vector<std::string> fights;
  const engine::SceneCatalog catalog(TF_ASSET_DIR);
  for (const std::string& name : catalog.names()) {
    const std::string_view kind = app::sceneKind(name);
    if (kind != "menu" && kind != "other") fights.push_back(name);
  }
  return fights;
}

class EveryFight : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryFight, AnAutoplayedFightReplaysStateForState) {
  support::HarnessConfig config = recording(11);
  config.record->autoplay = 9;
  support::Harness h(config);
  h.clock().set({2026, 12, 22, 12, 0, 0});
  game::ensureFirstStart(h.store(), h.world().random());
  app::Autoplay::enterStoryLevel(h.store(), GetParam());
  app::Autoplay pilot(h.runtime(), 9);
  ASSERT_TRUE(h.load(GetParam()));
  for (int i = 0; i < kMostFrames && !pilot.finished(); ++i) {
    h.world().frame(1.0f / 60);
    pilot.afterFrame();
  }
  h.runtime().recorder()->finish();
  ASSERT_TRUE(h.runtime().recorder()->last());
  expectSameFight(*h.runtime().recorder()->last());
}

INSTANTIATE_TEST_SUITE_P(Build, EveryFight, ::testing::ValuesIn(fightScenes()),
                         [](const ::testing::TestParamInfo<std::string>& scene) {
                           return scene.param;
                         });

// Entered from the menu's play button and played by hand: keys, a drag on the
// joystick, a drop, a pause and a resume, in window-like frames of uneven length.
TEST(Replay, AHandPlayedFightFromTheMenuReplaysStateForState) {
  support::Harness h(recording(5));
  h.clock().set({2026, 12, 22, 12, 0, 0});
  // Today's rewards as already had: no window of theirs over the play page.
  h.store().setInt(game::keys::kWeekDay4, 22);
  h.store().setInt(game::keys::kDailyRew5, 22);
  ASSERT_TRUE(h.load("MainMenu"));
  int n = 0;
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i, ++n) h.world().frame(static_cast<float>(19 + n % 3) / 1200);
  };
  frames(2);
  h.tap("b_play");  // a first fight: the intro, then level 1
  for (int i = 0; i < 60 * 30 && h.world().sceneName() != "1"; ++i) frames(1);
  const std::string fight = h.world().sceneName();
  ASSERT_EQ(fight, "1");
  engine::Input& input = h.input();
  frames(120);
  input.injectKey(SDL_SCANCODE_RIGHT, true);
  frames(40);
  input.injectKey(SDL_SCANCODE_RIGHT, false);
  input.injectKey(SDL_SCANCODE_UP, true);
  frames(20);
  input.injectKey(SDL_SCANCODE_UP, false);
  const engine::Vec2 stick = h.screenPosition("Joystick");
  input.injectTouchBegin(stick);
  for (int i = 1; i <= 30; ++i) {
    input.injectTouchMove(stick + engine::Vec2{static_cast<float>(i * 2), -0.5f * i});
    frames(1);
  }
  input.injectTouchEnd();
  frames(30);
  input.injectSecondary(true);
  frames(2);
  input.injectSecondary(false);
  frames(30);
  for (int i = 0; i < 2; ++i) {  // pause, then resume
    input.injectKey(SDL_SCANCODE_ESCAPE, true);
    frames(1);
    input.injectKey(SDL_SCANCODE_ESCAPE, false);
    frames(60);
  }
  ASSERT_EQ(h.world().sceneName(), fight);
  h.runtime().recorder()->finish();
  const app::Replay& recorded = *h.runtime().recorder()->last();
  EXPECT_EQ(recorded.scene, fight);
  EXPECT_GE(recorded.checkpoints.size(), 6u);
  expectSameFight(recorded);
}

// A small replay's file form, to spoil in the ways a file can be spoiled.
std::string smallReplayFile() {
  support::Harness h(recording(3));
  game::ensureFirstStart(h.store(), h.world().random());
  EXPECT_TRUE(h.load("TrainingRoom"));
  h.input().injectKey(SDL_SCANCODE_LEFT, true);
  h.step(90);
  h.runtime().recorder()->finish();
  return app::encodeReplay(*h.runtime().recorder()->last());
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Replay, BadFilesAreRefusedWithOneLineAndExit2AndWriteNoProfile) {
  const std::string good = smallReplayFile();
  const std::string version = std::string("version ") + app::gameVersion() + "\n";
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  std::string flipped = good;
  flipped[flipped.size() - 3] = static_cast<char>(flipped[flipped.size() - 3] ^ 0x5a);
  const std::vector<Case> cases = {
      {"another version", replaced(good, version, "version 0.0.1-old\n"),
       "was recorded by version 0.0.1-old of the game"},
      {"damaged stream", flipped, "is damaged: its input stream fails its check"},
      {"truncated stream", good.substr(0, good.size() - 5), "is truncated: its input stream has"},
      {"truncated header", good.substr(0, 60), "is truncated: its header ends early"},
      {"not a replay", "PNG\n\x1a garbage", "is not a replay"},
      {"unknown scene", replaced(good, "scene TrainingRoom\n", "scene NoSuchScene\n"),
       "names the scene \"NoSuchScene\", which this build lacks"},
  };
  support::TempFolder folder("replay-bad");
  for (const Case& c : cases) {
    const std::filesystem::path file = folder / "bad.tfr";
    std::ofstream(file, std::ios::binary) << c.bytes;
    const std::filesystem::path profile = folder / "profile.db";
    support::GameRun run = support::runGame(
        {"--headless", "--replay", file.string(), "--profile", profile.string(), "--stats"});
    EXPECT_EQ(run.status, 2) << c.name;
    ASSERT_EQ(run.errorLines.size(), 1u) << c.name;
    EXPECT_NE(run.errorLines[0].find(c.says), std::string::npos)
        << c.name << ": " << run.errorLines[0];
    EXPECT_FALSE(std::filesystem::exists(profile)) << c.name;
  }
}

// The recording run and the replay print the same end state, and playing
// the replay leaves the profile it is given untouched.
TEST(Replay, TheExecutablePrintsTheSameEndStateRecordingAndReplaying) {
  support::TempFolder folder("replay-run");
  const std::string file = (folder / "fight.tfr").string();
  const std::string profile = (folder / "profile.db").string();
  support::GameRun recorded =
      support::runGame({"--headless", "--scene", "1multiplayer1v1", "--autoplay", "--seed", "4",
                        "--record", file, "--profile", profile, "--stats"});
  ASSERT_EQ(recorded.status, 0);
  auto endLine = [](const support::GameRun& run) {
    for (const std::string& line : run.outputLines)
      if (line.starts_with("end state: ")) return line;
    return std::string("none");
  };
  ASSERT_NE(endLine(recorded), "none");
  EXPECT_EQ(app::listReplays(app::replayFolderFor(profile)).size(), 1u);
  const auto before = std::filesystem::last_write_time(profile);
  const auto size = std::filesystem::file_size(profile);
  support::GameRun replayed =
      support::runGame({"--headless", "--replay", file, "--profile", profile, "--stats"});
  ASSERT_EQ(replayed.status, 0);
  EXPECT_EQ(endLine(replayed), endLine(recorded));
  EXPECT_EQ(std::filesystem::last_write_time(profile), before);
  EXPECT_EQ(std::filesystem::file_size(profile), size);
  EXPECT_EQ(app::listReplays(app::replayFolderFor(profile)).size(), 1u)
      << "a replay is not recorded again";
}

TEST(Replay, AFightWithAStepFailureNamesItsReplayInTheLog) {
  support::TempFolder folder("replay-fault");
  support::HarnessConfig config = recording(2);
  config.record->file = (folder / "fault.tfr").string();
  support::Harness h(config);
  game::ensureFirstStart(h.store(), h.world().random());
  ASSERT_TRUE(h.load("1multiplayer1v1"));
  h.step(30);
  h.world().destroy(h.world().find("HERO"));  // whoever looks for the hero now fails
  h.step(30);
  ASSERT_GT(h.world().totalFailures(), 0);
  int named = 0;
  for (const engine::LogLine& line : h.log().lines())
    named += line.text ==
             "a step failed in this fight of 1multiplayer1v1; its replay: " + config.record->file;
  EXPECT_EQ(named, 1) << "once a fight";
  h.runtime().recorder()->finish();
  EXPECT_TRUE(std::filesystem::exists(config.record->file));
}

// A replay that reproduces a fixed fault is kept in tests/replays: it must
// play to its end without a step failure. It is played whatever version made
// it and not held to its end state, so balance changes keep it.
TEST(KeptReplays, PlayToTheirEndWithoutAStepFailure) {
  const std::filesystem::path folder = std::filesystem::path(TF_ASSET_DIR) / ".." / "tests/replays";
  int played = 0;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().extension() != ".tfr") continue;
    SCOPED_TRACE(e.path().filename().string());
    const app::Replay replay = app::readReplayFile(e.path().string(), true);
    app::ReplaySession session(replay, playbackBase());
    ASSERT_TRUE(session.start());
    session.playToEnd();
    const engine::World& world = session.runtime().world();
    EXPECT_EQ(world.totalFailures(), 0) << support::failureSummary(world);
    ++played;
  }
  EXPECT_GT(played, 0) << "no replay in " << folder;
}

// The player page lists the kept fights, newest first, and a row's WATCH
// asks the app to play that one.
TEST(ReplayFolder, ThePlayerPageListsTheKeptFightsAndWatchesOneOnATap) {
  support::TempFolder folder("replay-page");
  support::HarnessConfig config = recording(8);
  config.record->folder = folder.path();
  support::Harness h(config);
  game::ensureFirstStart(h.store(), h.world().random());
  int minute = 0;
  for (const char* scene : {"TrainingRoom", "1multiplayer1v1"}) {
    h.clock().set({2026, 12, 22, 12, minute++, 0});
    ASSERT_TRUE(h.load(scene));
    h.step(30);
  }
  h.store().setInt(game::keys::kWeekDay4, 22);
  h.store().setInt(game::keys::kDailyRew5, 22);
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(2);
  const auto& kept = h.platform().keptFights();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].scene, "1multiplayer1v1") << "newest first";
  EXPECT_EQ(kept[1].scene, "TrainingRoom");
  h.tap("b_info");
  h.step(2);
  h.tap("b_fights");
  h.step(2);
  EXPECT_EQ(h.find("row0").child("t_fight")->require<engine::TextLabel>().text,
            "1multiplayer1v1, unfinished, 0:01, 12-22 12:01");
  EXPECT_FALSE(h.world().tryFind("row2")) << "a row without a fight is hidden";
  h.tap("b_watch1");
  h.step(1);
  EXPECT_EQ(h.platform().takeWatchRequest(), kept[1].file);
}

TEST(ReplayFolder, KeepsTheNewestTwenty) {
  support::TempFolder folder("replay-folder");
  for (int minute = 0; minute < 23; ++minute) {
    const std::filesystem::path p =
        app::newReplayPath(folder.path(), {2027, 1, 3, 12, minute, 0}, "3Survival");
    std::ofstream(p) << "x";
  }
  app::pruneReplays(folder.path());
  const std::vector<std::filesystem::path> kept = app::listReplays(folder.path());
  ASSERT_EQ(kept.size(), 20u);
  EXPECT_EQ(kept.front().filename(), "20270103-122200-3Survival.tfr");
  EXPECT_EQ(kept.back().filename(), "20270103-120300-3Survival.tfr");
}

}  // namespace
