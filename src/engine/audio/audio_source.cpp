/*
 * Plays a component's clip through one SoundVoice, made on first need and then kept. The fields
 * hold the wanted settings; play() finds the clip in the world's bank, hands the settings to the
 * voice and starts it. The voice's volume comes from heard(), so after the device's music or
 * effects volume changes, refreshVolumes() must run to reach sounds already playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_module.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

// voice_ is left empty, so the copy makes its own on first use. A field added to the class must be
// listed here too, or copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

SoundVoice* AudioSource::voice() {
  if (!voice_) {
    auto* audio = world().module<AudioModule>();
    if (!audio) return nullptr;
    voice_ = std::make_unique<SoundVoice>(audio->device());
  }
  return voice_.get();
}

void AudioSource::start() {
  // The voice is made now, so the first hit sound of a fight does not
  // allocate in the middle of a frame.
  voice();
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::play() {
  auto* audio = world().module<AudioModule>();
  SoundVoice* v = voice();
  if (!audio || !v || clip.id.empty()) return;
  const SoundClip* c = audio->bank().find(clip.id);
  // An empty id means no sound and returns quietly above; an unknown id is a StepAbort, which ends
  // this component's step.
  if (!c) throw MissingReference("no sound clip \"" + clip.id + "\"");
  // setLoop() overrides the clip's own loop flag, so this component's loop field decides.
  v->setVolume(heard());
  v->setPitch(pitch);
  v->setLoop(loop);
  v->play(*c);
}

void AudioSource::stop() {
  if (voice_) voice_->stop();
}

bool AudioSource::isPlaying() const {
  return voice_ && voice_->isPlaying();
}

void AudioSource::setPitch(float p) {
  pitch = p;
  if (voice_) voice_->setPitch(p);
}

void AudioSource::setVolume(float v) {
  volume = v;
  refreshVolume();
}

float AudioSource::heard() const {
  auto* audio = world().module<AudioModule>();
  if (!audio) return volume;
  const AudioDevice& device = audio->device();
  // A looping source at volume 0.5 under a music volume of 0.4 is heard at 0.2.
  return volume * (loop ? device.musicVolume() : device.effectsVolume());
}

void AudioSource::refreshVolume() {
  if (voice_) voice_->setVolume(heard());
}

namespace {
void refreshUnder(Object& o) {
  o.forEach<AudioSource>([](AudioSource& source) { source.refreshVolume(); });
  for (const ObjectRef& child : o.children())
    if (Object* c = child.get()) refreshUnder(*c);
}
}  // namespace

void refreshVolumes(World& world) {
  for (const ObjectRef& root : world.roots())
    if (Object* r = root.get()) refreshUnder(*r);
}

void AudioSource::describe(TypeBuilder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

}  // namespace engine
