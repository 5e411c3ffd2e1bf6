#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Platform
{
class LocalAds;
struct AdShowing;
} // namespace Platform

namespace Varnel::Ads
{

// The full-screen card of the local adverts: the advertiser, a countdown and a close
// control that works only once the advert allows it. The scene's card draws the advert on
// screen, also one that began in the scene before.
class AdvertCard : public Engine::Component
{
public:
    // Authored.
    Platform::LocalAds* ads = nullptr;
    Engine::GameObject* panel = nullptr; // a child, so the card stays awake while hidden
    Engine::Text* kind = nullptr;
    Engine::Text* advertiser = nullptr;
    Engine::Text* countdown = nullptr;
    Engine::Image* meter = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Text* closeText = nullptr;

    // Awake: draws the adverts from now on.
    void Awake() override;
    // Update: the countdown and the close control, in real time.
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // The close control.
    void HandleOnClose();

    // The device back key while an advert is on screen: the advert's own, as its close
    // control (which works only once the advert allows it); nothing behind the card hears
    // it. False, and nothing done, with no advert on screen.
    static bool TakeBackKey();

private:
    void Present(const Platform::AdShowing* showing);

    int m_ShownSeconds = -1;
    int m_ShownSkip = -2;
    inline static AdvertCard* m_Current = nullptr;
};

} // namespace Varnel::Ads
