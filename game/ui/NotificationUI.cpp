/*
 * Shows notification cards one at a time and queues the rest. A card is attached, activated and
 * given an optional timer; a dismissal or the end of the timer starts the hide animation, whose
 * end releases the card and shows the next one waiting. Without an animation the release happens
 * at once.
 */
#include "game/ui/NotificationUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/NotificationUIElement.h"

namespace Varnel
{

void NotificationUI::Awake()
{
    if (animatedUI)
    {
        animatedUI->OnInvisible.Add([this] { HandleOnInvisible(); }, this);
    }
}

void NotificationUI::OnDestroy()
{
    if (animatedUI)
    {
        animatedUI->OnInvisible.RemoveOwner(this);
    }
    // The current card and the waiting ones were all marked in use, so both groups are unmarked
    // before the handles are dropped.
    if (NotificationUIElement* card = m_Current.Get())
    {
        card->OnDismiss.Remove(m_DismissToken);
        card->SetInUse(false);
    }
    for (const Engine::Handle<NotificationUIElement>& waiting : m_Queue)
    {
        if (NotificationUIElement* card = waiting.Get())
        {
            card->SetInUse(false);
        }
    }
    m_Queue.clear();
    m_Current.Reset();
}

void NotificationUI::ShowNotification(NotificationUIElement& element)
{
    // Marked before the branch, so that a card counts as in use while it waits.
    element.SetInUse(true);
    if (m_Current)
    {
        m_Queue.emplace_back(&element);
        return;
    }
    Show(element);
}

void NotificationUI::Show(NotificationUIElement& element)
{
    m_Current = &element;
    Engine::Transform& card = element.GetTransform();
    card.SetParent(parent, false);
    card.SetLocalScale({1.0f, 1.0f, 1.0f});
    card.SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_DismissToken = element.OnDismiss.Add([this] { Dismiss(); }, this);
    element.GetGameObject().SetActive(true);
    if (animatedUI)
    {
        animatedUI->ToggleVisibility(true);
    }
    if (uIClipPlayer)
    {
        uIClipPlayer->Play(Audio::AudioClipName::Notification, Audio::AudioChannel::Sfx, false);
    }
    // A timer left from an earlier card would close this one too soon; m_Timer is 0 when none is
    // pending.
    if (m_Timer != 0)
    {
        StopSequence(m_Timer);
        m_Timer = 0;
    }
    // Zero or less means no timer: the card stays until it is dismissed.
    if (element.showSeconds > 0.0f)
    {
        m_Timer = StartSequence(CloseWhenTimeIsUp(element.showSeconds));
    }
}

Engine::Sequence NotificationUI::CloseWhenTimeIsUp(float seconds)
{
    co_await Engine::WaitRealSeconds{seconds};
    // Cleared first, because Dismiss may reach HandleOnInvisible at once, which would otherwise
    // stop the sequence now running. Clearing it afterwards could lose the timer of the next card.
    m_Timer = 0;
    Dismiss();
}

void NotificationUI::Dismiss()
{
    NotificationUIElement* card = m_Current.Get();
    if (!card || !card->Dismissable)
    {
        return;
    }
    if (animatedUI)
    {
        if (animatedUI->State()) // a second request while it hides would only restart the wait
        {
            animatedUI->ToggleVisibility(false);
        }
    }
    else
    {
        HandleOnInvisible(); // nothing to animate: the card goes at once
    }
}

void NotificationUI::Release(NotificationUIElement& element)
{
    element.GetTransform().SetParent(nullptr, false);
    element.GetGameObject().SetActive(false);
    // m_DismissToken belongs to the current card alone, so the release must come before Show
    // overwrites the token.
    element.OnDismiss.Remove(m_DismissToken);
    element.SetInUse(false);
}

void NotificationUI::HandleOnInvisible()
{
    if (m_Timer != 0)
    {
        StopSequence(m_Timer);
        m_Timer = 0;
    }
    if (NotificationUIElement* card = m_Current.Get())
    {
        Release(*card);
    }
    m_Current.Reset();
    // Cards of objects removed while they waited are skipped.
    while (!m_Queue.empty())
    {
        NotificationUIElement* next = m_Queue.front().Get();
        m_Queue.pop_front();
        if (next)
        {
            Show(*next);
            // One card per call; the others wait until this one is gone.
            return;
        }
    }
}

void NotificationUI::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(parent);
    map.Remap(animatedUI);
    map.Remap(uIClipPlayer);
}

} // namespace Varnel
