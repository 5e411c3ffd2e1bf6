#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace Platform
{

// An advertising SDK: ads loaded per ad unit, one at a time, then shown full screen. Every
// callback is delivered later on the main thread, never from inside the call that started it.
class IAdService
{
public:
    using LoadCallback = std::function<void(bool loaded, const std::string& message)>;
    // The moments of one show, in order: opened, started, finished (exactly once).
    struct ShowCallbacks
    {
        std::function<void()> opened;
        std::function<void()> started;
        std::function<void(const AdResult& result)> finished;
    };

    virtual ~IAdService() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    // A later load of the same unit replaces one still in flight, whose callback is dropped.
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) = 0;
    virtual bool IsLoaded(AdFormat format, const std::string& adUnitId) const = 0;
    // Shows and uses up the loaded ad; without one only finished arrives, as NotLoaded.
    virtual void Show(AdFormat format, const std::string& adUnitId, ShowCallbacks callbacks) = 0;
};

} // namespace Platform
