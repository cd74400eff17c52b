/*
 * Keeps a map of clips by name, each made by synthesizing a recipe and uploading the samples
 * through a weakly held audio context. Code that needs the context locks it first, so the bank may
 * outlive it: add() then still records name and length with buffer 0, and the destructor has
 * nothing to delete.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/al_context.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_synth.h"

namespace engine {

SoundBank::SoundBank(AudioDevice& device) : context_(device.context()) {}

SoundBank::~SoundBank() {
  auto context = context_.lock();
  if (!context) return;
  for (const auto& [name, clip] : clips_) context->deleteBuffer(clip.buffer);
}

void SoundBank::loadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // directory_iterator promises no order; sorting fixes the load order, and with it which bad
  // recipe is reported first.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) add(file.stem().string(), loadSoundRecipe(file));
}

const SoundClip& SoundBank::add(const std::string& name, const SoundRecipe& recipe) {
  SoundClip clip{name, recipe.duration, recipe.loop, 0};
  if (auto context = context_.lock()) {
    clip.buffer = context->createBuffer(synthesize(recipe), kClipSampleRate);
    // The new buffer is made before the old one goes. insert_or_assign below then overwrites the
    // clip in place, so references to it stay valid.
    if (auto old = clips_.find(name); old != clips_.end())
      context->deleteBuffer(old->second.buffer);
  }
  return clips_.insert_or_assign(name, std::move(clip)).first->second;
}

const SoundClip* SoundBank::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

const SoundClip& SoundBank::get(std::string_view name) const {
  if (const SoundClip* clip = find(name)) return *clip;
  throw std::out_of_range("sound: no clip named \"" + std::string(name) + "\"");
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace engine
