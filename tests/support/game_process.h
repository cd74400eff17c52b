#pragma once
// The built tetherfight executable run as a player would run it, for tests of
// what it prints and how it exits.
#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

struct GameRun {
  int status = -1;                       // the exit status; 128 + the signal when one ended it
  std::vector<std::string> errorLines;   // stderr, one entry a line
  std::vector<std::string> outputLines;  // stdout, one entry a line
};

// Runs tetherfight with args (no shell).
GameRun runGame(const std::vector<std::string>& args);
// Runs another copy of it (an installed one, say).
GameRun runProgram(const std::string& program, const std::vector<std::string>& args);

// tetherfight started in the background, its output dropped; killed with
// SIGKILL (as a power button or the system would) by kill() or when it goes.
class BackgroundGame {
 public:
  explicit BackgroundGame(const std::vector<std::string>& args);
  BackgroundGame(const BackgroundGame&) = delete;
  BackgroundGame& operator=(const BackgroundGame&) = delete;
  ~BackgroundGame() { kill(); }
  // Kills it and waits for it to be gone.
  void kill();
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

}  // namespace support
