#pragma once
// A voice: what one game object plays through. Voices are cheap; an OpenAL
// source is borrowed from the device's pool only while a sound plays (see
// source_pool.h), so a voice whose source was taken simply stops sounding.
// On a silent device, or once the device is gone, a voice does nothing.
// Destroying a voice stops its sound.
#include <memory>
#include <optional>

#include "engine/audio/source_lease.h"

namespace engine {

class AlContext;
class AudioDevice;
struct SoundClip;

class SoundVoice {
 public:
  SoundVoice() = default;
  explicit SoundVoice(AudioDevice& device);
  ~SoundVoice();
  SoundVoice(SoundVoice&& other) noexcept;
  SoundVoice& operator=(SoundVoice&& other) noexcept;
  SoundVoice(const SoundVoice&) = delete;
  SoundVoice& operator=(const SoundVoice&) = delete;

  // Starts the clip from its beginning, cutting off what this voice played.
  void play(const SoundClip& clip);
  void stop();
  // Playback rate, 1/16..16: 2 plays an octave higher and half as long.
  void setPitch(float pitch);
  // 0..1, times the master volume.
  void setVolume(float volume);
  // Overrides the clip's own loop setting from now on.
  void setLoop(bool loop);
  bool isPlaying() const;

  float pitch() const { return pitch_; }
  float volume() const { return volume_; }

 private:
  // The borrowed source with its context current, or 0.
  unsigned source() const;
  void apply(unsigned source) const;

  std::weak_ptr<AlContext> context_;
  SourceLease lease_;
  float pitch_ = 1;
  float volume_ = 1;
  std::optional<bool> loop_;
  bool clipLoops_ = false;
};

}  // namespace engine
