/*
 * Builds the advertising parts of a scene and connects them to the advert catalogue. BuildAdverts
 * copies the ids from the catalogue into the manager and the two loaders, then builds a hidden
 * full-screen card that gets the running ads service. Reward rows and the interstitial hook go
 * back to the same catalogue for their reward or runner. Widgets are made first, a game component
 * then receives pointers to them in its configure step, and the click handler comes last because
 * it captures that component.
 */
#include "content/scenes/AdvertBuild.h"

#include "content/AdvertCatalogue.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRewardButton.h"
#include "game/ads/AdRewardLibrary.h"
#include "game/ads/AdvertCard.h"
#include "game/ads/GoogleAdmobAdsManager.h"
#include "game/ads/IntersitialAdsManager.h"
#include "game/ads/InterstitialVideoAd.h"
#include "game/ads/RewardedVideoAd.h"
#include "game/ads/ShowInterstitialAdsButton.h"
#include "platform/ads/LocalAds.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};
const vec2 Top{0.5f, 1.0f};
const Engine::Color Sponsor{1.0f, 0.6f, 0.9f};

void BuildCard(Platform::LocalAds& ads)
{
    // Above every screen, the loading screen included.
    Engine::GameObject* canvas = Ui::Canvas("Advert Canvas", 1000);
    // The holder has no visible fill and stays active; the nearly black panel inside it is the
    // part that is shown and hidden.
    Engine::GameObject* holder = Ui::Panel(*canvas, "Advert", Engine::Color::Clear());
    Engine::GameObject* panel = Ui::Panel(*holder, "Advert Panel", {0.01f, 0.01f, 0.02f, 1.0f});
    Engine::Text* kind = Ui::Label(*panel, "Advert Kind", Top, {400, 50}, {-130, -60}, "ADVERT", 28.0f);
    kind->color = Sponsor;
    kind->alignment = Engine::TextAlignment::MiddleLeft;
    // The "video": a lit frame with the advertiser's line across it.
    Engine::Image* screen =
        Ui::Box(*panel, "Advert Video", Centre, {680, 460}, {0, 90}, Engine::Color(0.10f, 0.16f, 0.32f));
    screen->cornerRadius = 18.0f;
    // A corner radius of 110 is half the 220 side, which rounds the square into a full circle.
    Ui::Box(screen->GetGameObject(), "Advert Sun", Centre, {220, 220}, {170, 70},
            Engine::Color(1.0f, 0.78f, 0.3f))
        ->cornerRadius = 110.0f;
    // The strip is 140 high and centred 160 below the middle, so it ends 230 below it, on the
    // lower edge of the 460 high frame.
    Ui::Box(screen->GetGameObject(), "Advert Hills", Centre, {680, 140}, {0, -160},
            Engine::Color(0.2f, 0.5f, 0.35f));
    Engine::Text* advertiser = Ui::Label(*panel, "Advertiser", Centre, {640, 160}, {0, -250}, "", 40.0f);
    Engine::Text* countdown = Ui::Label(*panel, "Advert Countdown", Centre, {640, 70}, {0, -380}, "", 44.0f);
    Ui::Box(*panel, "Advert Meter Back", Centre, {600, 16}, {0, -450}, Engine::Color(0.15f, 0.15f, 0.2f));
    // Same size and place as the bar behind it, so the dark back shows just where the meter has
    // shrunk.
    Engine::Image* meter = Ui::Box(*panel, "Advert Meter", Centre, {600, 16}, {0, -450}, Sponsor);
    Engine::Button* close = Ui::MakeButton(*panel, "Advert Close", {1.0f, 1.0f}, {360, 80}, {-24, -40}, "");
    Engine::Text* closeText = close->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    // Hidden until an advert runs. The card component goes on the holder, not on this panel, so
    // hiding the panel does not deactivate the component that has to show it again.
    panel->SetActive(false);
    Ads::AdvertCard& card = holder->AddConfigured<Ads::AdvertCard>(
        [&](Ads::AdvertCard& c)
        {
            // The card keeps a plain pointer, so the ads service has to outlive it.
            c.ads = &ads;
            c.panel = panel;
            c.kind = kind;
            c.advertiser = advertiser;
            c.countdown = countdown;
            c.meter = meter;
            c.closeButton = close;
            c.closeText = closeText;
        });
    close->onClick.Add([&card] { card.HandleOnClose(); });
}
} // namespace

void BuildAdverts()
{
    // Both catalogue objects are held by reference; the ids are read from the library while the
    // configure steps below run.
    Platform::LocalAds& ads = AdvertCatalogue::RunAds();
    const Ads::AdRewardLibrary& library = AdvertCatalogue::Instance();
    Engine::GameObject* object = Engine::GameObject::Create("Ads Manager");
    // The manager first: it initialises the SDK before the loaders ask for ads.
    object->AddConfigured<Ads::GoogleAdmobAdsManager>([&](Ads::GoogleAdmobAdsManager& manager)
                                                      { manager.applicationId = library.applicationId; });
    object->AddConfigured<Ads::RewardedVideoAd>([&](Ads::RewardedVideoAd& ad)
                                                { ad.adUnitId = library.rewardedAdUnitId; });
    object->AddConfigured<Ads::InterstitialVideoAd>([&](Ads::InterstitialVideoAd& ad)
                                                    { ad.adUnitId = library.interstitialAdUnitId; });
    BuildCard(ads);
}

void BuildAdRewardRow(Engine::GameObject& parent, const std::string& id, float y)
{
    // The row keeps this pointer for its button, so the catalogue's entry must stay in place as
    // long as the row exists.
    Ads::AdReward* reward = AdvertCatalogue::Instance().Find(id);
    if (!reward)
    {
        return;
    }
    // Each row is 110 high around y, so rows stacked by a caller need y values more than 110 apart
    // to leave a gap.
    Engine::Image* row = Ui::Box(parent, "Ad Reward " + id, Centre, {660, 110}, {0, y},
                                 Engine::Color(0.12f, 0.06f, 0.16f, 0.92f));
    row->cornerRadius = 14.0f;
    Engine::Text* title = Ui::Label(row->GetGameObject(), "Title", {0.0f, 0.5f}, {360, 50}, {40, 0}, "", 30.0f);
    title->alignment = Engine::TextAlignment::MiddleLeft;
    title->color = Sponsor;
    title->SetText(reward->title);
    Engine::Button* watch =
        Ui::MakeButton(row->GetGameObject(), "Watch", {1.0f, 0.5f}, {230, 80}, {-24, 0}, "WATCH AD");
    // MakeButton returns the button, not its caption, so the text is looked up among its children
    // for the component to change later.
    Engine::Text* label = watch->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    Ads::AdRewardButton& button = watch->GetGameObject().AddConfigured<Ads::AdRewardButton>(
        [&](Ads::AdRewardButton& b)
        {
            b.reward = reward;
            b.button = watch;
            b.label = label;
        });
    watch->onClick.Add([&button] { button.HandleOnClick(); });
}

void OfferInterstitialOn(Engine::Button& button)
{
    // The component sits on the button's own object, so both go away together and the reference
    // captured by the handler below stays good.
    Ads::ShowInterstitialAdsButton& offer =
        button.GetGameObject().AddConfigured<Ads::ShowInterstitialAdsButton>(
            [](Ads::ShowInterstitialAdsButton& b) { b.adsManager = &AdvertCatalogue::RunInterstitials(); });
    button.onClick.Add([&offer] { offer.HandleOnClick(); });
}

} // namespace Varnel::Content
