/*
 * Works out a ship's prices and carries its upgrades and colour, with ownership and the saved
 * record held by the player's ship data controller. Initialize loads the record; after that,
 * upgrades and colour changes alter the ship first and then hand the controller a fresh SaveInfo.
 * Purchases end in CompletePurchase, whether paid for or earned by a video. Initialize has to run
 * before upgrades, since it also sets the rank from which announcements start.
 */
#include "game/ships/Ship.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/data/PlayerShipDataController.h"
#include "game/economy/AdvertPayment.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/ships/ShipNotification.h"

namespace Varnel
{

namespace
{
Data::PlayerShipDataController& Ships()
{
    return Data::PlayerShipDataController::Instance();
}

// Brings an index into 0 to count - 1 from either side: with four colours, 5 becomes 1 and -1
// becomes 3. An empty list gives 0, which avoids a division by zero.
int Wrap(int index, int count)
{
    if (count <= 0)
    {
        return 0;
    }
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}
} // namespace

float Ship::Cost() const
{
    return cost * RemoteSettingsManager::shipPriceMultiplier;
}

std::string Ship::CostDescription() const
{
    if (!unit)
    {
        return MoneyManager::GroupThousands(Cost(), 0);
    }
    switch (unit->type)
    {
    case PurchaseUnit::Type::Ad:
        return "WATCH AD";
    case PurchaseUnit::Type::Money:
        if (MoneyManager* money = MoneyManager::Instance())
        {
            return money->GetIAPCost(*this);
        }
        return "$ " + MoneyManager::GroupThousands(Cost(), 2);
    default:
        return MoneyManager::GroupThousands(Cost(), 0);
    }
}

bool Ship::Owned() const
{
    return Ships().Has(SaveInfo());
}

void Ship::Purchase()
{
    if (Owned() || !unit)
    {
        return;
    }
    if (unit->type == PurchaseUnit::Type::Ad)
    {
        // Granted when the video has been watched to the end; a ship outlives the scene.
        AdvertPayment::Pay(
            [this]
            {
                // Ownership is tested again because the ship may have been obtained while the
                // video was playing.
                if (!Owned())
                {
                    CompletePurchase();
                }
            });
        return;
    }
    MoneyManager* money = MoneyManager::Instance();
    if (money && money->Buy(*this))
    {
        CompletePurchase();
    }
}

void Ship::CompletePurchase()
{
    // The controller is updated before anyone is told, so handlers that look at the ownership find
    // the new state.
    Ships().Add(SaveInfo());
    Ships().SetActive(SaveInfo());
    if (purchaseNotification)
    {
        purchaseNotification->Show(*this);
    }
    OnShipStatChanged.Raise(*this);
}

void Ship::Initialize()
{
    stat.Reset();
    if (const Data::ShipData* record = Ships().Get(SaveInfo()))
    {
        // A saved index can lie past the end if the colour list has become shorter.
        m_SelectedColor = Wrap(record->shipMaterialIndex, static_cast<int>(colors.size()));
        stat.SetUpgrade(record->upgrades);
        Engine::Log::Info("Stat was found for " + id);
    }
    else
    {
        m_SelectedColor = 0;
        Engine::Log::Info("Stat not found for " + id);
    }
    // The rank the saved upgrades give is where announcements start: a ship already at rank 5
    // is not announced as rising to it by its next step.
    m_PreviousRank = stat.Rank();
    OnShipStatChanged.Raise(*this);
}

double Ship::UpgradeBase() const
{
    // Cost() already contains the price multiplier, so both branches are scaled once.
    return upgradeUnit ? static_cast<double>(upgradeValue) * RemoteSettingsManager::shipPriceMultiplier
                       : static_cast<double>(Cost());
}

float Ship::UpgradeCost(ShipStatSystem::StatModType type) const
{
    const ShipStatSystem::ShipStatElement* element = stat.GetElement(type);
    if (!element)
    {
        return 0.0f;
    }
    // With the multipliers at 1 and a base of 6000, a stat at zero progress costs 1.1 x 150 = 165
    // and one at 0.7 costs 1.8 x 150 = 270.
    const double price = (static_cast<double>(element->Percent()) + 1.1) * element->UpgradeCostMultiplier() *
                         RemoteSettingsManager::upgradePriceMultiplier * (UpgradeBase() / 40.0);
    // Seven tenths of progress reads a hair under 0.7 in float: without the nudge the eighth
    // step would cost 269 instead of 270.
    return static_cast<float>(std::max(0.0, std::floor(price + 1e-3)));
}

bool Ship::CanUpgrade(ShipStatSystem::StatModType type) const
{
    const ShipStatSystem::ShipStatElement* element = stat.GetElement(type);
    return element && element->Percent() < 1.0f && !element->MaximumReached();
}

bool Ship::BuyUpgrade(ShipStatSystem::StatModType type)
{
    ShipStatSystem::ShipStatElement* element = stat.GetElement(type);
    MoneyManager* money = MoneyManager::Instance();
    PurchaseUnit* stepUnit = UpgradeUnit();
    // Everything is checked before Buy, so money is taken only for a step that can be applied.
    if (!element || !stepUnit || !money || !Owned() || !CanUpgrade(type))
    {
        return false;
    }
    const ShipStatSystem::StatModifier step = element->UpgradeStep();
    if (!money->Buy(*stepUnit, UpgradeCost(type), true))
    {
        return false;
    }
    ApplyUpgrade(step, type);
    return true;
}

void Ship::ApplyUpgrade(const ShipStatSystem::StatModifier& modifier, ShipStatSystem::StatModType type)
{
    stat.ApplyUpgrade(modifier, type);
    // SaveInfo takes the stats as they are now, so the save has to follow the change.
    Ships().Update(SaveInfo());
    OnShipStatChanged.Raise(*this);
    CheckRank();
}

void Ship::CheckRank()
{
    const int rank = stat.Rank();
    if (rank <= m_PreviousRank)
    {
        return; // a lower rank is never announced
    }
    // After rank 3, a fall to 2 and a return to 3 stay silent; 4 is announced.
    m_PreviousRank = rank;
    if (rankUpNotification)
    {
        rankUpNotification->Show(*this);
    }
}

bool Ship::CanAfford(const ShipStatSystem::StatModifier& energyCost) const
{
    return stat.Energy().Value() >= energyCost.Value();
}

void Ship::InstallUpgrade(const ShipStatSystem::StatModifier& upgrade,
                          const ShipStatSystem::StatModifier& energyCost, ShipStatSystem::StatModType type)
{
    // Paid with the ship's own energy instead of money. The energy is not tested here; CanAfford
    // is the separate check for that.
    stat.ApplyUpgrade(upgrade, type);
    stat.Energy().ApplyDowngrade(energyCost);
    Ships().Update(SaveInfo());
}

void Ship::SetMaterialIndex(int index)
{
    m_SelectedColor = Wrap(index, static_cast<int>(colors.size()));
    Ships().Update(SaveInfo());
    OnShipStatChanged.Raise(*this);
}

Engine::Material* Ship::Material() const
{
    // Initialize and SetMaterialIndex both wrap the index, which keeps it inside a list that is
    // not empty.
    return colors.empty() ? nullptr : colors[static_cast<std::size_t>(m_SelectedColor)].material;
}

Data::ShipSaveInfo Ship::SaveInfo() const
{
    return Data::ShipSaveInfo{id, title, stat.Upgrades(), m_SelectedColor};
}

} // namespace Varnel
