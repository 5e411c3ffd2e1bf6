#pragma once

#include "platform/services/SavedGameTypes.h"

namespace Varnel::GooglePlayGamesServices
{

// The contract of a cloud adapter for one saved game.
class IGooglePlayDriveData
{
public:
    virtual ~IGooglePlayDriveData() = default;

    virtual const Platform::Bytes& CloudData() const = 0;
    virtual void SetCloudData(Platform::Bytes data) = 0;
    // Empty until the first successful open.
    virtual const Platform::SavedGameMetadata& CurrentGame() const = 0;

    virtual void Upload() = 0;
    virtual void Download() = 0;

    virtual void HandleOnReadBinaryData(Platform::RequestStatus status, const Platform::Bytes& data) = 0;
    virtual void HandleReadData(Platform::RequestStatus status, const Platform::SavedGameMetadata& game) = 0;
    virtual void HandleWriteData(Platform::RequestStatus status, const Platform::SavedGameMetadata& game) = 0;
};

} // namespace Varnel::GooglePlayGamesServices
