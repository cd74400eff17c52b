#pragma once
// The sound output. A machine without a sound card (CI, servers) cannot open
// one: the device is then silent, every sound call on it and its voices does
// nothing, and the log says so once. The loopback form renders into memory
// instead of a speaker, so tests can measure what would have been heard.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AlContext;
class Log;

enum class SampleType { Float32, Int16 };

struct LoopbackFormat {
  int sampleRate = 44100;
  int channels = 1;  // 1 or 2
  SampleType type = SampleType::Float32;
};

class AudioDevice {
 public:
  // The system's default output, or silent.
  static AudioDevice open(Log& log);
  // An output by OpenAL's name for it, or silent.
  static AudioDevice open(const std::string& name, Log& log);
  // OpenAL Soft's loopback device; throws std::runtime_error if OpenAL lacks
  // it or the format.
  static AudioDevice loopback(const LoopbackFormat& format = {});
  // Always silent and says nothing (--headless).
  static AudioDevice headless();

  AudioDevice(AudioDevice&&) noexcept;
  AudioDevice& operator=(AudioDevice&&) noexcept;
  ~AudioDevice();

  bool silent() const { return context_ == nullptr; }
  // The listener's gain, 0..1; kept on a silent device too.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  // The player's two volumes, 0..1, under the master volume: music (every
  // looping sound: the fights' and lessons' tracks) and the other sounds.
  // Sources take them up when they play or refreshVolumes() runs.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }
  // Loopback only: mixes the next `frames` frames, interleaved by channel,
  // -1..1 (16-bit output is scaled by 1/32768). Empty on any other device.
  std::vector<float> render(int frames);
  int channels() const { return loopback_ ? format_.channels : 0; }

  // For voices and banks: the device's OpenAL state, empty when silent.
  std::weak_ptr<AlContext> context() const { return context_; }

 private:
  AudioDevice() = default;
  static AudioDevice openOrSilent(const char* name, Log& log);

  std::shared_ptr<AlContext> context_;
  float masterVolume_ = 1;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  bool loopback_ = false;
  LoopbackFormat format_;
};

}  // namespace engine
