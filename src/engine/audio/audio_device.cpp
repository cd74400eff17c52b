/*
 * Opens OpenAL output as a sound card, as a loopback device that renders into memory, or not at
 * all, and keeps the volumes. A missing sound card is no error: open() then returns a device with
 * a null context_, the same silent state headless() gives, while loopback() throws. AlContext owns
 * the OpenAL handles once it is built; until then the opening code closes the device itself when a
 * later step fails. setMasterVolume() and render() check context_ before they touch OpenAL.
 */
#include "engine/audio/audio_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/audio/al_context.h"
#include "engine/core/log.h"

namespace engine {
namespace {

template <class Fn>
Fn alcFunction(const char* name) {
  // Looked up with a null device because loopback() needs these functions before it has one; a
  // missing function comes back as null, which the caller must check.
  return reinterpret_cast<Fn>(alcGetProcAddress(nullptr, name));
}

// While it lives, what the sound libraries print goes nowhere: without a sound
// card ALSA and OpenAL each print a dozen lines of errors; the game says one.
class QuietStderr {
 public:
  // Keeps a second descriptor on the real stderr. If dup() fails, saved_ is -1 and stderr stays as
  // it is, since it could not be restored later.
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  // The redirection holds for the whole process, so what other threads print to stderr meanwhile
  // is lost too.
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

AudioDevice::AudioDevice(AudioDevice&&) noexcept = default;
AudioDevice& AudioDevice::operator=(AudioDevice&&) noexcept = default;
AudioDevice::~AudioDevice() = default;

AudioDevice AudioDevice::open(Log& log) {
  // A null name asks OpenAL for its default device.
  return openOrSilent(nullptr, log);
}

AudioDevice AudioDevice::open(const std::string& name, Log& log) {
  return openOrSilent(name.c_str(), log);
}

AudioDevice AudioDevice::openOrSilent(const char* name, Log& log) {
  AudioDevice out;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  {
    // The inner scope ends before the log call below; a log that writes to stderr would otherwise
    // lose its line.
    QuietStderr quiet;
    device = alcOpenDevice(name);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (device && !context) alcCloseDevice(device);
  }
  if (context) {
    out.context_ = std::make_shared<AlContext>(device, context);
    out.context_->makeCurrent();
    return out;
  }
  log.info("no sound device: playing silently");
  return out;
}

AudioDevice AudioDevice::loopback(const LoopbackFormat& format) {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE)
    throw std::runtime_error("sound: OpenAL has no loopback device (ALC_SOFT_loopback)");
  auto openLoopback = alcFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
  auto supported = alcFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
  auto renderer = alcFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
  if (openLoopback == nullptr || supported == nullptr || renderer == nullptr)
    throw std::runtime_error("sound: OpenAL's loopback functions are missing");
  if (format.channels != 1 && format.channels != 2)
    throw std::runtime_error("sound: loopback renders 1 or 2 channels");

  ALCdevice* device = openLoopback(nullptr);
  if (device == nullptr) throw std::runtime_error("sound: the loopback device did not open");
  ALCint channels = format.channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
  ALCint type = format.type == SampleType::Float32 ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT;
  // From here to the AlContext nothing else owns the device, so each failure closes it before
  // throwing.
  if (supported(device, format.sampleRate, channels, type) != ALC_TRUE) {
    alcCloseDevice(device);
    throw std::runtime_error("sound: the loopback device cannot render this format");
  }
  // No HRTF and no limiter: tests compare rendered levels with exact gains.
  const ALCint attributes[] = {ALC_FREQUENCY,
                               format.sampleRate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               channels,
                               ALC_FORMAT_TYPE_SOFT,
                               type,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    alcCloseDevice(device);
    throw std::runtime_error("sound: the loopback device refused a context");
  }
  AudioDevice out;
  out.context_ = std::make_shared<AlContext>(device, context);
  out.context_->setRenderer(renderer);
  out.context_->makeCurrent();
  out.loopback_ = true;
  out.format_ = format;
  return out;
}

AudioDevice AudioDevice::headless() {
  return AudioDevice();
}

// NaN and infinity leave the old volume in place, as std::clamp would let NaN through; 1.5 becomes
// 1. Without a context the value is still stored.
void AudioDevice::setMasterVolume(float volume) {
  if (!std::isfinite(volume)) return;
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!context_) return;
  context_->makeCurrent();
  alListenerf(AL_GAIN, masterVolume_);
}

void AudioDevice::setMusicVolume(float volume) {
  if (std::isfinite(volume)) musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioDevice::setEffectsVolume(float volume) {
  if (std::isfinite(volume)) effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

std::vector<float> AudioDevice::render(int frames) {
  if (!context_ || !loopback_ || frames <= 0) return {};
  // A frame holds one sample per channel: 480 stereo frames make 960 interleaved floats.
  size_t count = static_cast<size_t>(frames) * static_cast<size_t>(format_.channels);
  std::vector<float> out(count);
  if (format_.type == SampleType::Float32) {
    context_->render(out.data(), frames);
  } else {
    std::vector<int16_t> samples(count);
    context_->render(samples.data(), frames);
    // Scales to the range of the float format: -32768 becomes exactly -1, 16384 becomes 0.5, and
    // 32767 stays just below 1.
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(samples[i]) / 32768.0f;
  }
  return out;
}

}  // namespace engine
