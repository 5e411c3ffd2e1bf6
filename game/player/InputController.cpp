/*
 * Connects the engine's gesture recognizers and the back key to the scene's listeners. Start
 * creates the recognizers, whose callbacks pass through the private handlers and are filtered by
 * state before an event is raised. Update polls the back key instead and calls the registered
 * listeners directly. The static instance follows the last controller to awake.
 */
#include "game/player/InputController.h"

#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "game/ads/AdvertCard.h"

namespace Varnel
{

InputController::InputController()
{
    ResetEvents();
}

// A copy (of a template) starts without recognizers: they are made at its start.
InputController::InputController(const InputController& other)
    : Engine::Component(other), backKeyPressedListeners(other.backKeyPressedListeners)
{
    // The initializer list leaves the events out, so the source's subscribers are not carried over
    // to the copy.
    ResetEvents();
}

InputController::~InputController()
{
    // If another controller has awoken since, the instance is already that one and must stay set.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void InputController::Awake()
{
    m_Instance = this;
}

void InputController::Start()
{
    auto& dispatcher = Engine::GestureDispatcher::Instance();

    doubleTapGesture = std::make_unique<Engine::TapGestureRecognizer>();
    doubleTapGesture->numberOfTapsRequired = 1;
    doubleTapGesture->StateUpdated.Add([this](const Engine::GestureRecognizer& g)
                                       { HandleOnTapGestureUpdated(g); });
    dispatcher.AddGesture(*doubleTapGesture);

    panGesture = std::make_unique<Engine::PanGestureRecognizer>();
    panGesture->StateUpdated.Add([this](const Engine::GestureRecognizer& g)
                                 { HandleOnPanGestureUpdated(g); });
    dispatcher.AddGesture(*panGesture);

    scaleGesture = std::make_unique<Engine::ScaleGestureRecognizer>();
    scaleGesture->StateUpdated.Add([this](const Engine::GestureRecognizer& g)
                                   { HandleOnScaleGestureUpdated(g); });
    dispatcher.AddGesture(*scaleGesture);
}

void InputController::Update()
{
    // The advert card is asked only when the key is down; if it takes the press, no listener hears
    // of it.
    if (!Engine::Input::BackKeyDown() || Ads::AdvertCard::TakeBackKey())
    {
        return;
    }
    // A listener may add or remove listeners while handling the key.
    const std::vector<IBackKeyPressedListeners*> listeners = backKeyPressedListeners;
    // Both passes walk the same copy: a listener added during the first pass waits for the next
    // press, while one removed still gets its second call, so it must outlive both.
    for (IBackKeyPressedListeners* listener : listeners)
    {
        if (listener)
        {
            listener->HandleOnBackKeyPressing();
        }
    }
    for (IBackKeyPressedListeners* listener : listeners)
    {
        if (listener)
        {
            listener->HandleOnBackKeyPressed();
        }
    }
}

void InputController::OnDestroy()
{
    ResetEvents();
    // The recognizers are still owned by their pointers here, so the dispatcher lets go of them
    // before they are freed with this object.
    UnregisterGestures();
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void InputController::HandleOnTapGestureUpdated(const Engine::GestureRecognizer& gesture)
{
    if (gesture.State() == Engine::GestureState::Ended)
    {
        OnDoubleTapScreen.Raise(gesture);
    }
}

void InputController::HandleOnPanGestureUpdated(const Engine::GestureRecognizer& gesture)
{
    OnPanScreen.Raise(gesture);
}

void InputController::HandleOnScaleGestureUpdated(const Engine::GestureRecognizer& gesture)
{
    if (gesture.State() == Engine::GestureState::Executing)
    {
        // The scale recognizer goes along because the general gesture type doesn't give listeners
        // the multiplier they zoom by.
        OnPinchScreen.Raise(gesture, *scaleGesture);
    }
}

void InputController::ResetEvents()
{
    // Clear removes the empty handler as well, so it has to be added again each time.
    OnPanScreen.Clear();
    OnPanScreen.Add([](const Engine::GestureRecognizer&) {});
    OnDoubleTapScreen.Clear();
    OnDoubleTapScreen.Add([](const Engine::GestureRecognizer&) {});
    OnPinchScreen.Clear();
    OnPinchScreen.Add([](const Engine::GestureRecognizer&, const Engine::ScaleGestureRecognizer&) {});
}

void InputController::UnregisterGestures()
{
    auto& dispatcher = Engine::GestureDispatcher::Instance();
    for (const Engine::GestureRecognizer* gesture :
         {static_cast<Engine::GestureRecognizer*>(doubleTapGesture.get()),
          static_cast<Engine::GestureRecognizer*>(panGesture.get()),
          static_cast<Engine::GestureRecognizer*>(scaleGesture.get())})
    {
        // The pointers are null when the object is destroyed before its Start; nothing was
        // registered then.
        if (gesture)
        {
            dispatcher.RemoveGesture(*gesture);
        }
    }
}

} // namespace Varnel
