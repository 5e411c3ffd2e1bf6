#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace Varnel::Profile
{

// The prompt asking the player to rate the game, shown after a first completion of a
// level scene until the player chose to rate. The card that shows it listens to OnShow.
class RateUsNotification : public Engine::DataAsset
{
public:
    RateUsNotification();

    // Authored: the store page is "market://details?id=" followed by it.
    std::string applicationId = "varnel";

    Engine::Event<> OnShow;
    Engine::Event<> OnDismiss;

    // Nothing once "Rate" is 1.
    void Show();
    // "Rate" = 1, the store page opened, the card dismissed.
    void Rate();
    void Dismiss();

    static bool PlayerHasRated();
    std::string StoreUrl() const { return "market://details?id=" + applicationId; }
};

} // namespace Varnel::Profile
