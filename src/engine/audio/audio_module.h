#pragma once
// Sound for the world: the device and the bank of clips that AudioSource
// components play. With no sound card the device is silent and so is every source.
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/module.h"

namespace engine {

class AudioModule final : public Module {
 public:
  AudioModule(AudioDevice& device, SoundBank& bank) : device_(device), bank_(bank) {}
  AudioDevice& device() { return device_; }
  SoundBank& bank() { return bank_; }

 private:
  AudioDevice& device_;
  SoundBank& bank_;
};

}  // namespace engine
