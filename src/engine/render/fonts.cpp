/*
 * Opens fonts on demand, caches them by size and weight, and measures text with them. The files
 * must be set before the first call to font, directly or through measure.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

FontLibrary& FontLibrary::shared() {
  // Built on the first call, which is when TTF_Init runs.
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still initialised.
  closeAll();
  TTF_Quit();
}

void FontLibrary::closeAll() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
  open_.clear();
}

void FontLibrary::setFiles(std::string regular, std::string bold) {
  // The cache key holds no file name, so fonts from the old files would otherwise still be served.
  closeAll();
  regular_ = std::move(regular);
  bold_ = std::move(bold);
}

void FontLibrary::useFolder(const std::filesystem::path& folder) {
  setFiles((folder / "DejaVuSans.ttf").string(), (folder / "DejaVuSans-Bold.ttf").string());
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
  // Clamped before the key is made, so sizes 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, 2, 512);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string& file = bold ? bold_ : regular_;
  if (file.empty()) throw std::runtime_error("no font: the game's fonts folder was never set");
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) throw std::runtime_error("cannot open the font " + file + ": " + TTF_GetError());
  // The library keeps ownership; callers' pointers die at the next closeAll.
  open_.emplace(key, f);
  return f;
}

Vec2 FontLibrary::measure(std::string_view text, int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  int lines = 0, widest = 0;
  size_t start = 0;
  // With <=, the empty line after a final newline counts: "a\n" is two lines high.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    start = end + 1;
  }
  return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(f))};
}

Vec2 textExtent(std::string_view text, float size, bool bold) {
  constexpr int kMeasureSize = 100;  // pixels
  if (text.empty()) return {};
  const Vec2 px = FontLibrary::shared().measure(text, kMeasureSize, bold);
  // Scales from the fixed measuring size: 250 pixels wide there becomes 80 at size 32.
  return px * (size / kMeasureSize);
}

}  // namespace engine
