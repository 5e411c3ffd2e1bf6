#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/services/SavedGameTypes.h"

namespace Varnel
{

// What the root asks of the games services: who is signed in, signing in and out, and
// the achievement and leaderboard reports. The services manager implements it, so the
// root needs no more than this.
class ISignInService
{
public:
    virtual ~ISignInService() = default;

    virtual bool IsSignedIn() const = 0;
    virtual Platform::LocalUser LocalUser() const = 0;
    virtual void SignIn(bool isSilent) = 0;
    virtual void SignOut(bool isSilent) = 0;
    virtual void UpdateAchievement(const std::string& id, int amount, bool incremental) = 0;
    virtual void ReportLeaderboardScore() = 0;
    // Raised with the outcome of every sign-in.
    virtual Engine::Event<bool>& SignInEvent() = 0;
};

} // namespace Varnel
