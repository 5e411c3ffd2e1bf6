#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Varnel
{

// The start screen's overlay: asks the player to sign in and stays up until the save
// has been read. Its sign-in button starts an interactive sign-in.
class GoogleDriveLoader : public Engine::Component
{
public:
    Engine::Text* message = nullptr;
    Engine::GameObject* parent = nullptr; // the overlay
    Engine::GameObject* signIn = nullptr; // the sign-in button

    // Awake: follows the root's sign-in and ready signals, acting at once on what is already so.
    void Awake() override;
    // Start: the sign-in button is wired.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnSignIn(bool status);
    void HandleOnReady();

private:
    Engine::EventToken m_SignInToken = 0;
    Engine::EventToken m_ReadyToken = 0;
};

} // namespace Varnel
