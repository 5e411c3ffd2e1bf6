#pragma once

#include "game/services/ISavedGameService.h"

namespace Varnel::Data
{

// What the save pipeline needs from the running game: the current scene's root object
// (sign-in state, the ready notification) and its games-services manager.
class ISaveHost
{
public:
    virtual ~ISaveHost() = default;
    virtual bool IsSignedIn() const = 0;
    // Raises the root object's OnReady.
    virtual void DataReady() = 0;
    // May be null (between scenes).
    virtual GooglePlayGamesServices::ISavedGameService* SavedGameService() = 0;
};

} // namespace Varnel::Data
