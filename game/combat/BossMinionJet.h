#pragma once

#include "game/combat/EnemyJet.h"

namespace Varnel::Combat
{

// An enemy jet sent in waves by a boss mission's minion spawner; the type of the minion
// templates.
class BossMinionJet : public EnemyJet
{
};

} // namespace Varnel::Combat
