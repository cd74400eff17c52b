#pragma once
// A sound source on a scene object: a clip from assets/sounds, its volume,
// pitch and loop. Without an AudioModule in the world it plays nothing.
#include <memory>

#include "engine/audio/sound_source.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<AudioSource>& b);

  SoundId clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;

  AudioSource() = default;
  // A copy plays through a voice of its own.
  AudioSource(const AudioSource& other);

  void start() override;
  void onDisable() override;

  void play();
  void stop();
  bool isPlaying() const;
  void setPitch(float p);
  void setVolume(float v);
  void setClip(SoundId id) { clip = std::move(id); }
  // Takes up the device's music or effects volume again (see AudioDevice).
  void refreshVolume();

 private:
  SoundVoice* voice();
  // volume under the player's volume for this kind of sound.
  float heard() const;
  std::unique_ptr<SoundVoice> voice_;
};

// Every source of the world takes up the device's volumes again.
void refreshVolumes(World& world);

}  // namespace engine
