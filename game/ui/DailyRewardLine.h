#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace Engine
{
class Text;
}

namespace Varnel
{

struct RewardGrant;

// A line on the menu saying what today's daily reward paid ("DAY 2 REWARD: + 500 COINS"),
// for a few seconds. Nothing shows on a day already rewarded. The label sits on a child
// object, so hiding it stops nothing here.
class DailyRewardLine : public Engine::Component
{
public:
    Engine::Text* label = nullptr;
    float showSeconds = 8.0f; // real seconds

    // Awake: listens before the root's start offers the reward.
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnRewardGranted(const RewardGrant& grant);

private:
    Engine::Sequence HideLater(std::uint64_t shown);

    std::uint64_t m_Shown = 0;
};

} // namespace Varnel
