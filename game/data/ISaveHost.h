#pragma once

#include <filesystem>
#include <string>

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
    // The signed-in account, stable across runs; empty when signed out.
    virtual std::string PlayerId() const = 0;
    // Where the local copies of unsent saves are kept; empty: none are kept.
    virtual std::filesystem::path LocalCopyFolder() const = 0;
};

} // namespace Varnel::Data
