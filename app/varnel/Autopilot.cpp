/*
 * Turns a mission type's name into its enum value and builds the bot.
 */
#include "app/varnel/Autopilot.h"

namespace VarnelApp
{

std::unique_ptr<Autopilot> StartAutopilot(int sceneIndex, int level, const std::string& missionType)
{
    std::optional<Varnel::LevelType> type;
    // An empty or unknown name leaves `type` unset. Boss must stay the highest value.
    for (int each = 0; each <= static_cast<int>(Varnel::LevelType::Boss); ++each)
    {
        const auto candidate = static_cast<Varnel::LevelType>(each);
        if (Varnel::LevelTypeExtension::Name(candidate) == missionType)
        {
            type = candidate;
        }
    }
    return std::make_unique<Autopilot>(sceneIndex, level, type);
}

} // namespace VarnelApp
