#pragma once
// The texts a player reads, in the language of the run: every text label and
// interface text is drawn (and measured) through translate(). A text is
// looked up whole, else with its numbers taken out ("Kill 25 in survival"
// as "Kill {} in survival"), and the numbers put back into the translation
// in their order. A text the catalogue lacks is drawn as it is.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Translations {
 public:
  // The run's catalogue (one language at a time, like the fonts).
  static Translations& shared();

  // Source text -> translation; empty: the source language.
  void use(std::map<std::string, std::string> catalogue);
  bool empty() const { return catalogue_.empty(); }

  std::string translate(const std::string& text) const;
  // Whether translate() finds the text, whole or by its pattern.
  bool has(const std::string& text) const;

  // The text with every number (digits, with a decimal part) as "{}", and
  // the numbers taken out in order.
  static std::string pattern(const std::string& text, std::vector<std::string>* numbers = nullptr);

 private:
  std::map<std::string, std::string> catalogue_;
  mutable std::unordered_map<std::string, std::string> drawn_;  // texts already looked up
};

}  // namespace engine
