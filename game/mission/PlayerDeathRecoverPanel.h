#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class PurchaseUnit;

// The revive offer after the jet is destroyed (or the escort is lost): a countdown of
// real time, a repair paid by advert or currency, or giving up to the end-of-level panel.
class PlayerDeathRecoverPanel : public Engine::Component
{
public:
    // Authored.
    Engine::GameObject* revivePanel = nullptr;
    Engine::Image* reviveMeter = nullptr;
    Engine::GameObject* endLevelPanel = nullptr;
    Engine::Text* reviveCost = nullptr;
    float reviveSpeed = 5.0f; // seconds of countdown
    PurchaseUnit* unit = nullptr;
    float baseCost = 3.0f;
    float loadTime = 0.0f;
    bool running = false;

    // A stand-in for the scene's advertising manager (tests): true when an advert is
    // loaded; show it with the reward action and the failure action. Empty: the manager.
    inline static std::function<bool()> RewardedAdLoaded;
    inline static std::function<void(std::function<void()> rewarded, std::function<void()> failed)>
        ShowRewardedAd;

    PlayerDeathRecoverPanel() = default;
    PlayerDeathRecoverPanel(const PlayerDeathRecoverPanel& other);

    // Start: the offer follows the jet's death and the mission's loss.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void Offer();
    void ReviveWithAds();
    void ReviveWithCurrency();
    void GiveUp();

private:
    Engine::Sequence Countdown();
    void StopCountdown();
    void Revive();

    Engine::SequenceHandle m_Countdown = 0;
    Engine::EventToken m_DeathToken = 0;
    Engine::EventToken m_LoseToken = 0;
};

} // namespace Varnel
