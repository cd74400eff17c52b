/*
 * Renders text once per distinct key and hands out the stored texture until it goes unused for
 * long enough. get() stamps an entry with the current frame number, and sweep() advances that
 * number and removes entries whose stamp is too old. Calling sweep() once a frame is what makes
 * the ages count frames.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/fonts.h"

namespace engine {

bool parseTextAlign(std::string_view text, TextAlign& align) {
  if (text == "left")
    align = TextAlign::Left;
  else if (text == "center")
    align = TextAlign::Center;
  else if (text == "right")
    align = TextAlign::Right;
  else
    return false;
  return true;
}

const TextCache::Entry* TextCache::get(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  key_.assign(text);
  // The separator keeps text and size apart: without it "a1" at size 6 and "a" at size 16 would
  // both start "a16".
  key_ += '\x1f';
  key_ += std::to_string(style.pixelSize);
  key_ += style.bold ? 'b' : 'r';
  key_ += static_cast<char>('0' + static_cast<int>(style.align));
  auto it = entries_.find(key_);
  if (it == entries_.end()) {
    TTF_Font* font = FontLibrary::shared().font(style.pixelSize, style.bold);
    // Alignment is a setting of the font object, which other styles may share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    std::string line(text);
    // Wrap length 0 breaks lines at '\n' only.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), {255, 255, 255, 255}, 0);
    Entry entry;
    if (surface) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed rendering is stored too, with a null texture, so it is not tried again on every
    // frame.
    it = entries_.emplace(key_, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void TextCache::sweep(long long keepFrames) {
  ++frame_;
  // Entries are examined on every 30th call: one last used at frame 5 with keepFrames 120 survives
  // frame 120 and goes at frame 150.
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

}  // namespace engine
