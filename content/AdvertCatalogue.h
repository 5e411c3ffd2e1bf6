#pragma once

#include <filesystem>
#include <string>

namespace Platform
{
class LocalAds;
}

namespace Varnel
{
class InventoryLibrary;
namespace Ads
{
class AdRewardLibrary;
class IntersitialAdsManager;
} // namespace Ads
} // namespace Varnel

namespace Varnel::Content
{

// The advertising of adverts.json: identifiers, the interstitial counter and the rewards,
// plus the run's local advertising SDK and interstitial manager built from them.
class AdvertCatalogue
{
public:
    // The library of content/adverts.json, read on first use (empty, logged, when unreadable).
    static const Ads::AdRewardLibrary& Instance();
    // Reads an adverts file whose boosters and currencies name items of `items`; false, with
    // a log line naming the file and the field, when it is not one.
    static bool Load(const std::filesystem::path& file, const InventoryLibrary& items,
                     Ads::AdRewardLibrary& library);

    // The run's advertising SDK stand-in, set as the ads manager's service (made on first use).
    static Platform::LocalAds& RunAds();
    // The run's interstitial manager, counting from the authored start.
    static Ads::IntersitialAdsManager& RunInterstitials();

    // Command line: faults for the run's adverts (see Platform::ParseAdFaults), and a debug
    // advert of that kind ("rewarded", "interstitial") put on screen as soon as one has loaded.
    static bool ApplyFaults(const std::string& text, std::string& error);
    static void ShowWhenLoaded(const std::string& kind);
};

} // namespace Varnel::Content
