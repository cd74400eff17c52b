#pragma once
// The game's one typeface (DejaVu Sans, regular and bold, shipped in
// assets/fonts), opened once per pixel size and shared by every renderer,
// plus text measuring for layout.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static FontLibrary& shared();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The font files (none at first). Open fonts are closed so the next use
  // reopens from the new files.
  void setFiles(std::string regular, std::string bold);
  // The DejaVu files of a fonts folder such as assets/fonts.
  void useFolder(const std::filesystem::path& folder);
  // The font at a size in pixels (clamped to 2..512). No or a missing font
  // file is a broken installation: std::runtime_error.
  TTF_Font* font(int pixelSize, bool bold);
  // Width and height in pixels of text set at pixelSize; lines break at '\n'.
  Vec2 measure(std::string_view text, int pixelSize, bool bold);

 private:
  FontLibrary();
  void closeAll();
  std::string regular_;
  std::string bold_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

// Width and height of text whose type is `size` high, in the same units as
// size (world units for labels, reference pixels for the canvas). Measured at
// a large pixel size and scaled, so hinting does not skew the proportions; an
// empty text is 0 high.
Vec2 textExtent(std::string_view text, float size, bool bold);

}  // namespace engine
