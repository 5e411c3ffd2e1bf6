#pragma once

namespace Varnel::Content
{

// The physics layers of a mission. Course solids stay on the default layer; everything
// else says which side it is on, so that missiles never end on the jet that fired them,
// on their own side or on the course's invisible trigger volumes.
struct CombatLayers
{
    static constexpr int Default = 0; // obstacles, poles
    static constexpr int CourseTrigger = 1;
    static constexpr int Player = 8;
    static constexpr int PlayerProjectile = 9;
    static constexpr int EnemyProjectile = 10;
    static constexpr int Enemy = 11;
    static constexpr int Friendly = 12;
    static constexpr int Sensor = 13; // AI obstacle sensors and path-probe arms

    // Writes the mission's layer collision matrix into the physics world.
    static void Apply();
};

} // namespace Varnel::Content
