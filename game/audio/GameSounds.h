#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Varnel::Audio
{

// The game's sound effects, synthesized from recipes named in content/audio.json
// ("explosion", "button-menu", ...). Nothing is recorded or copied.
class GameSounds
{
public:
    // Null for an unknown recipe.
    static Engine::AudioClipPtr Make(std::string_view recipe, float gain = 1.0f);
    static const std::vector<std::string_view>& Recipes();
};

} // namespace Varnel::Audio
