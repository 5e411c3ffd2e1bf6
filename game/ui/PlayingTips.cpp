/*
 * Checks for an empty list before picking, since the pick returns a reference and an empty list
 * has nothing to refer to.
 */
#include "game/ui/PlayingTips.h"

#include "game/core/IListExtensions.h"

namespace Varnel
{

const PlayingTip* PlayingTips::RandomTip() const
{
    if (tips.empty())
    {
        return nullptr;
    }
    return &Utility::IListExtensions::RandomElement(tips);
}

} // namespace Varnel
