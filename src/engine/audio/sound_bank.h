#pragma once
// The game's clips, synthesized from recipes (see sound_recipe.h) and uploaded
// to the device as 16-bit mono buffers at 44100 Hz. A silent device gets the
// clips' names and lengths but no samples. Clips keep their addresses for the
// bank's life; dropping the bank stops whatever still plays its clips.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

class AlContext;
class AudioDevice;

struct SoundClip {
  std::string name;
  float seconds = 0;
  bool loop = false;    // the default for voices that play it
  unsigned buffer = 0;  // OpenAL buffer; 0 on a silent device
};

class SoundBank {
 public:
  explicit SoundBank(AudioDevice& device);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Every *.json in the folder, in name order, each clip named after its file.
  // Throws std::runtime_error at the first bad recipe, naming file and field.
  void loadFolder(const std::filesystem::path& folder);
  // Replaces a clip of the same name.
  const SoundClip& add(const std::string& name, const SoundRecipe& recipe);

  const SoundClip* find(std::string_view name) const;
  // Throws std::out_of_range naming the clip.
  const SoundClip& get(std::string_view name) const;
  std::vector<std::string> names() const;
  size_t size() const { return clips_.size(); }

 private:
  std::weak_ptr<AlContext> context_;
  std::map<std::string, SoundClip, std::less<>> clips_;
};

}  // namespace engine
