#pragma once

namespace Varnel::ShipStatSystem
{

// A bundle of item figures. Reading a field that holds a negative value stores 0 there
// first, so a record never shows a negative figure twice.
class ItemStats
{
public:
    ItemStats() = default;
    // Every float field becomes number; Missiles its truncation, Tier that divided by 100
    // (250.7 gives missiles 250 and tier 2).
    explicit ItemStats(float number);
    // Copies through the reads, so negative figures arrive as 0.
    ItemStats(const ItemStats& other);
    ItemStats& operator=(const ItemStats& other);

    static const ItemStats& Zero();

    int Tier() const { return NonNegative(m_Tier); }
    float Accuracy() const { return NonNegative(m_Accuracy); }
    float Damage() const { return NonNegative(m_Damage); }
    float Energy() const { return NonNegative(m_Energy); }
    float Structure() const { return NonNegative(m_Structure); }
    float Shield() const { return NonNegative(m_Shield); }
    int Missiles() const { return NonNegative(m_Missiles); }

    void SetTier(int value) { m_Tier = value; }
    void SetAccuracy(float value) { m_Accuracy = value; }
    void SetDamage(float value) { m_Damage = value; }
    void SetEnergy(float value) { m_Energy = value; }
    void SetStructure(float value) { m_Structure = value; }
    void SetShield(float value) { m_Shield = value; }
    void SetMissiles(int value) { m_Missiles = value; }

    // Tier of the result is the greater of the two.
    friend ItemStats operator+(const ItemStats& a, const ItemStats& b);
    friend ItemStats operator-(const ItemStats& a, const ItemStats& b);
    // Float fields divide by b's; Missiles divides by b's stored count, truncating.
    // A zero missile count in b yields 0 missiles rather than a crash.
    friend ItemStats operator/(const ItemStats& a, const ItemStats& b);

    // Each field held between min's and max's; Tier is max's, unless current's exceeds
    // it, then min's.
    static ItemStats Clamp(const ItemStats& current, const ItemStats& min, const ItemStats& max);
    static ItemStats Clamp(const ItemStats& current, const ItemStats& max)
    {
        return Clamp(current, Zero(), max);
    }

private:
    template <typename T> static T NonNegative(T& field)
    {
        if (field < T{})
        {
            field = T{};
        }
        return field;
    }

    // Mutable: a read clears a negative figure in place.
    mutable int m_Tier = 0;
    mutable float m_Accuracy = 0.0f;
    mutable float m_Damage = 0.0f;
    mutable float m_Energy = 0.0f;
    mutable float m_Structure = 0.0f;
    mutable float m_Shield = 0.0f;
    mutable int m_Missiles = 0;
};

} // namespace Varnel::ShipStatSystem
