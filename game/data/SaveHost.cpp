/*
 * Hands out the override host when one is set, else a shared host built on first use.
 */
#include "game/data/SaveHost.h"

#include "game/data/GameManagerSaveHost.h"

namespace Varnel::Data
{

ISaveHost& SaveHost::Current()
{
    if (m_Override)
    {
        return *m_Override;
    }
    static GameManagerSaveHost host;
    return host;
}

void SaveHost::Override(ISaveHost* host)
{
    m_Override = host;
}

} // namespace Varnel::Data
