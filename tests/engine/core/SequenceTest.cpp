/*
 * Drives coroutine sequences of a component through engine frames and checks which steps each had
 * recorded by then. The Host component supplies the coroutines, the fixture puts one Host into the
 * world for every test, and Frame or Frames moves time on by sixtieths of a second. StartSequence
 * already runs a coroutine to its first wait, so some steps are checked before a frame has passed.
 * Where a sequence should be gone, the world's count of running sequences is checked too.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

class Host : public Component
{
public:
    std::vector<std::string> steps;

    Sequence GameWait()
    {
        steps.push_back("begin");
        co_await WaitSeconds{1.0f};
        steps.push_back("after game second");
    }
    Sequence RealWait()
    {
        co_await WaitRealSeconds{1.0f};
        steps.push_back("after real second");
    }
    Sequence Child()
    {
        steps.push_back("child begin");
        co_await WaitFrame{};
        steps.push_back("child end");
    }
    Sequence Parent()
    {
        co_await Child();
        steps.push_back("parent after child");
    }
    Sequence Forever()
    {
        for (;;)
        {
            steps.push_back("tick");
            co_await WaitFrame{};
        }
    }
    // Polled by Until through the captured this, so a test can change it between frames.
    bool flag = false;
    Sequence Until()
    {
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("flag seen");
    }
    // Takes a pointer because the handle exists only once StartSequence has returned. The first
    // WaitFrame gives the caller time to store it, and the variable must outlive the sequence.
    Sequence StopsItself(SequenceHandle* self)
    {
        co_await WaitFrame{};
        // Stopping does not cut the coroutine off here: it runs on to its next wait and is not
        // resumed from there.
        StopSequence(*self);
        steps.push_back("stopped myself");
        co_await WaitFrame{};
        steps.push_back("never");
    }
};

class SequenceTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        host = &GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(SequenceTest, RunsToTheFirstWaitAtOnceThenResumesWhenTheGameSecondHasPassed)
{
    host->StartSequence(host->GameWait());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    Frames(59); // 59/60 s
    EXPECT_EQ(host->steps.size(), 1u);
    // 61/60 s in all, so the result does not hang on sixty float steps adding up to exactly one
    // second.
    Frames(2);
    EXPECT_EQ(host->steps.back(), "after game second");
}

TEST_F(SequenceTest, GameWaitsFreezeWhilePausedAndRealWaitsDoNot)
{
    Time::SetTimeScale(0.0f);
    host->StartSequence(host->GameWait());
    host->StartSequence(host->RealWait());
    // Two real seconds but no game time, so only the real wait can end.
    Frames(120);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "after real second"}));
    Time::SetTimeScale(1.0f);
    Frames(61);
    EXPECT_EQ(host->steps.back(), "after game second");
}

TEST_F(SequenceTest, AwaitingAChildRunsItToTheEndFirst)
{
    host->StartSequence(host->Parent());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"child begin"}));
    Frame();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"child begin", "child end", "parent after child"}));
    EXPECT_EQ(World::Instance().RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, DeactivationStopsSequencesAndReactivationDoesNotResumeThem)
{
    host->StartSequence(host->Forever());
    Frames(2);
    host->GetGameObject().SetActive(false);
    EXPECT_EQ(World::Instance().RunningSequenceCount(), 0u);
    host->GetGameObject().SetActive(true);
    Frames(3);
    // One tick at the start and one in each of the two frames make three; the frames after
    // reactivation add none.
    EXPECT_EQ(host->steps.size(), 3u);
}

TEST_F(SequenceTest, WaitUntilChecksEveryFrameAndPassesAtOnceWhenAlreadyTrue)
{
    host->StartSequence(host->Until());
    Frames(3);
    EXPECT_TRUE(host->steps.empty());
    host->flag = true;
    Frame();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"flag seen"}));
    // The flag is still true, so the second run passes its wait inside StartSequence and needs no
    // frame.
    host->StartSequence(host->Until());
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(SequenceTest, ASequenceMayStopItselfAndRunsNoFurther)
{
    SequenceHandle handle = 0;
    handle = host->StartSequence(host->StopsItself(&handle));
    Frames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"stopped myself"}));
    EXPECT_EQ(World::Instance().RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, InvokeCallsAfterTheDelayInGameTime)
{
    int calls = 0;
    host->Invoke([&calls] { ++calls; }, 0.5f);
    // 29 frames are 0.483 s, just short of the delay; two more make 0.517 s.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, DestroyingTheHostEndsItsSequences)
{
    host->StartSequence(host->Forever());
    GameObject::Destroy(&host->GetGameObject());
    Frame();
    EXPECT_EQ(World::Instance().RunningSequenceCount(), 0u);
}

} // namespace
