#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Varnel::Audio
{

// The names of the sound effects. The numbers are stored in authored components and
// must not move.
enum class AudioClipName : std::int32_t
{
    JetExplosion = 0,
    MissileImpact = 1,
    MissileLaunch = 2,
    PlayerShieldFull = 3,
    PlayerShieldDepleted = 4,
    PlayerHealthLow = 5,
    MenuButton = 6,
    BackButton = 7,
    UpgradeItemButton = 8,
    SceneButton = 9,
    CurrencyPurchaseButton = 10,
    Notification = 11,
    OutOfMissiles = 12,
    PlayerMissileImpact = 13,
};

inline constexpr int AudioClipNameCount = 14;

// The enumerator's own name ("JetExplosion"), as content files write it.
std::string_view ToString(AudioClipName name);
std::optional<AudioClipName> ParseAudioClipName(std::string_view text);

} // namespace Varnel::Audio
