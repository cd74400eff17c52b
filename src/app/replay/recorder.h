#pragma once
// Records every fight of a run: when a fight scene starts it notes what the
// fight starts from (random source, clocks, held input, key bindings), then
// every frame's input and host answers and, through the profile tap, the
// profile keys the fight reads; when the scene ends (or the run does) it
// closes the replay and writes it to the replay folder (the newest kept) and
// to the --record file. A fight in which a step failed says in the log which
// file holds its replay.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/replay/profile_tap.h"
#include "app/replay/replay.h"
#include "engine/core/module.h"
#include "engine/input/input_frame.h"
#include "engine/input/key_bindings.h"

namespace app {

class Runtime;

struct RecorderConfig {
  std::filesystem::path folder;  // empty: no replay folder
  std::string file;              // empty: no --record file
  std::optional<int> autoplay;
};

class Recorder final : public engine::Module, public engine::InputTap {
 public:
  Recorder(Runtime& runtime, ProfileTap& profile, RecorderConfig config);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void sceneEnding(engine::World& world) override;
  void sceneStarting(engine::World& world) override;
  void taken(const engine::InputFrame& frame) override;

  // The run ends: the fight being recorded ends with it.
  void finish();
  // The fight recorded last, once closed.
  const std::optional<Replay>& last() const { return last_; }
  bool recording() const { return fight_.has_value(); }
  // Writes the fight so far where it would go, as it stands (a dying run's last act).
  void writeUnfinished();
  // Where the fight being recorded goes: the folder's file, else the --record file.
  std::string where() const;

 private:
  void close(engine::World& world);
  void write(const Replay& replay);

  Runtime& runtime_;
  ProfileTap& profile_;
  RecorderConfig config_;
  std::optional<Replay> fight_;
  std::optional<Replay> last_;
  std::filesystem::path path_;  // where the fight being recorded goes in the folder
  int failuresAtStart_ = 0;
  bool failureSaid_ = false;
};

// The key bindings as a replay keeps them, and back.
std::string bindingsText(const engine::KeyBindings& bindings);
bool parseBindings(const std::string& text, engine::KeyBindings& bindings, std::string& error);

}  // namespace app
