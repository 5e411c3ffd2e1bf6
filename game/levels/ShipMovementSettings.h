#pragma once

#include <utility>

#include "engine/core/DataAsset.h"

namespace Varnel
{

// The flight settings shared by the player's jet, the AI jets, the chase camera and the
// path probe: forward speed, the flyable rectangle and the player's control sensitivity.
class ShipMovementSettings : public Engine::DataAsset
{
public:
    using Limits = std::pair<float, float>; // (min, max)

    // World units per second along +z.
    float Speed() const { return m_Speed; }
    // x range of the flyable area.
    const Limits& HorizontalLimits() const { return m_HorizontalLimits; }
    // y range of the flyable area.
    const Limits& VerticalLimits() const { return m_VerticalLimits; }

    // 0.3 to 1.7.
    float Sensitivity() const { return m_Sensitivity; }
    // Stores the value taken into 0.3 to 1.7 and writes it to the preferences at once (not
    // flushed to disk).
    void SetSensitivity(float sensitivity);

    // Reads the sensitivity from the preferences (1 when absent), taken into 0.3 to 1.7,
    // without writing it back.
    void Initialize();

    // For the content that authors the asset.
    void SetFlight(float speed, const Limits& horizontal, const Limits& vertical)
    {
        m_Speed = speed;
        m_HorizontalLimits = horizontal;
        m_VerticalLimits = vertical;
    }

private:
    float m_Speed = 30.0f;
    Limits m_HorizontalLimits{-30.0f, 30.0f};
    Limits m_VerticalLimits{2.0f, 10.0f};
    float m_Sensitivity = 1.0f;
};

} // namespace Varnel
