#pragma once
// Where scenes come from: the build's fixed list of scenes (the data module
// reads them from assets/scenes). The world never turns a name into a path.
#include <string>

namespace engine {

class World;

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool contains(const std::string& name) const = 0;
  // Checks that the scene loads completely; on failure error says why.
  virtual bool validate(const std::string& name, std::string& error) = 0;
  // Builds the scene's objects into world; only called after validate passed.
  virtual void build(World& world, const std::string& name) = 0;
};

}  // namespace engine
