/*
 * Records each fight scene into a Replay and writes it out when the fight ends. sceneStarting
 * captures the starting state and begins the profile notes, taken adds a frame for each input
 * frame, and host answers join the newest frame. close then adds the end hash, result and noted
 * profile, and hands the replay to write. fight_ is set only from sceneStarting to close; outside
 * that span the input and host taps record nothing.
 */
#include "app/replay/recorder.h"

#include <system_error>

#include "app/fight_result.h"
#include "app/replay/crash_replay.h"
#include "app/replay/replay_folder.h"
#include "app/replay/state_hash.h"
#include "app/runtime.h"
#include "app/scene_kinds.h"

namespace app {

namespace {

bool isFight(const std::string& scene) {
  const std::string_view kind = sceneKind(scene);
  return kind == "story" || kind == "survival" || kind == "arena" || kind == "training";
}

}  // namespace

// Gives one word per action, name=key,key, parted by spaces. An action without keys still gets its
// word, name=, so that reading it back clears the binding rather than skipping it.
std::string bindingsText(const engine::KeyBindings& bindings) {
  std::string text;
  for (size_t i = 0; i < engine::KeyBindings::kActions; ++i) {
    const auto action = static_cast<engine::Action>(i);
    if (!text.empty()) text += " ";
    text += std::string(engine::KeyBindings::nameOf(action)) + "=";
    bool first = true;
    for (const std::string& key : bindings.keyNames(action)) {
      text += (first ? "" : ",") + escapeWord(key);
      first = false;
    }
  }
  return text;
}

// Splits on spaces and commas first and unescapes each key after that. On failure the actions
// before the bad word are already bound, so a caller should drop the bindings, as Player::start
// does.
bool parseBindings(const std::string& text, engine::KeyBindings& bindings, std::string& error) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const size_t eq = word.find('=');
    engine::Action action{};
    if (eq == std::string::npos || !engine::KeyBindings::actionNamed(word.substr(0, eq), action)) {
      error = "a bad key binding \"" + word + "\"";
      return false;
    }
    std::vector<std::string> keys;
    size_t k = eq + 1;
    while (k < word.size()) {
      size_t comma = word.find(',', k);
      if (comma == std::string::npos) comma = word.size();
      keys.push_back(unescapeWord(word.substr(k, comma - k)));
      k = comma + 1;
    }
    if (!bindings.bind(action, keys, error)) return false;
  }
  return true;
}

Recorder::Recorder(Runtime& runtime, ProfileTap& profile, RecorderConfig config)
    : runtime_(runtime), profile_(profile), config_(std::move(config)) {
  runtime_.world().addModule(*this);
  runtime_.input().setTap(this);
  runtime_.hostModule().setTap([this](const engine::HostCallback& answer) {
    // An answer belongs to the frame taken last, the one Player reads it back from. Before the
    // first frame there is none to hold it, and it is not kept.
    if (fight_ && !fight_->frames.empty()) fight_->frames.back().answers.push_back(answer);
  });
  watchForCrash(this);
  if (!config_.folder.empty()) runtime_.platform().setKeptFights(keptFights(config_.folder));
}

// The taps and the crash watch hold this object's address, so they are cleared before it goes.
Recorder::~Recorder() {
  watchForCrash(nullptr);
  runtime_.input().setTap(nullptr);
  runtime_.hostModule().setTap({});
}

void Recorder::sceneStarting(engine::World& world) {
  if (!isFight(world.sceneName())) return;
  Replay& r = fight_.emplace();
  r.version = gameVersion();
  r.scene = world.sceneName();
  r.random = world.random().state();
  r.gameTime = world.time().time;
  r.realTime = world.time().realTime;
  r.frame = world.time().frame;
  r.timeScale = world.time().timeScale;
  r.clock = world.clock().now();
  r.autoplay = config_.autoplay;
  r.keys = bindingsText(runtime_.input().bindings());
  r.carry = runtime_.input().carry();
  profile_.startNoting();
  failuresAtStart_ = world.totalFailures();
  failureSaid_ = false;
  // An empty path_ means that no copy goes to the folder; without this line the fight before would
  // lend its path.
  path_.clear();
  if (!config_.folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.folder, ec);
    path_ = newReplayPath(config_.folder, r.clock, r.scene);
  }
}

void Recorder::taken(const engine::InputFrame& input) {
  if (!fight_) return;
  engine::World& world = runtime_.world();
  const size_t done = fight_->frames.size();
  // Hashed before the new frame is added, so checkpoint 0 is the state after exactly
  // kCheckpointFrames frames. Player::give compares at the same point, and moving either one would
  // make good replays seem to diverge.
  if (done > 0 && done % Replay::kCheckpointFrames == 0)
    fight_->checkpoints.push_back(stateHash(world));
  ReplayFrame& f = fight_->frames.emplace_back();
  f.delta = world.time().realDeltaTime;
  f.input = input;
  // Said once a fight, and only for failures since it began: totalFailures is compared with its
  // count at the start.
  if (!failureSaid_ && world.totalFailures() > failuresAtStart_) {
    failureSaid_ = true;
    const std::string file = where();
    world.log().info("a step failed in this fight of " + fight_->scene + "; its replay: " +
                     (file.empty() ? "not kept (no profile, no --record)" : file));
  }
}

void Recorder::sceneEnding(engine::World& world) {
  if (fight_) close(world);
}

void Recorder::finish() {
  if (fight_) close(runtime_.world());
}

void Recorder::close(engine::World& world) {
  Replay& r = *fight_;
  r.endState = stateHash(world);
  r.result = fightResult(world);
  r.length = 0;
  for (const ReplayFrame& f : r.frames) r.length += f.delta;
  r.profile = profile_.noted();
  profile_.stopNoting();
  write(r);
  last_ = std::move(fight_);
  // A moved-from optional still holds a value, so without the reset the recorder would go on as if
  // the fight were running.
  fight_.reset();
}

// The --record file and the folder copy are independent: an error in the first is logged and the
// second still written. Old replays are pruned only after the new one has been written.
void Recorder::write(const Replay& replay) {
  std::string error;
  if (!config_.file.empty() && !writeReplayFile(config_.file, replay, error))
    runtime_.log().error(error);
  if (path_.empty()) return;
  if (!writeReplayFile(path_.string(), replay, error)) {
    runtime_.log().error(error);
    return;
  }
  pruneReplays(config_.folder);
  runtime_.platform().setKeptFights(keptFights(config_.folder));
}

// Works on a copy and leaves the fight open. It sets no end hash or result, so playback can
// compare only the checkpoints and the number of frames.
void Recorder::writeUnfinished() {
  if (!fight_) return;
  Replay r = *fight_;
  r.profile = profile_.noted();
  for (const ReplayFrame& f : r.frames) r.length += f.delta;
  write(r);
}

}  // namespace app

namespace app {

// Prefers the folder copy over the --record file; empty when neither is kept.
std::string Recorder::where() const {
  return !path_.empty() ? path_.string() : config_.file;
}

}  // namespace app
