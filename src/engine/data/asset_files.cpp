/*
 * Turns a path below one asset folder into a parsed document, loading it on the first request
 * only.
 */
#include "engine/data/asset_files.h"

namespace engine {

AssetFiles::AssetFiles(std::filesystem::path root) : root_(std::move(root)) {
  std::filesystem::path normal = root_.lexically_normal();
  // A root such as "game/assets/" ends in an empty part; its parent path gives "assets".
  if (!normal.has_filename()) normal = normal.parent_path();
  rootName_ = normal.filename().string();
}

const JsonFile& AssetFiles::read(const std::string& relative) {
  auto it = files_.find(relative);
  // A missing or faulty file is kept too, so it is not tried again.
  if (it == files_.end())
    it = files_.emplace(relative, readJsonFile(root_ / relative, display(relative))).first;
  return it->second;
}

std::string AssetFiles::display(const std::string& relative) const {
  return rootName_.empty() ? relative : rootName_ + "/" + relative;
}

}  // namespace engine
