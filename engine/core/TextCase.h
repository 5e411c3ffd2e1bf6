#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Engine
{

// The screens' titles and labels in capitals. ASCII letters only: the game's texts are
// English and the fonts' capitals cover that.
inline std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace Engine
