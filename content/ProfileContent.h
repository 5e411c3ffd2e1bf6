#pragma once

#include <filesystem>

namespace Varnel::Profile
{
class PlayerProfileManager;
}

namespace Varnel::Content
{

// The profile manager of the run with its six achievement families and the rate prompt,
// from content/achievement-families.json: each family's tiers are the games-services
// achievements achievement_<tier>_<family>, in the order of "tiers".
class ProfileContent
{
public:
    // Made on first use and again after the content library was unloaded; null (logged)
    // when the file is bad.
    static Profile::PlayerProfileManager* Manager();
    // Builds a manager from file into the content library; null, logged, when it is bad.
    static Profile::PlayerProfileManager* Load(const std::filesystem::path& file);
};

} // namespace Varnel::Content
