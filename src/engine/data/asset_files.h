#pragma once
// The data files under one asset folder, each read and parsed once and kept:
// validating a scene and then building it read the same documents.
#include <filesystem>
#include <map>
#include <string>

#include "engine/data/json_file.h"

namespace engine {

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

 private:
  std::filesystem::path root_;
  std::string rootName_;
  std::map<std::string, JsonFile, std::less<>> files_;
};

}  // namespace engine
