/*
 * Turns one fight's record and the holdings around its menu visit into a line of comma-separated
 * text. The header and the row are built separately, so a column added, moved or removed in one
 * must change in the other at the same place. Enemy values and purchase names are folded into
 * single cells by two small helpers.
 */
#include "campaign/csv_log.h"

#include <algorithm>
#include <map>

namespace campaign {

namespace {
std::string number(double value) {
  // Six significant digits hide the noise of a float widened to double: 0.1f prints as 0.1, while
  // 1234567 prints as 1.23457e+06.
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

template <class Get>
std::string joined(const std::vector<EnemySeen>& enemies, Get get) {
  std::string cell;
  for (const EnemySeen& e : enemies) cell += (cell.empty() ? "" : ";") + number(get(e));
  return cell;
}

// "skill x3;craft-rune x2;skin-4" in the order first bought.
std::string counted(const std::vector<std::string>& names) {
  // A vector searched in turn keeps the order of first purchase, which a map would sort away:
  // skill, craft-rune, skill gives "skill x2;craft-rune".
  std::vector<std::pair<std::string, int>> counts;
  for (const std::string& name : names) {
    auto it = std::find_if(counts.begin(), counts.end(), [&](auto& c) { return c.first == name; });
    if (it == counts.end())
      counts.push_back({name, 1});
    else
      ++it->second;
  }
  std::string cell;
  for (const auto& [name, n] : counts)
    cell += (cell.empty() ? "" : ";") + name + (n > 1 ? " x" + std::to_string(n) : "");
  return cell;
}
}  // namespace

void writeCsvHeader(std::FILE* out) {
  std::string line =
      "seed,fight,kind,story_fight,level,day,scene,seconds,result,kills,stuck,astray,parked,"
      "enemies,enemy_difficulty,enemy_hp,enemy_damage,outfit_hp,outfit_damage,"
      "hero_hp,hero_weapon,hero_damage";
  for (const char* when : {"before", "after"})
    for (std::string_view key : game::keys::kResources) line += "," + std::string(key) + "_" + when;
  line += ",bought,fight_gave\n";
  std::fputs(line.c_str(), out);
}

void writeCsvRow(std::FILE* out, const CsvRow& row) {
  // The record pointer must be set, as it is read without a check.
  const FightRecord& r = *row.record;
  const EnemySeen* outfit = nullptr;
  // With several outfitted enemies the last one fills the outfit columns; with none both cells
  // stay empty.
  for (const EnemySeen& e : r.enemies)
    if (e.outfitted) outfit = &e;
  std::string line =
      std::to_string(row.seed) + "," + std::to_string(row.fight) + "," + row.kind + "," +
      std::to_string(row.storyFight) + "," + std::to_string(row.level) + "," +
      std::to_string(row.day) + "," + r.scene + "," + number(r.seconds) + "," + r.result + "," +
      std::to_string(r.kills) + "," + std::to_string(r.stuck) + "," + std::to_string(r.astray) +
      "," + std::to_string(r.parked) + "," + std::to_string(r.enemies.size()) + "," +
      joined(r.enemies, [](const EnemySeen& e) { return e.difficulty; }) + "," +
      joined(r.enemies, [](const EnemySeen& e) { return e.fullHp; }) + "," +
      joined(r.enemies, [](const EnemySeen& e) { return e.damage; }) + "," +
      (outfit ? number(outfit->fullHp) : "") + "," + (outfit ? number(outfit->damage) : "") + "," +
      number(r.heroFullHp) + "," + std::to_string(r.heroWeapon) + "," + number(r.heroDamage);
  // Same nesting as in the header: all amounts before, then all after.
  for (const Held* held : {&row.before, &row.after})
    for (int amount : *held) line += "," + std::to_string(amount);
  line += "," + counted(row.bought) + "," + counted(r.taken) + "\n";
  std::fputs(line.c_str(), out);
  // Flushed per row, so finished fights are in the file even if the run stops early.
  std::fflush(out);
}

}  // namespace campaign
