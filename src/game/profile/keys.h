#pragma once
// Every profile key the game reads or writes, spelled once. Components use
// these names and never a literal: a typo in a key is a silent fresh value.
// Names are case-sensitive ("StoryLevel", "SurvDeath" and "Name" start with
// capitals). Absent keys read 0 or "", which every default below relies on.
#include <array>
#include <string>
#include <string_view>

#include "game/profile/resources.h"

namespace game::keys {

// Identity and start-up.
inline constexpr std::string_view kFirstStart = "firstStart";  // int, 1 once the profile exists
inline constexpr std::string_view kName = "Name";              // string, "Player 1234"

// Currencies and resources (int counts): their keys are the resource table's
// (resources.h); these name the ones the code asks for by name.
inline constexpr std::string_view kGold = resource("gold").key;
inline constexpr std::string_view kGem = resource("gem").key;
inline constexpr std::string_view kFireRune = resource("fireRune").key;
inline constexpr std::string_view kStarRune = resource("starRune").key;
inline constexpr std::string_view kSunRune = resource("sunRune").key;
inline constexpr std::string_view kLightningRune = resource("lightningRune").key;
inline constexpr std::string_view kWaterRune = resource("waterRune").key;
inline constexpr std::string_view kScrollUpgrade = resource("scrollUpgrade").key;
inline constexpr std::string_view kWood = resource("wood").key;
inline constexpr std::string_view kRock = resource("rock").key;
inline constexpr std::string_view kIron = resource("iron").key;
inline constexpr std::string_view kPowder = resource("powder").key;
inline constexpr std::string_view kLava = resource("lava").key;
inline constexpr std::string_view kDiamond = resource("diamond").key;

// Every currency and resource count, in the order the profile lists them.
inline constexpr std::array<std::string_view, kResourceTable.size()> kResources = [] {
  std::array<std::string_view, kResourceTable.size()> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = kResourceTable[i].key;
  return out;
}();

// Progress, modes and statistics.
inline constexpr std::string_view kStoryLevel = "StoryLevel";  // string, decimal level to play
inline constexpr std::string_view kMultiplayerMode = "MultiplayerMode";  // string, arena kind
inline constexpr std::string_view kGameModes = "gameModes";  // int, 1 story/survival, 2 multiplayer
inline constexpr std::string_view kShowOnline = "showOnline";
inline constexpr std::string_view kWinCoef = "winCoef";  // int, bot strength 0..15
inline constexpr std::string_view kRank = "rank";
inline constexpr std::string_view kWins = "wins";
inline constexpr std::string_view kLose = "lose";
inline constexpr std::string_view kSurvDeath = "SurvDeath";  // int, best survival kill count
inline constexpr std::string_view kBigTimer = "bigTimer";    // int, whole seconds played

// The texts "MultiplayerMode" holds; each becomes part of a scene name.
inline constexpr std::string_view kMultiplayer1v1 = "multiplayer1v1";
inline constexpr std::string_view kMultiplayer5 = "multiplayer5";
inline constexpr std::string_view kMultiplayer5nw = "multiplayer5nw";

// Weapons and the shop. Item records live under their item key (itemKey).
inline constexpr std::string_view kItems = "items";        // string, item keys joined with ';'
inline constexpr std::string_view kLastItem = "lastItem";  // int, highest item number handed out
inline constexpr std::string_view kWeapon = "weapon";      // string, item key of the equipped one
inline constexpr std::string_view kHaveNewWeap = "HaveNewWeap";
inline constexpr std::string_view kDoWeapRew = "DoWeapRew";        // int, story fights to offer
inline constexpr std::string_view kWeaponChange = "weaponChange";  // int, day of month
inline constexpr std::string_view kWeaponShop1 = "weaponShop1";
inline constexpr std::string_view kWeaponShop2 = "weaponShop2";
inline constexpr std::string_view kWeaponShop3 = "weaponShop3";
inline constexpr std::string_view kWeaponShop4 = "weaponShop4";
inline constexpr std::array<std::string_view, 4> kWeaponShopSlots = {kWeaponShop1, kWeaponShop2,
                                                                     kWeaponShop3, kWeaponShop4};

// Character, skills and skins (int).
inline constexpr std::string_view kCharLevel = "charLevel";
inline constexpr std::string_view kMaxHp = "maxHp";
inline constexpr std::string_view kStunLess = "stunLess";
inline constexpr std::string_view kSpeed = "speed";
inline constexpr std::string_view kChanceRevive = "chanceRevive";
inline constexpr std::string_view kRegenHp = "regenHp";
inline constexpr std::string_view kCritDamage = "critDamage";
inline constexpr std::string_view kLifeSteal = "lifeSteal";
inline constexpr std::string_view kBackDamage = "backDamage";
inline constexpr std::string_view kCurSkin = "curSkin";

// Rewards, timers and achievements. Day keys hold a day of month 1..31.
inline constexpr std::string_view kSpine = "spine";  // string, "yyMMddHHmmssmm"
inline constexpr std::string_view kDailyRew5 = "dailyRew5";
inline constexpr std::string_view kWeekDay4 = "weekDay4";
inline constexpr std::string_view kDayNum2 = "dayNum2";  // int, weekly calendar day 1..11
inline constexpr std::string_view kDailyWeaponChest = "daily_weapon_chest";
inline constexpr std::string_view kDailyResourceChest = "daily_resource_chest";
inline constexpr std::string_view kDailyRunesChest = "daily_runes_chest";
inline constexpr std::string_view kDailyGemChest = "daily_gem_chest";
inline constexpr std::array<std::string_view, 4> kDailyChests = {
    kDailyWeaponChest, kDailyResourceChest, kDailyRunesChest, kDailyGemChest};
inline constexpr std::string_view kInstag = "instag";

// Achievements are numbered 1 to kAchievementCount.
inline constexpr int kAchievementCount = 12;

// Key families built at run time.

// The key of a weapon item's record: the item number in decimal ("17").
inline std::string itemKey(int itemNumber) {
  return std::to_string(itemNumber);
}
// Fire-rune upgrades applied to an item: "f" + item key.
inline std::string fireUpgradeKey(std::string_view itemKey) {
  return "f" + std::string(itemKey);
}
// 1 when the skin is owned: "s" + skin number.
inline std::string skinKey(int skin) {
  return "s" + std::to_string(skin);
}
// State of one achievement: "ach1" .. "ach12".
inline std::string achievementKey(int number) {
  return "ach" + std::to_string(number);
}

}  // namespace game::keys
