/*
 * Drives the overlay from two signals of the game root: the sign-in result sets the text and the
 * button, and readiness hides the overlay. Awake subscribes to each signal and then handles a
 * state already reached, so it does not matter which came first.
 */
#include "game/ui/GoogleDriveLoader.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace Varnel
{

void GoogleDriveLoader::Awake()
{
    GameManager* root = GameManager::Instance();
    if (!root)
    {
        return;
    }
    m_SignInToken = root->OnSignIn.Add([this](bool status) { HandleOnSignIn(status); }, this);
    if (root->IsSignedIn())
    {
        HandleOnSignIn(true);
    }
    m_ReadyToken = root->OnReady.Add([this] { HandleOnReady(); }, this);
    if (root->Ready())
    {
        HandleOnReady();
    }
}

void GoogleDriveLoader::Start()
{
    Engine::Button* button = signIn ? signIn->GetComponent<Engine::Button>() : nullptr;
    if (button)
    {
        button->onClick.Add(
            []
            {
                // The root is looked up at the time of the click, so the lambda holds no pointer
                // that could go stale.
                if (GameManager* root = GameManager::Instance())
                {
                    root->SignIn(false);
                }
            },
            this);
    }
}

void GoogleDriveLoader::OnDestroy()
{
    if (GameManager* root = GameManager::Instance())
    {
        root->OnSignIn.Remove(m_SignInToken);
        root->OnReady.Remove(m_ReadyToken);
    }
}

void GoogleDriveLoader::HandleOnSignIn(bool status)
{
    // Only a failed sign-in raises the overlay. Success leaves its visibility alone, because the
    // save may still be loading and HandleOnReady does the hiding.
    if (!status && parent)
    {
        parent->SetActive(true);
    }
    if (signIn)
    {
        signIn->SetActive(!status);
    }
    if (message)
    {
        message->SetText(status ? "LOADING GAME DATA FROM GOOGLE DRIVE"
                                : "SIGN IN TO GOOGLE PLAY TO CONTINUE");
    }
}

void GoogleDriveLoader::HandleOnReady()
{
    if (parent)
    {
        parent->SetActive(false);
    }
    // The menu under the overlay takes taps from now on.
    Engine::Application::ReportFullyDrawn();
}

void GoogleDriveLoader::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(message);
    map.Remap(parent);
    map.Remap(signIn);
}

} // namespace Varnel
