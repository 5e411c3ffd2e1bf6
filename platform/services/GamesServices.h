#pragma once

#include <memory>

#include "platform/services/GamesServicesClient.h"

namespace Platform
{

// Where the game finds its games-services client; the app sets it at start-up.
class GamesServices
{
public:
    static void SetClient(std::shared_ptr<GamesServicesClient> client);
    // May be null (not set up, or cleared by a test).
    static GamesServicesClient* Client();

private:
    static std::shared_ptr<GamesServicesClient>& Slot();
};

} // namespace Platform
