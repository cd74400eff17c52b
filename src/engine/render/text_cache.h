#pragma once
// Rendered text, one white texture per (text, pixel size, weight, alignment),
// tinted at draw time with the texture's colour and alpha modulation. Entries
// not drawn for a while are dropped, so popping hit numbers do not pile up.
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace engine {

enum class TextAlign { Left, Center, Right };

// "left", "center" or "right"; false (and align unchanged) for anything else.
bool parseTextAlign(std::string_view text, TextAlign& align);

// No text is drawn smaller, in pixels: a window too small for a page's type
// (a 4:3 window showing a page laid out for 16:9) still reads.
inline constexpr int kSmallestTextPixels = 12;

struct TextStyle {
  int pixelSize = 16;
  bool bold = false;
  TextAlign align = TextAlign::Center;
};

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long long lastUsed = 0;
  };

  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache() { clear(); }

  // The texture for text in style, made on first use; nullptr for empty text.
  const Entry* get(std::string_view text, const TextStyle& style);
  // Drops entries unused for more than keepFrames calls of sweep.
  void sweep(long long keepFrames = 120);
  void clear();
  size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::string key_;
  long long frame_ = 0;
};

}  // namespace engine
