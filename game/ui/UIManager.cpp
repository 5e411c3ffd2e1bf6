/*
 * Routes two kinds of request to the scene's interface: a purchase the player cannot afford opens
 * the matching currency panel, and pop-up cards go to the notifier. Awake claims the single
 * instance before it subscribes to the money event and registers as the card sink, and OnDestroy
 * undoes all three.
 */
#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/AnimatedPanel.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/economy/MoneyManager.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/NotificationCenter.h"
#include "game/ui/NotificationUI.h"

namespace Varnel
{

namespace
{
void ShowPanel(Engine::AnimatedPanel* panel, bool show)
{
    if (!panel)
    {
        return;
    }
    // A panel that slides in and out goes away once its slide is over.
    if (AnimatedUIObject* animated = panel->GetComponent<AnimatedUIObject>())
    {
        animated->ToggleVisibility(show);
        return;
    }
    // A panel may be parked inactive while closed, so that its controls cost nothing per frame.
    if (show && !panel->GetGameObject().ActiveSelf())
    {
        // Activation comes before the parameter is set, so the panel is already live when it is
        // told to open. Closing does not deactivate it here.
        panel->GetGameObject().SetActive(true);
    }
    panel->SetBool(panel->parameterName, show);
}
} // namespace

void UIManager::ShowBuyCurrencyPanel(Data::PurchaseUnitKind type)
{
    // Both panels are set on every call, so one opening closes the other: for Coins the gem panel
    // gets false and the coin panel true.
    ShowPanel(buyGemsPanel, type == Data::PurchaseUnitKind::Gems);
    ShowPanel(buyCoinsPanel, type == Data::PurchaseUnitKind::Coins);
}

void UIManager::ShowNotification(NotificationUIElement& element)
{
    if (notifier)
    {
        notifier->ShowNotification(element);
    }
}

void UIManager::Awake()
{
    // A duplicate leaves before subscribing; otherwise one failed purchase would be handled by two
    // managers until the duplicate is gone.
    if (m_Instance && m_Instance != this)
    {
        Engine::GameObject::Destroy(&GetGameObject());
        return;
    }
    m_Instance = this;
    MoneyManager::OnCannotAfford.Add([this](Data::PurchaseUnitKind type) { ShowBuyCurrencyPanel(type); },
                                     this);
    NotificationCenter::RegisterSink(this);
}

void UIManager::OnDestroy()
{
    MoneyManager::OnCannotAfford.RemoveOwner(this);
    // A duplicate being destroyed also comes through here and must not clear the pointer to the
    // manager that stays.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
    NotificationCenter::UnregisterSink(this);
}

void UIManager::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(buyGemsPanel);
    map.Remap(buyCoinsPanel);
    map.Remap(uIClipPlayer);
    map.Remap(notifier);
}

} // namespace Varnel
