#pragma once

#include "game/data/ISaveHost.h"

namespace Varnel::Data
{

// Where the save controllers find the running game. The game's own host talks to the
// current GameManager; tests put in one of their own.
class SaveHost
{
public:
    static ISaveHost& Current();
    // Null puts the game's own host back. The host must outlive its use.
    static void Override(ISaveHost* host);

private:
    inline static ISaveHost* m_Override = nullptr;
};

} // namespace Varnel::Data
