#pragma once

#include <string>

namespace Platform
{

enum class AdFormat
{
    Interstitial,
    Rewarded
};

// How a show ended.
enum class AdOutcome
{
    Watched,  // played to the end: a rewarded ad earns its reward
    Skipped,  // closed by the player before the end
    Failed,   // the ad could not play
    NotLoaded // nothing was loaded for the unit
};

struct AdResult
{
    AdOutcome outcome = AdOutcome::NotLoaded;
    std::string message; // why it failed, for the log
};

// The ad on screen, as the full-screen card shows it.
struct AdShowing
{
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string advertiser; // the advertiser's line on the card
    double startedAt = 0.0; // dispatcher real time
    double duration = 0.0;  // real seconds until it counts as watched
    double skipAfter = 0.0; // real seconds before the close control works
};

} // namespace Platform
