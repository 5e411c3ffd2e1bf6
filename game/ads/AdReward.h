#pragma once

#include <string>

#include "engine/core/DataAsset.h"

namespace Varnel::Ads
{

// Something a rewarded video grants when it is watched to the end.
class AdReward : public Engine::DataAsset
{
public:
    // Authored: its name in content and the text on the button that offers it.
    std::string id;
    std::string title;

    // Shows the video with Receive as its reward when the scene's ads manager has one
    // loaded; otherwise nothing.
    virtual void ShowAd();
    // True when ShowAd would show a video now.
    static bool Available();

protected:
    virtual void Receive() = 0;
};

} // namespace Varnel::Ads
