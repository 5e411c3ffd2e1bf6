#pragma once

#include <string>

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Varnel::Content
{

// The scene's advertising: the ads manager with its two loaders on one object, and the
// full-screen advert card above every other canvas.
void BuildAdverts();
// A row offering the reward of adverts.json named id for watching a video, at y from the
// parent's centre; nothing when there is no such reward.
void BuildAdRewardRow(Engine::GameObject& parent, const std::string& id, float y);
// Makes the button's press a chance for an interstitial.
void OfferInterstitialOn(Engine::Button& button);

} // namespace Varnel::Content
