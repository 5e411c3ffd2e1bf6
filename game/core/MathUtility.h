#pragma once

#include <string>

namespace Varnel::Utility
{

class MathUtility
{
public:
    // number - (number mod target), the remainder keeping the sign of number
    // (so -7.5 to the nearest 5 is -5). target 0 returns number unchanged.
    static float FloorToNearest(float number, int target);
    // FloorToNearest rounded to the nearest integer, halves to even.
    static int FloorToNearestInt(float number, int target);
    // Never negative for a positive m: Mod(-1, 5) == 4. m 0 returns 0.
    static int Mod(int x, int m);
    static float Mod(float x, float m);
    // "mm:ss" below an hour, "h:mm:ss" from an hour; fractions of a second are dropped.
    static std::string SecondsToTimeString(float seconds);
};

} // namespace Varnel::Utility
