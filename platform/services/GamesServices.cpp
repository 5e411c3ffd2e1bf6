/*
 * Keeps the program's one shared client in a function-local static, built on first use and null
 * until it is set.
 */
#include "platform/services/GamesServices.h"

namespace Platform
{

void GamesServices::SetClient(std::shared_ptr<GamesServicesClient> client)
{
    Slot() = std::move(client);
}

GamesServicesClient* GamesServices::Client()
{
    return Slot().get();
}

std::shared_ptr<GamesServicesClient>& GamesServices::Slot()
{
    static std::shared_ptr<GamesServicesClient> client;
    return client;
}

} // namespace Platform
