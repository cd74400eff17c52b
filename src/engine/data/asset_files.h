#pragma once
// The data files under one asset folder, each read and parsed once and kept:
// validating a scene and then building it read the same documents.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/json/json_file.h"

namespace engine {

// Whether an art id or a sound name is one the game holds. The loader asks
// of every one a scene or template names, so a wrong one is refused at load
// with its place; a check left empty lets every name through.
struct AssetIds {
  std::function<bool(std::string_view)> art;
  std::function<bool(std::string_view)> sound;
};

class AssetFiles {
 public:
  explicit AssetFiles(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // relative is a path below the root, e.g. "scenes/sandbox.json"; the caller
  // has checked it with isPlainRelativePath.
  const JsonFile& read(const std::string& relative);
  // How a file is named in messages: the root folder's name, then the path,
  // e.g. "assets/scenes/sandbox.json".
  std::string display(const std::string& relative) const;

  void setIds(AssetIds ids) { ids_ = std::move(ids); }
  const AssetIds& ids() const { return ids_; }

 private:
  AssetIds ids_;
  std::filesystem::path root_;
  std::string rootName_;
  std::map<std::string, JsonFile, std::less<>> files_;
};

}  // namespace engine
