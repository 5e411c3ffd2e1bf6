/*
 * Turns the adverts file into a reward library and builds the run's advert service and
 * interstitial manager from it. Load collects everything in a scratch library, with ReadReward
 * making each reward, and hands it over only once the whole file has passed. Instance loads once,
 * on first use, and the two Run methods are set up from its result. The timings travel separately,
 * through g_Timing, which is why RunAds calls Instance before it copies them.
 */
#include "content/AdvertCatalogue.h"

#include <memory>
#include <string>

#include "content/ItemCatalogue.h"
#include "content/course/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "game/ads/AdRewardLibrary.h"
#include "game/ads/BoosterRewardedVideoAdRewardable.h"
#include "game/ads/CurrencyRewardedVideoAdRewardable.h"
#include "game/ads/GoogleAdmobAdsManager.h"
#include "game/ads/IntersitialAdsManager.h"
#include "game/ads/ReviveRewardedVideoAdRewardable.h"
#include "platform/ads/AdFaultsText.h"
#include "platform/ads/LocalAds.h"

namespace Varnel::Content
{

namespace
{
using Json = ContentReader::Json;

// Makes one reward, or returns null, on which Load gives up. `at` is the entry's path and prefixes
// the field in messages, as in "rewards[2].booster". A currency entry adds its pack to `library`
// before the id is checked, so a rejected entry can leave a pack behind; Load passes its scratch
// library for that reason.
std::unique_ptr<Ads::AdReward> ReadReward(ContentReader& reader, const Json& entry, const std::string& at,
                                          const InventoryLibrary& items, Ads::AdRewardLibrary& library)
{
    std::string kind;
    if (!reader.Get(entry, at, "kind", kind))
    {
        return nullptr;
    }
    std::unique_ptr<Ads::AdReward> reward;
    if (kind == "booster")
    {
        std::string id;
        if (!reader.Get(entry, at, "booster", id))
        {
            return nullptr;
        }
        Booster* booster = items.FindBooster(id);
        if (!booster)
        {
            reader.Fail(at + ".booster", "no booster '" + id + "' in items.json");
            return nullptr;
        }
        auto boosterReward = std::make_unique<Ads::BoosterRewardedVideoAdRewardable>();
        // The reward refers to the booster found in `items` and makes no copy, so `items` has to
        // outlive it.
        boosterReward->booster = booster;
        reward = std::move(boosterReward);
    }
    else if (kind == "currency")
    {
        std::string currency;
        int amount = 0;
        if (!reader.Get(entry, at, "currency", currency) || !reader.Get(entry, at, "amount", amount))
        {
            return nullptr;
        }
        PurchaseUnit* unit = items.DepositUnitNamed(currency);
        if (!unit)
        {
            reader.Fail(at + ".currency", "'" + currency + "' is not Coins or Gems");
            return nullptr;
        }
        if (amount <= 0)
        {
            reader.Fail(at + ".amount", "must be above 0");
            return nullptr;
        }
        auto pack = std::make_unique<CurrencyPurchasePack>();
        // The pack is priced in the advert unit, while the unit named by the entry is what it pays
        // out.
        pack->m_Unit = items.UnitOf(PurchaseUnit::Type::Ad);
        pack->m_DesiredCurrencyUnit = unit;
        pack->m_Amount = amount;
        auto currencyReward = std::make_unique<Ads::CurrencyRewardedVideoAdRewardable>();
        // The reward takes a plain pointer and the library keeps the pack. Moving the owning
        // pointer leaves the pack at the same address, so the reward's pointer stays valid while
        // the list grows.
        currencyReward->pack = pack.get();
        library.packs.push_back(std::move(pack));
        reward = std::move(currencyReward);
    }
    else if (kind == "revive")
    {
        reward = std::make_unique<Ads::ReviveRewardedVideoAdRewardable>();
    }
    else
    {
        reader.Fail(at + ".kind", "'" + kind + "' is not booster, currency or revive");
        return nullptr;
    }
    // The results of these two reads are not tested one by one; the Failed check below covers
    // both.
    reader.Get(entry, at, "id", reward->id);
    reader.Optional(entry, at, "title", reward->title);
    if (reader.Failed())
    {
        return nullptr;
    }
    // An id that is present but empty passes the read, yet Load needs it to tell rewards apart.
    if (reward->id.empty())
    {
        reader.Fail(at + ".id", "must not be empty");
        return nullptr;
    }
    reward->SetName(reward->id);
    return reward;
}

// The timings of the local SDK's adverts, when the file gives them.
Platform::AdTiming g_Timing;
} // namespace

// All or nothing: each return of false comes before the first write to `library` or g_Timing, so a
// rejected file leaves both as they were.
bool AdvertCatalogue::Load(const std::filesystem::path& file, const InventoryLibrary& items,
                           Ads::AdRewardLibrary& library)
{
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    Ads::AdRewardLibrary loaded;
    reader.Get(root, "", "applicationId", loaded.applicationId);
    reader.Get(root, "", "interstitialAdUnitId", loaded.interstitialAdUnitId);
    reader.Get(root, "", "rewardedAdUnitId", loaded.rewardedAdUnitId);
    reader.Optional(root, "", "noAdsCount", loaded.noAdsCount);
    reader.Optional(root, "", "maxInterstitialsPerRun", loaded.maxInterstitialsPerRun);
    // Without a "timing" section this default-constructed value is what reaches g_Timing.
    Platform::AdTiming timing;
    if (root.contains("timing"))
    {
        const Json& times = root.at("timing");
        reader.Optional(times, "timing", "interstitialSeconds", timing.interstitialSeconds);
        reader.Optional(times, "timing", "interstitialSkipAfter", timing.interstitialSkipAfter);
        reader.Optional(times, "timing", "rewardedSeconds", timing.rewardedSeconds);
        reader.Optional(times, "timing", "rewardedSkipAfter", timing.rewardedSkipAfter);
        // Zero and negative lengths are both refused. Failed is tested first, so an earlier read
        // error does not get a second message on top.
        if (!reader.Failed() && (timing.interstitialSeconds <= 0.0 || timing.rewardedSeconds <= 0.0))
        {
            reader.Fail("timing", "an advert must last more than 0 seconds");
        }
    }
    const Json* rewards = nullptr;
    // Catches a failure of any read above in one place, before the rewards are touched.
    if (reader.Failed() || !reader.GetArray(root, "", "rewards", rewards))
    {
        return false;
    }
    for (std::size_t i = 0; i < rewards->size(); ++i)
    {
        const std::string at = "rewards[" + std::to_string(i) + "]";
        std::unique_ptr<Ads::AdReward> reward = ReadReward(reader, (*rewards)[i], at, items, loaded);
        if (!reward)
        {
            return false;
        }
        // Compares with the entries already accepted, so the later one is reported: if entries 0
        // and 3 share an id, the message names rewards[3].id.
        if (loaded.Find(reward->id))
        {
            reader.Fail(at + ".id", "'" + reward->id + "' is used twice");
            return false;
        }
        loaded.rewards.push_back(std::move(reward));
    }
    // The fields are moved one at a time instead of assigning the whole library, so the name that
    // Instance gave it stays.
    library.applicationId = std::move(loaded.applicationId);
    library.interstitialAdUnitId = std::move(loaded.interstitialAdUnitId);
    library.rewardedAdUnitId = std::move(loaded.rewardedAdUnitId);
    library.noAdsCount = loaded.noAdsCount;
    library.maxInterstitialsPerRun = loaded.maxInterstitialsPerRun;
    library.rewards = std::move(loaded.rewards);
    // Packs must move along with the rewards, because currency rewards point into them. The old
    // rewards are replaced first, before the packs they point to.
    library.packs = std::move(loaded.packs);
    g_Timing = timing;
    return true;
}

const Ads::AdRewardLibrary& AdvertCatalogue::Instance()
{
    static Ads::AdRewardLibrary library;
    static bool read = false;
    if (!read)
    {
        // Set before loading, so a file that fails is not read again; callers then keep getting
        // the library without its contents.
        read = true;
        library.SetName("Ad Rewards");
        Load(Engine::Paths::ContentFolder() / "adverts.json", ItemCatalogue::Instance(), library);
    }
    return library;
}

Platform::LocalAds& AdvertCatalogue::RunAds()
{
    static Platform::LocalAds ads;
    static bool made = false;
    if (!made)
    {
        made = true;
        // Called for its side effect: the first call runs Load, which fills g_Timing for the next
        // line.
        Instance();
        ads.Timing() = g_Timing;
        // The service is a static, so the pointer handed over here stays valid after this call
        // returns.
        Ads::GoogleAdmobAdsManager::SetService(&ads);
        // A reset drops the completions the adverts wait for; they start afresh with it.
        Engine::Runtime::AddResetStep([] { RunAds().Reset(); });
    }
    return ads;
}

Ads::IntersitialAdsManager& AdvertCatalogue::RunInterstitials()
{
    static Ads::IntersitialAdsManager manager;
    static bool made = false;
    if (!made)
    {
        made = true;
        manager.SetName("Intersitial Ads Manager");
        // Both limits are copied once, when the manager is first asked for; later calls return it
        // with whatever state it has by then.
        manager.noAdsCount = Instance().noAdsCount;
        manager.maxPerRun = Instance().maxInterstitialsPerRun;
    }
    return manager;
}

// Parses straight into the fault settings of the run's service, creating that service first if
// nothing has used it yet.
bool AdvertCatalogue::ApplyFaults(const std::string& text, std::string& error)
{
    return Platform::ParseAdFaults(text, RunAds().Faults(), error);
}

// Any kind other than "rewarded" is treated as an interstitial.
void AdvertCatalogue::ShowWhenLoaded(const std::string& kind)
{
    const bool rewarded = kind == "rewarded";
    const Platform::AdFormat format =
        rewarded ? Platform::AdFormat::Rewarded : Platform::AdFormat::Interstitial;
    const std::string unit = rewarded ? Instance().rewardedAdUnitId : Instance().interstitialAdUnitId;
    Platform::LocalAds& ads = RunAds();
    if (ads.IsLoaded(format, unit))
    {
        ads.Show(format, unit, {});
        return;
    }
    // Not loaded yet, so it posts itself to try again later instead of blocking, and repeats until
    // the advert is there. `kind` is captured by copy because the caller's string may be gone by
    // then.
    Engine::MainThreadDispatcher::Instance().Post([kind] { ShowWhenLoaded(kind); }, 0.25);
}

} // namespace Varnel::Content
