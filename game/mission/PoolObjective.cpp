/*
 * Tracks the lowest fraction one of the player's pools has reached and reports failure below the
 * target. A subclass picks the pool event and the sentence; each event goes through UpdateHealth
 * to SetLowest.
 */
#include "game/mission/PoolObjective.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

namespace Varnel::ObjectiveSystem
{

namespace
{
// Rounds halves to even in the default rounding mode: 0.125 shows 12%, 0.375 shows 38%.
std::string Percent(float fraction)
{
    return fmt::format("{0}%", static_cast<int>(std::nearbyint(fraction * 100.0f)));
}
} // namespace

void PoolObjective::Initialize()
{
    Player* player = Player::Instance();
    if (PlayerHealth* health = player ? player->Health() : nullptr)
    {
        Engine::Event<float, float>& pool = PoolEvent(*health);
        // Drops any earlier subscription, so initialising again does not report each change twice.
        pool.RemoveOwner(this);
        pool.Add([this](float current, float full) { UpdateHealth(current, full); }, this);
    }
    m_Progress = 1.0f;
    initialized = true;
}

void PoolObjective::UpdateHealth(float newValue, float baseValue)
{
    if (baseValue <= 0.0f)
    {
        return;
    }
    SetLowest(newValue / baseValue);
}

void PoolObjective::SetLowest(float fraction)
{
    if (fraction < m_Progress)
    {
        m_Progress = fraction;
        CallOnObjectiveProgressed();
    }
    // With a target of 0.5, readings of 0.4 then 0.45 leave the progress at 0.4 but report failure
    // twice.
    if (fraction < m_Target)
    {
        CallOnObjectiveFailed();
    }
}

std::string PoolObjective::ProgressDisplay() const
{
    return Percent(Progress());
}
std::string PoolObjective::TargetDisplay() const
{
    return Percent(Target());
}
std::string PoolObjective::FullTargetDisplay() const
{
    return fmt::format(fmt::runtime(Sentence()), TargetDisplay());
}

} // namespace Varnel::ObjectiveSystem
