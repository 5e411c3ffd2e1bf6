#pragma once

#include <string>

#include "engine/core/DataAsset.h"

namespace Varnel::ShipStatSystem
{

// The tier a ship belongs to. The badge images are named by sprite path until the UI
// toolkit gives them a type of their own.
class ShipTier : public Engine::DataAsset
{
public:
    ShipTier() = default;
    ShipTier(int tier, std::string tierIcon, std::string nameIcon)
        : m_Tier(tier), m_TierIcon(std::move(tierIcon)), m_NameIcon(std::move(nameIcon))
    {
    }

    int Tier() const { return m_Tier; }
    const std::string& TierIcon() const { return m_TierIcon; }
    const std::string& NameIcon() const { return m_NameIcon; }
    std::string Description() const { return std::to_string(m_Tier); }

private:
    int m_Tier = 0;
    std::string m_TierIcon;
    std::string m_NameIcon;
};

} // namespace Varnel::ShipStatSystem
