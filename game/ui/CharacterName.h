#pragma once

namespace Varnel::Characters
{

enum class CharacterName
{
    Atlas = 0,
    Castor = 1,
    Halley = 2,
    Jean = 3,
    Nash = 4,
    Rigel = 5,
    Vega = 6,
};

// "Atlas", ... ; the number for a value outside the table.
const char* ToString(CharacterName name);

} // namespace Varnel::Characters
