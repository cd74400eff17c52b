#pragma once
// A replay: one fight kept as what it started from and the input of every
// frame, enough to play it again bit for bit. The file is a small header of
// text lines followed by the input stream, compressed and checked (the
// README's "Replays" tells the format).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "engine/input/input_frame.h"

namespace app {

// A file that cannot be played: what() is the one line the player reads.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A profile key as the fight found it the first time it looked.
struct ReplayKey {
  enum class Kind { Absent, Int, String };
  std::string key;
  Kind kind = Kind::Absent;
  int ivalue = 0;
  std::string svalue;
  bool operator==(const ReplayKey&) const = default;
};

struct ReplayFrame {
  float delta = 0;  // real seconds of the frame
  engine::InputFrame input;
  std::vector<engine::HostCallback> answers;  // the host's answers delivered in the frame
};

struct Replay {
  static constexpr int kFormat = 1;
  static constexpr int kCheckpointFrames = 60;  // a state hash after every 60th frame

  std::string version;  // the game's version that recorded it
  std::string scene;
  engine::Random::State random;
  // Where the run's clocks stood when the fight began.
  double gameTime = 0, realTime = 0;
  long long frame = 0;
  float timeScale = 1;
  engine::LocalTime clock;
  std::optional<int> autoplay;  // the pilot's difficulty, when a bot brain played
  std::string keys;             // the key bindings: "left=Left,A right=Right,D ..."
  engine::InputCarry carry;
  std::vector<ReplayKey> profile;
  // How it ended, for lists: "victory", "defeat" or "unfinished"; real seconds.
  std::string result = "unfinished";
  double length = 0;
  std::vector<uint64_t> checkpoints;
  std::optional<uint64_t> endState;  // none when the run died before the fight ended
  std::vector<ReplayFrame> frames;
};

std::string encodeReplay(const Replay& replay);
// Throws ReplayError naming the problem: not a replay, another version than
// thisVersion (empty: any version plays), truncated, damaged.
Replay decodeReplay(const std::string& bytes, const std::string& thisVersion);

// A text as one word of a header line: spaces, line ends, '%', ',' and '='
// become %XX. unescapeWord throws ReplayError on a bad escape.
std::string escapeWord(const std::string& text);
std::string unescapeWord(const std::string& word);

// The game's version this build records and plays.
const char* gameVersion();

// Reads a file of this version (or of any, when anyVersion); ReplayError's
// line begins with the path.
Replay readReplayFile(const std::string& path, bool anyVersion = false);
// False with the reason in error when the file cannot be written.
bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error);

}  // namespace app
