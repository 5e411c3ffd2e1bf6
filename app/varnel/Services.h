#pragma once

#include <memory>
#include <string>

#include "app/varnel/Options.h"

namespace Platform
{
class LocalGamesServices;
}

namespace VarnelApp
{

// Opens the local games-services backend of the data folder and makes it the game's
// client. False (with the reason printed) when the content or the fault list is bad.
bool StartServices(const Options& options, std::shared_ptr<Platform::LocalGamesServices>& services,
                   int& exitCode);

// The device's own id: a random one made on first run and kept in the preferences,
// so two data folders sharing an account behave as two phones.
std::string DeviceId(const Options& options);

// `varnel save show`: prints the player's cloud save. Returns the exit code.
int ShowSave(const Options& options);

} // namespace VarnelApp
