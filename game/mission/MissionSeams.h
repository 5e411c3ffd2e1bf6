#pragma once

namespace Varnel
{

// Connects the parts written before the mission run existed to it: the course spawner's
// listener entry, the audio players' pause event, the score the level rewards pay by,
// the profile's view of a won mission.
// Idempotent; call once at start-up.
class MissionSeams
{
public:
    static void Install();
};

} // namespace Varnel
