/*
 * Pins down when and in which order component callbacks run. Each Recorder writes "label.Callback"
 * to the fixture's log, and the tests drive the engine through scene loads, frames, activation and
 * destruction, then compare the log with the expected sequence. Inside a build, Awake waits until
 * the builder has finished; outside one it runs while the component is being added, so fields
 * needed by Awake go through AddConfigured. Tests about later events run one frame and clear the
 * log first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace Engine;
using VarnelTest::CallLog;

namespace
{

class Recorder : public Component
{
public:
    // Must be set before the component awakes, because the callbacks write through it without a
    // check.
    CallLog* log = nullptr;
    std::string label;
    int authoredValue = 0;
    // Starts at -1, which differs from authoredValue's default of 0, so an Awake that never ran
    // cannot pass for one that read the default.
    int valueSeenInAwake = -1;

    void Awake() override
    {
        valueSeenInAwake = authoredValue;
        log->Add(label + ".Awake");
    }
    void OnEnable() override { log->Add(label + ".OnEnable"); }
    void Start() override { log->Add(label + ".Start"); }
    void Update() override { log->Add(label + ".Update"); }
    void LateUpdate() override { log->Add(label + ".LateUpdate"); }
    void OnDisable() override { log->Add(label + ".OnDisable"); }
    void OnDestroy() override { log->Add(label + ".OnDestroy"); }
};

// Creates another object from inside its own Awake, like a manager that spawns a helper.
class Spawning : public Component
{
public:
    CallLog* log = nullptr;
    void Awake() override
    {
        // The callback fills in log and label before the child's Awake, which already writes to
        // the log. Setting them on the returned component could come too late.
        GameObject::Create("spawned")->AddConfigured<Recorder>([this](Recorder& child) {
            child.log = log;
            child.label = "spawned";
        });
    }
};

class LifecycleTest : public VarnelTest::EngineFixture
{
protected:
    // Adds a Recorder that is ready to log from its first callback, whether or not a build is
    // open. The label is separate from the object's name, so two recorders on one object can be
    // told apart.
    Recorder& Add(GameObject& object, const std::string& label)
    {
        return object.AddConfigured<Recorder>([&](Recorder& recorder) {
            recorder.log = &log;
            recorder.label = label;
        });
    }
    CallLog log;
};

TEST_F(LifecycleTest, SceneObjectsAwakeInCreationOrderAndStartBeforeTheirFirstUpdate)
{
    SceneManager::Register("Scenes/Test", [this] {
        Add(*GameObject::Create("a"), "a");
        Add(*GameObject::Create("b"), "b");
    });
    // Runs the builder registered above; both objects have logged Awake and OnEnable by the time
    // it returns, before any frame.
    ASSERT_TRUE(SceneManager::LoadScene("Scenes/Test"));
    Frame();
    Frame();

    const std::vector<std::string> expected = {
        "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", // when the scene is built
        "a.Start", "b.Start",                             // first frame: every Start before any Update
        "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
        "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake)
{
    Recorder* recorder = nullptr;
    SceneManager::Register("Scenes/Test", [&] {
        recorder = &Add(*GameObject::Create("a"), "a");
        // Set after AddConfigured has returned, yet Awake must still see 42. This works only
        // because the load holds Awake back until the whole builder has run.
        recorder->authoredValue = 42;
    });
    SceneManager::LoadScene("Scenes/Test");
    EXPECT_EQ(recorder->valueSeenInAwake, 42);
}

TEST_F(LifecycleTest, AddComponentOutsideABuildAwakesAtOnce)
{
    GameObject* object = GameObject::Create("a");
    Add(*object, "a");
    // No frame has run, so Start is not in the list yet; only Awake and OnEnable belong to adding
    // the component.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAwakeStartsInTheSameFrame)
{
    SceneManager::Register("Scenes/Test", [this] {
        GameObject::Create("spawner")->AddComponent<Spawning>().log = &log; // builders defer Awake
        Add(*GameObject::Create("late"), "late");
    });
    SceneManager::LoadScene("Scenes/Test");
    Frame();
    ASSERT_GE(log.lines.size(), 6u);
    // Both awoke before either started.
    const auto position = [this](const std::string& line) {
        // Gives the index of the line's first occurrence, so a smaller number means an earlier
        // call.
        return std::find(log.lines.begin(), log.lines.end(), line) - log.lines.begin();
    };
    // The two checks cross over: each object's Awake must come before the other's Start. The
    // spawned object, which did not exist when the builder ended, therefore joins the same round
    // of Starts as "late".
    EXPECT_LT(position("spawned.Awake"), position("late.Start"));
    EXPECT_LT(position("late.Awake"), position("spawned.Start"));
    EXPECT_LT(position("spawned.Start"), position("spawned.Update"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotAwakeAgain)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    Add(*child, "child");
    Frame();
    // Drops Awake, OnEnable, Start and the first updates, so the list below holds only what the
    // switching causes.
    log.Clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent, which is why
    // switching the parent back on is enough to revive it.
    EXPECT_TRUE(child->ActiveSelf());
    Frame();
    parent->SetActive(true);
    Frame();

    // The frame spent inactive adds nothing, and after OnEnable the child goes straight to Update:
    // Awake and Start belong to its first activation only.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Update",
                                                   "child.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation)
{
    // Opens a build by hand so that SetActive(false) comes before Awake. Without it, Add would log
    // Awake and OnEnable at once and the object would never have been created inactive.
    World::Instance().BeginBuild();
    GameObject* object = GameObject::Create("pooled");
    Add(*object, "pooled");
    object->SetActive(false);
    World::Instance().EndBuild();
    EXPECT_TRUE(log.lines.empty());

    object->SetActive(true);
    Frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"pooled.Awake", "pooled.OnEnable", "pooled.Start",
                                                   "pooled.Update", "pooled.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    GameObject* object = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", object);
    Add(*object, "doomed");
    Add(*child, "child");
    Frame();
    log.Clear();

    // Marks the child along with its parent, although only the parent is passed in.
    GameObject::Destroy(object);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(object->Name(), "doomed"); // still valid memory until the frame ends
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    Frame();

    // The parent's callbacks come first, each OnDisable directly before its OnDestroy. There is no
    // Update line, so a destroyed object takes no part in the frame that removes it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"doomed.OnDisable", "doomed.OnDestroy", "child.OnDisable",
                                                   "child.OnDestroy"}));
    EXPECT_TRUE(World::Instance().Objects().empty());
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsStepsButNotItsNeighbours)
{
    GameObject* object = GameObject::Create("a");
    Recorder& first = Add(*object, "first");
    Add(*object, "second");
    Frame();
    log.Clear();
    first.SetEnabled(false);
    Frame();
    // Only the component is switched off, not its object, so "second" on the same object keeps
    // updating.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first.OnDisable", "second.Update", "second.LateUpdate"}));
}

TEST_F(LifecycleTest, FindByTypeSeesOnlyActiveSceneObjects)
{
    GameObject* visible = GameObject::Create("visible");
    Add(*visible, "visible");
    GameObject* hidden = GameObject::Create("hidden");
    Add(*hidden, "hidden");
    hidden->SetActive(false);
    GameObject* templateRoot = GameObject::CreateTemplate("template");
    Add(*templateRoot, "template");

    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    // Passing true adds the inactive object but not the template: three recorders exist, one is
    // found by default and two here.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>()->label, "visible");
    EXPECT_NE(templateRoot->GetComponent<Recorder>(), nullptr); // templates can be read
    EXPECT_FALSE(templateRoot->ActiveInHierarchy());
}

} // namespace
