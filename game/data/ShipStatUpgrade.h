#pragma once

namespace Varnel::Data
{

// The four permanent upgrade amounts of one ship, as kept in the save record under
// exactly these member names.
struct ShipStatUpgrade
{
    float Energy = 0.0f;
    float Health = 0.0f;
    float Shield = 0.0f;
    float Damage = 0.0f;

    ShipStatUpgrade() = default;
    ShipStatUpgrade(float energy, float health, float shield, float damage)
        : Energy(energy), Health(health), Shield(shield), Damage(damage)
    {
    }

    friend ShipStatUpgrade operator+(const ShipStatUpgrade& a, const ShipStatUpgrade& b)
    {
        return {a.Energy + b.Energy, a.Health + b.Health, a.Shield + b.Shield, a.Damage + b.Damage};
    }
    friend ShipStatUpgrade operator-(const ShipStatUpgrade& a, const ShipStatUpgrade& b)
    {
        return {a.Energy - b.Energy, a.Health - b.Health, a.Shield - b.Shield, a.Damage - b.Damage};
    }
    friend bool operator==(const ShipStatUpgrade&, const ShipStatUpgrade&) = default;
};

} // namespace Varnel::Data
