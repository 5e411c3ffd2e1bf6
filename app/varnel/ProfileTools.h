#pragma once

#include <string>

#include "app/varnel/Options.h"

namespace VarnelApp
{

// `varnel profile show [--player NAME]`: the player's rank, lifetime counters, progress in
// each achievement family and the leaderboard standings, as one JSON document. Only
// reads the data folder. Returns the exit code (1 when there is no such player).
int ShowProfile(const Options& options);

// The document ShowProfile prints, or empty with error set.
std::string ProfileJson(const std::string& dataFolder, const std::string& player, std::string& error);

} // namespace VarnelApp
