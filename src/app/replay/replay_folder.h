#pragma once
// The folder of the last fights beside the profile ("replays"), newest kept:
// files are named by the date the fight began, so their names sort by age.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace app {

constexpr size_t kKeptReplays = 20;

std::filesystem::path replayFolderFor(const std::filesystem::path& profile);
// "20270103-213005-3.tfr", with "-2", "-3" ... when that name is taken.
std::filesystem::path newReplayPath(const std::filesystem::path& folder,
                                    const engine::LocalTime& when, const std::string& scene);
// Removes the oldest replays of the folder past the newest keep.
void pruneReplays(const std::filesystem::path& folder, size_t keep = kKeptReplays);
// The folder's replays, newest first.
std::vector<std::filesystem::path> listReplays(const std::filesystem::path& folder);
// The folder's replays this version can play, newest first, for the player page.
std::vector<engine::Platform::KeptFight> keptFights(const std::filesystem::path& folder);

}  // namespace app
