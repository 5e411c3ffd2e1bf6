#pragma once

namespace Varnel::Profile
{

// The numbers of a won mission that the profile adds to the lifetime record.
struct MissionResult
{
    int score = 0;
    int destroyedEnemies = 0;
    int travelledDistance = 0;    // course pieces passed
    float missileAccuracy = 0.0f; // hits / shots, 0 without shots
    float healthFraction = 0.0f;  // of the jet's base health, at the finish
    float shieldFraction = 0.0f;  // of its base shield
};

} // namespace Varnel::Profile
