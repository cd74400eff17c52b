/*
 * Plays clips on OpenAL sources borrowed from the device's pool. A voice keeps its own pitch,
 * volume and loop setting, so they outlast any source and apply() writes them to the one play()
 * obtains. The lease can go stale at any time between calls, so each method looks the source up
 * again and does nothing in OpenAL when it gets 0.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/al_context.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/source_pool.h"

namespace engine {

SoundVoice::SoundVoice(AudioDevice& device) : context_(device.context()) {}

SoundVoice::~SoundVoice() {
  stop();
}

// The moved-from voice keeps no context and an invalid lease, so its destructor releases nothing.
SoundVoice::SoundVoice(SoundVoice&& other) noexcept
    : context_(std::move(other.context_)),
      lease_(std::exchange(other.lease_, SourceLease{})),
      pitch_(other.pitch_),
      volume_(other.volume_),
      loop_(other.loop_),
      clipLoops_(other.clipLoops_) {}

SoundVoice& SoundVoice::operator=(SoundVoice&& other) noexcept {
  if (this == &other) return *this;
  // Must come before lease_ is overwritten: after that this voice could no longer stop its old
  // sound.
  stop();
  context_ = std::move(other.context_);
  lease_ = std::exchange(other.lease_, SourceLease{});
  pitch_ = other.pitch_;
  volume_ = other.volume_;
  loop_ = other.loop_;
  clipLoops_ = other.clipLoops_;
  return *this;
}

unsigned SoundVoice::source() const {
  auto context = context_.lock();
  if (!context) return 0;
  // Callers rely on this: their OpenAL calls on the returned source need the context current.
  context->makeCurrent();
  return context->sources().source(lease_);
}

void SoundVoice::apply(unsigned source) const {
  alSourcef(source, AL_PITCH, pitch_);
  alSourcef(source, AL_GAIN, volume_);
  alSourcei(source, AL_LOOPING, loop_.value_or(clipLoops_) ? AL_TRUE : AL_FALSE);
}

void SoundVoice::play(const SoundClip& clip) {
  auto context = context_.lock();
  if (!context || clip.buffer == 0) return;
  context->makeCurrent();
  SourcePool& pool = context->sources();
  ALuint id = pool.source(lease_);
  // A source still held is reused; otherwise one is borrowed, and the second lookup catches a pool
  // with none to give.
  if (id == 0) {
    lease_ = pool.acquire();
    id = pool.source(lease_);
    if (id == 0) return;
  }
  // OpenAL refuses to change the buffer of a playing source, so it is stopped first.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(clip.buffer));
  clipLoops_ = clip.loop;
  apply(id);
  pool.play(lease_);
}

void SoundVoice::stop() {
  auto context = context_.lock();
  if (!context) return;
  context->makeCurrent();
  context->sources().release(lease_);
  lease_ = {};
}

void SoundVoice::setPitch(float pitch) {
  // NaN would pass through clamp unchanged. NaN and infinity keep the old pitch, while 20 becomes
  // 16.
  if (!std::isfinite(pitch)) return;
  pitch_ = std::clamp(pitch, 1.0f / 16, 16.0f);
  if (ALuint id = source()) alSourcef(id, AL_PITCH, pitch_);
}

void SoundVoice::setVolume(float volume) {
  if (!std::isfinite(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (ALuint id = source()) alSourcef(id, AL_GAIN, volume_);
}

void SoundVoice::setLoop(bool loop) {
  loop_ = loop;
  if (ALuint id = source()) alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool SoundVoice::isPlaying() const {
  ALuint id = source();
  if (id == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
