#pragma once

#include "engine/core/Component.h"
#include "game/core/INotificationSink.h"
#include "game/data/PurchaseUnitKind.h"

namespace Engine
{
class AnimatedPanel;
}

namespace Varnel
{

namespace Audio
{
class AudioClipPlayer;
}
class NotificationUI;

// The scene's user-interface root: opens the buy-currency panels, hands pop-up cards to
// its notifier and owns the clip player of interface sounds. Not kept across scene loads.
class UIManager : public Engine::Component, public INotificationSink
{
public:
    static UIManager* Instance() { return m_Instance; }

    // Authored.
    Engine::AnimatedPanel* buyGemsPanel = nullptr;
    Engine::AnimatedPanel* buyCoinsPanel = nullptr;
    Audio::AudioClipPlayer* uIClipPlayer = nullptr;
    NotificationUI* notifier = nullptr;

    // To the notifier's queue; nothing without a notifier.
    void ShowNotification(NotificationUIElement& element) override;

    // Opens the gem panel for gems, the coin panel for coins; closes the other (both for other units).
    void ShowBuyCurrencyPanel(Data::PurchaseUnitKind type);

    // Awake: a second manager removes its object; the first takes the scene's cards.
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    inline static UIManager* m_Instance = nullptr;
};

} // namespace Varnel
