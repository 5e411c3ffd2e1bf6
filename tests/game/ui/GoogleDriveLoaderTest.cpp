/*
 * Steps the sign-in overlay through the root's two signals, OnSignIn with its success flag and
 * OnReady. A failed sign-in brings up the overlay with its button and a prompt, a successful one
 * swaps the button for a loading message, and ready takes the overlay down. The signals act at
 * once, so the tests raise one and check the objects without running a frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/GoogleDriveLoader.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

// The start screen's sign-in overlay under the scene's root, which no games service
// backs: the test raises the root's sign-in and ready signals itself.
class GoogleDriveLoaderTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Root = &Engine::GameObject::Create("Root")->AddComponent<Varnel::GameManager>();
        m_Overlay = Engine::GameObject::Create("Overlay");
        m_Message = &Engine::GameObject::Create("Message", m_Overlay)->AddComponent<Engine::Text>();
        m_SignIn = Engine::GameObject::Create("Sign In", m_Overlay);
        m_SignIn->AddComponent<Engine::Button>();
        Engine::GameObject::Create("Loader")->AddConfigured<Varnel::GoogleDriveLoader>(
            [this](Varnel::GoogleDriveLoader& loader)
            {
                loader.message = m_Message;
                loader.parent = m_Overlay;
                loader.signIn = m_SignIn;
            });
        // Gives the new components a frame before a test raises a signal or counts its listeners.
        Frame();
    }

    Varnel::GameManager* m_Root = nullptr;
    Engine::GameObject* m_Overlay = nullptr;
    Engine::Text* m_Message = nullptr;
    Engine::GameObject* m_SignIn = nullptr;
};

TEST_F(GoogleDriveLoaderTest, AFailedSignInAsksForOneThenTheOverlayWaitsForTheSaveAndGoes)
{
    // Switched off first, so that finding it active below proves the failed sign-in brought it up.
    m_Overlay->SetActive(false);
    m_Root->OnSignIn.Raise(false);
    EXPECT_TRUE(m_Overlay->ActiveSelf());
    EXPECT_TRUE(m_SignIn->ActiveSelf());
    EXPECT_EQ(m_Message->GetText(), "SIGN IN TO GOOGLE PLAY TO CONTINUE");

    m_Root->OnSignIn.Raise(true);
    EXPECT_TRUE(m_Overlay->ActiveSelf()) << "up until the save is read";
    EXPECT_FALSE(m_SignIn->ActiveSelf());
    EXPECT_EQ(m_Message->GetText(), "LOADING GAME DATA FROM GOOGLE DRIVE");

    m_Root->OnReady.Raise();
    EXPECT_FALSE(m_Overlay->ActiveSelf());
}

TEST_F(GoogleDriveLoaderTest, AGoneLoaderNoLongerHearsTheRoot)
{
    // The counts are taken relative to now, as the loader need not be the only listener; what
    // matters is that each falls by exactly one.
    const std::size_t signIns = m_Root->OnSignIn.Count();
    const std::size_t readies = m_Root->OnReady.Count();
    Engine::GameObject::Destroy(Engine::GameObject::Find("Loader"));
    // The destruction gets a frame to go through before the counts are compared.
    Frame();
    EXPECT_EQ(m_Root->OnSignIn.Count(), signIns - 1);
    EXPECT_EQ(m_Root->OnReady.Count(), readies - 1);
    // With the loader alive this signal hides the overlay; here it stays up because nothing acts
    // on the signal any more.
    m_Root->OnReady.Raise();
    EXPECT_TRUE(m_Overlay->ActiveSelf());
}

} // namespace
} // namespace VarnelTest
