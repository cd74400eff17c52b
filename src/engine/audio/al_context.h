#pragma once
// One open OpenAL device with its context, its voices' sources and its clips'
// buffers. The AudioDevice owns it; voices and banks hold it weakly, so one
// that outlives the device turns inert instead of touching a closed device.
// OpenAL has one current context per process: every entry point makes this
// one current first, so several devices (tests) never mix up their objects.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <vector>

#include "engine/audio/source_pool.h"

namespace engine {

class AlContext {
 public:
  // Takes ownership of both.
  AlContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~AlContext();
  AlContext(const AlContext&) = delete;
  AlContext& operator=(const AlContext&) = delete;

  void makeCurrent();
  ALCdevice* device() const { return device_; }
  SourcePool& sources() { return sources_; }

  // 16-bit mono; 0 when OpenAL refuses the buffer.
  ALuint createBuffer(const std::vector<int16_t>& samples, int sampleRate);
  void deleteBuffer(ALuint buffer);

  // Loopback devices only: mixes `frames` frames into `out`.
  void setRenderer(LPALCRENDERSAMPLESSOFT renderer) { renderer_ = renderer; }
  void render(void* out, int frames);

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  SourcePool sources_;
  std::vector<ALuint> buffers_;
  LPALCRENDERSAMPLESSOFT renderer_ = nullptr;
};

}  // namespace engine
