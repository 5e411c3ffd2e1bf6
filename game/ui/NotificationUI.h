#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine
{
class Transform;
}

namespace Varnel
{

class AnimatedUIObject;
class NotificationUIElement;

namespace Audio
{
class AudioClipPlayer;
}

// The scene's notifier: shows one pop-up card at a time in `parent`, queues the others in
// arrival order, plays the notification sound for each card shown, and slides away when the
// card is dismissed (or its time is up) before the next one comes in. Its queue belongs to
// the scene and goes with it.
class NotificationUI : public Engine::Component
{
public:
    // Authored.
    Engine::Transform* parent = nullptr;
    AnimatedUIObject* animatedUI = nullptr;
    Audio::AudioClipPlayer* uIClipPlayer = nullptr;

    // Shows the card now when none is up, otherwise queues it.
    void ShowNotification(NotificationUIElement& element);
    // Slides the current card away when it is dismissable.
    void Dismiss();

    NotificationUIElement* Current() const { return m_Current.Get(); }
    std::size_t QueuedCount() const { return m_Queue.size(); }

    // Awake: hears the end of the notifier's hide animation (a card may come before Start).
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnInvisible();

private:
    void Show(NotificationUIElement& element);
    void Release(NotificationUIElement& element);
    Engine::Sequence CloseWhenTimeIsUp(float seconds);

    Engine::Handle<NotificationUIElement> m_Current;
    Engine::EventToken m_DismissToken = 0;
    Engine::SequenceHandle m_Timer = 0;
    std::deque<Engine::Handle<NotificationUIElement>> m_Queue;
};

} // namespace Varnel
