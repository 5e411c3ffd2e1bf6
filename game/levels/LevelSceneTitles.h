#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace Varnel
{

// Scene titles of one world, optionally followed by a random tag word.
class LevelSceneTitles : public Engine::DataAsset
{
public:
    std::vector<std::string> Titles;
    std::vector<std::string> Tags; // may be empty

    // Titles[index mod count], then " " and a random tag when there are tags. Empty when
    // there are no titles.
    std::string GetName(int index) const;
};

} // namespace Varnel
