/*
 * Creates, tracks and frees the OpenAL buffers of one context. createBuffer() records each buffer
 * it hands out, deleteBuffer() ignores one that is not recorded, and the destructor frees the rest
 * before it closes the device.
 */
#include "engine/audio/al_context.h"

#include <algorithm>

namespace engine {

AlContext::~AlContext() {
  makeCurrent();
  // OpenAL refuses to delete a buffer that a source still uses, so the sources are cleared first.
  sources_.clear();
  if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AlContext::makeCurrent() {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALuint AlContext::createBuffer(const std::vector<int16_t>& samples, int sampleRate) {
  makeCurrent();
  // Drops an error left by an earlier call, which the check after alGenBuffers would otherwise
  // take for its own.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.push_back(buffer);
  return buffer;
}

void AlContext::render(void* out, int frames) {
  if (renderer_ != nullptr) renderer_(device_, out, frames);
}

void AlContext::deleteBuffer(ALuint buffer) {
  auto it = std::find(buffers_.begin(), buffers_.end(), buffer);
  if (it == buffers_.end()) return;
  makeCurrent();
  sources_.detach(buffer);
  alDeleteBuffers(1, &buffer);
  buffers_.erase(it);
}

}  // namespace engine
