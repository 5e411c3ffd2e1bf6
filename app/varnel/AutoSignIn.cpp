/*
 * Looks each frame for a new game manager and listens to its sign-in result, so that the first
 * failure triggers one sign-in.
 */
#include "app/varnel/AutoSignIn.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace VarnelApp
{

void AutoSignIn::Update()
{
    Varnel::GameManager* root = Varnel::GameManager::Instance();
    if (!root || root == m_WatchedRoot)
    {
        return;
    }
    m_WatchedRoot = root;
    root->OnSignIn.Add(
        [this](bool signedIn)
        {
            if (signedIn || m_Pressed)
            {
                return;
            }
            // Set before SignIn, so a failure reported from inside that call cannot press again.
            m_Pressed = true;
            Engine::Log::Info("Signing in the local player given on the command line");
            if (Varnel::GameManager* current = Varnel::GameManager::Instance())
            {
                current->SignIn(false);
            }
        });
}

} // namespace VarnelApp
