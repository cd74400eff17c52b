#pragma once
// Test-only pieces: an asset folder in a temp directory (named "assets", so
// messages read as they do for the build's own files) and component types
// with one field of every kind.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace datatest {

class TempAssets {
 public:
  TempAssets();
  ~TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // Writes text to root()/relative, making folders as needed.
  void write(const std::string& relative, const std::string& text) const;
  void write(const std::map<std::string, std::string>& files) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path base_;
  std::filesystem::path root_;
};

struct Gear : engine::Component {
  float speed = 0;
  int lives = 0;
  bool armed = false;
  std::string label;
  engine::Vec2 aim;
  engine::Vec3 offset;
  engine::Color tint;
  engine::ObjectRef target;
  engine::ObjectRef spawn;
  engine::ArtId sprite;
  engine::SoundId hit;
  std::vector<float> steps;
  std::vector<int> counts;
  std::vector<std::string> words;
  std::vector<engine::ObjectRef> links;
  std::vector<engine::ArtId> frames;
  int pokes = 0;
  static inline int awakes = 0;

  void awake() override { ++awakes; }
  void poke(int times) { pokes += times; }
};

struct Marker : engine::Component {
  int value = 0;
};

// Registers Gear and Marker (idempotent).
void registerTestTypes();

}  // namespace datatest
