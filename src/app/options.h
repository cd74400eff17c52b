#pragma once
// The command line of tetherfight.
#include <optional>
#include <string>

namespace app {

struct Options {
  std::string scene;  // empty: the build's first scene
  bool headless = false;
  bool listScenes = false;
  std::optional<double> seconds;  // of frame time: real time in a window, 1/60 s a frame headless
  std::optional<long> frames;
  unsigned long long seed = 0;  // 0: from the clock
  std::string profile;          // empty: the user's data folder
  std::string ads;              // empty: the setting
  std::string screenshot;
  std::optional<double> at;  // seconds of frame time; default: the end of the run
  bool stats = false;
  bool software = false;
  bool verbose = false;         // echo the log's debug lines (step failures, misses)
  std::optional<int> autoplay;  // the brain's difficulty, 0..10
  std::string record;           // also write the last fight's replay here
  std::string replay;           // play this replay file
};

// Parses argv; on a bad option prints one line and returns the exit status in exitCode.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace app
