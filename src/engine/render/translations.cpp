/*
 * Turns source texts into the run's language through one shared catalogue. translate() tries the
 * text whole, then its pattern() with the numbers put back, and remembers the outcome in drawn_,
 * which use() empties because its entries belong to the old catalogue.
 */
#include "engine/render/translations.h"

#include <cctype>

namespace engine {

namespace {
bool digit(char c) {
  // isdigit is undefined for most negative values, which bytes of UTF-8 text can be where char is
  // signed.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

Translations& Translations::shared() {
  static Translations translations;
  return translations;
}

void Translations::use(std::map<std::string, std::string> catalogue) {
  catalogue_ = std::move(catalogue);
  drawn_.clear();
}

std::string Translations::pattern(const std::string& text, std::vector<std::string>* numbers) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (!digit(text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && digit(text[end])) ++end;
    // A point joins the number only with a digit after it: "1.2.3" gives "{}.{}" with 1.2 and 3.
    if (end + 1 < text.size() && text[end] == '.' && digit(text[end + 1]))
      for (++end; end < text.size() && digit(text[end]);) ++end;
    if (numbers) numbers->push_back(text.substr(i, end - i));
    out += "{}";
    i = end;
  }
  return out;
}

bool Translations::has(const std::string& text) const {
  return catalogue_.count(text) != 0 || catalogue_.count(pattern(text)) != 0;
}

std::string Translations::translate(const std::string& text) const {
  if (catalogue_.empty() || text.empty()) return text;
  if (auto it = drawn_.find(text); it != drawn_.end()) return it->second;
  std::string shown = text;
  if (auto it = catalogue_.find(text); it != catalogue_.end()) {
    shown = it->second;
  } else {
    std::vector<std::string> numbers;
    if (auto p = catalogue_.find(pattern(text, &numbers)); p != catalogue_.end()) {
      shown.clear();
      size_t next = 0;
      const std::string& form = p->second;
      for (size_t i = 0; i < form.size(); ++i) {
        // Once the numbers run out, a further {} is shown as it stands.
        if (form.compare(i, 2, "{}") == 0 && next < numbers.size()) {
          shown += numbers[next++];
          ++i;
        } else {
          shown += form[i];
        }
      }
    }
  }
  // Texts that count (a timer, gold) change every frame: keep only a bounded few.
  if (drawn_.size() > 4096) drawn_.clear();
  // Misses are stored too, sparing the next call the pattern search.
  drawn_.emplace(text, shown);
  return shown;
}

}  // namespace engine
