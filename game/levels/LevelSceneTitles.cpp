/*
 * Builds a scene title from a list that repeats when the index runs past its end, with a randomly
 * drawn tag where tags exist.
 */
#include "game/levels/LevelSceneTitles.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/Random.h"

namespace Varnel
{

std::string LevelSceneTitles::GetName(int index) const
{
    if (Titles.empty())
    {
        return {};
    }
    const int count = static_cast<int>(Titles.size());
    // The added count keeps negative indexes valid: with four titles, -1 gives (-1 + 4) % 4 = 3,
    // and 5 gives 1.
    const std::string& title = Titles[static_cast<std::size_t>(((index % count) + count) % count)];
    if (Tags.empty())
    {
        return fmt::format("{0}", title);
    }
    const int tag = Engine::Random::Range(0, static_cast<int>(Tags.size()));
    return fmt::format("{0} {1}", title, Tags[static_cast<std::size_t>(tag)]);
}

} // namespace Varnel
