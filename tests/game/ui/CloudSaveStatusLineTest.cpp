/*
 * Follows one status line from a reported cloud save state to what its label shows. The fixture
 * puts the label on a child object, hands it to the component and reports states through
 * CloudSaveStatus, and the tests read back the label's text and active flag. That status is static
 * and outlives a test, so it is reset before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/CloudSaveStatus.h"
#include "game/ui/CloudSaveStatusLine.h"
#include "support/EngineFixture.h"

namespace
{

using Varnel::CloudSaveStatusLine;
using Varnel::Data::CloudSaveStatus;
using State = CloudSaveStatus::State;

class CloudSaveStatusLineTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        CloudSaveStatus::Reset();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        CloudSaveStatus::Reset();
    }

    CloudSaveStatusLine& Build()
    {
        // The label sits on a child of the component's object, so hiding the line leaves the
        // holder active.
        Engine::GameObject* holder = Engine::GameObject::Create("Status");
        Engine::GameObject* text = Engine::GameObject::Create("Line", holder);
        m_Label = &text->AddComponent<Engine::Text>();
        return holder->AddConfigured<CloudSaveStatusLine>([this](CloudSaveStatusLine& line)
                                                          { line.label = m_Label; });
    }
    bool Showing() const { return m_Label->GetGameObject().ActiveSelf(); }
    static void Report(State state) { CloudSaveStatus::Set({state, "cstrsv0.dat", {}}); }

    Engine::Text* m_Label = nullptr;
};

TEST_F(CloudSaveStatusLineTest, SaysSoWhileTheCloudCannotBeReachedAndWhenItTakesTheProgressAgain)
{
    const CloudSaveStatusLine& line = Build();
    Frames(2);
    EXPECT_FALSE(Showing()) << "nothing while all is well";

    Report(State::Unreachable);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(m_Label->GetText(), CloudSaveStatus::Message(State::Unreachable));
    // At 60 frames a second this runs one second past the notice time, so a timer that also
    // covered the unreachable state would have hidden the line by now.
    Frames(static_cast<int>(line.noticeSeconds * 60.0f) + 60);
    EXPECT_TRUE(Showing()) << "stays while it lasts";

    Report(State::Saved);
    EXPECT_EQ(m_Label->GetText(), CloudSaveStatusLine::SavedAgainMessage);
    Frames(static_cast<int>(line.noticeSeconds * 60.0f) + 10);
    EXPECT_FALSE(Showing()) << "a one-off notice goes away";
}

TEST_F(CloudSaveStatusLineTest, ANewScreenShowsWhatIsAlreadyTheCase)
{
    Report(State::Restored);
    // The state is reported before the line exists, so the line has to read the current status
    // itself instead of waiting for a change. No frame runs before the checks.
    Build();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(m_Label->GetText(), CloudSaveStatus::Message(State::Restored));
}

} // namespace
