#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "game/player/IBackKeyPressedListeners.h"

namespace Varnel
{

// The scene's one owner of the touch gestures: it creates the pan, tap and scale
// recognizers, republishes their updates as its own three events, and hands the back
// key to its listeners. Gameplay code subscribes here and never sees the recognizers'
// library. Each event always has one empty handler, so raising never finds it empty.
class InputController : public Engine::Component
{
public:
    // The input controller of the current scene, or null.
    static InputController* Instance() { return m_Instance; }

    InputController();
    InputController(const InputController& other);
    ~InputController() override;

    // Awake: becomes Instance.
    void Awake() override;
    // Start: the tap (one tap required), pan and scale recognizers are created, wired and
    // registered with the gesture dispatcher, in that order.
    void Start() override;
    // Update: a back-key press this frame reaches every listener, in list order: first
    // HandleOnBackKeyPressing on all of them, then HandleOnBackKeyPressed.
    void Update() override;
    // OnDestroy: the events are back to one empty handler each, the recognizers are
    // unregistered, and Instance is cleared.
    void OnDestroy() override;

    // Back buttons add themselves at their start; entries may be null (skipped).
    std::vector<IBackKeyPressedListeners*> backKeyPressedListeners;
    std::unique_ptr<Engine::PanGestureRecognizer> panGesture;
    // Every update of the pan, whatever its state (began, executing, ended...).
    Engine::Event<const Engine::GestureRecognizer&> OnPanScreen;
    std::unique_ptr<Engine::TapGestureRecognizer> doubleTapGesture;
    // Once per completed tap, at its end (the name is historical: one tap is enough).
    Engine::Event<const Engine::GestureRecognizer&> OnDoubleTapScreen;
    std::unique_ptr<Engine::ScaleGestureRecognizer> scaleGesture;
    // Each executing update of the pinch: the gesture and the scale recognizer.
    Engine::Event<const Engine::GestureRecognizer&, const Engine::ScaleGestureRecognizer&> OnPinchScreen;

private:
    void HandleOnTapGestureUpdated(const Engine::GestureRecognizer& gesture);
    void HandleOnPanGestureUpdated(const Engine::GestureRecognizer& gesture);
    void HandleOnScaleGestureUpdated(const Engine::GestureRecognizer& gesture);
    void ResetEvents();
    void UnregisterGestures();

    inline static InputController* m_Instance = nullptr;
};

} // namespace Varnel
