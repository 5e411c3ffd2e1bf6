/*
 * Converts effect names to and from text through one table indexed by the enum's number.
 */
#include "game/audio/AudioClipName.h"

#include <array>

namespace Varnel::Audio
{

namespace
{

// The order must follow the enum: MenuButton is 6 and stands at index 6. An entry too few still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, AudioClipNameCount> Names = {
    "JetExplosion",           "MissileImpact", "MissileLaunch", "PlayerShieldFull",    "PlayerShieldDepleted",
    "PlayerHealthLow",        "MenuButton",    "BackButton",    "UpgradeItemButton",   "SceneButton",
    "CurrencyPurchaseButton", "Notification",  "OutOfMissiles", "PlayerMissileImpact",
};

} // namespace

std::string_view ToString(AudioClipName name)
{
    // A negative number becomes a huge index, so the one bound check below also turns it into
    // empty text.
    const auto index = static_cast<std::size_t>(name);
    return index < Names.size() ? Names[index] : std::string_view{};
}

std::optional<AudioClipName> ParseAudioClipName(std::string_view text)
{
    for (std::size_t i = 0; i < Names.size(); ++i)
    {
        if (Names[i] == text)
        {
            return static_cast<AudioClipName>(i);
        }
    }
    return std::nullopt;
}

} // namespace Varnel::Audio
