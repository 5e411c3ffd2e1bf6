/*
 * Builds courses from the shipped course content and checks them at three depths. The first test
 * builds each world and inspects the piece templates, the start gate, the weather and the fog,
 * without running a frame. The second flies a jet through one world frame by frame: its collider
 * enters trigger volumes, TagRelay passes their tags to the spawner, and the chain of active
 * pieces is checked after each step. The third writes spoilt copies of the content to a temporary
 * file and expects the loader to refuse each with a message naming the field.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/course/CourseBuilder.h"
#include "content/course/CourseContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "game/combat/SpawnManager.h"
#include "game/core/LocalPlayer.h"
#include "game/levels/Door.h"
#include "game/levels/OneDirectionObstacle.h"
#include "game/levels/ResetZ.h"
#include "game/levels/ScenePiece.h"
#include "game/levels/ScenePieceSet.h"
#include "game/levels/ScenePieceSpawner.h"
#include "game/levels/WeatherManager.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GameObject;
using Varnel::LevelSceneType;
using Varnel::ScenePiece;

// What the player's controller does for the spawner: hand on the tag of every volume entered.
class TagRelay : public Engine::Component
{
public:
    // Must be set before the first trigger contact, since OnTriggerEnter uses it without a null
    // check.
    Varnel::ScenePieceSpawner* spawner = nullptr;
    int midpoints = 0;
    void OnTriggerEnter(Engine::Collider& other) override
    {
        const std::string& tag = other.GetGameObject().Tag();
        // Counted apart from the spawner, so the flight test can prove that the jet really went
        // through pieces and that the chain did not merely stand still.
        midpoints += tag == "Scene Piece Midpoint" ? 1 : 0;
        spawner->HandleOnPlayerTriggerEnter(tag);
    }
};

class CourseBuilderTest : public VarnelTest::EngineFixture
{
protected:
    void TearDown() override
    {
        // The registration is static and points at the jet's transform, so it is cleared before
        // the base teardown and does not reach the next test.
        Varnel::LocalPlayer::Register(nullptr);
        EngineFixture::TearDown();
    }

    // Collects one tag per collider, not per object. The multiset keeps repeats, so a piece with
    // two midpoint volumes counts 2 and fails the check for exactly one.
    static std::multiset<std::string> TagsBelow(const GameObject& root)
    {
        std::multiset<std::string> tags;
        for (const Engine::Collider* collider : root.GetComponentsInChildren<Engine::Collider>(true))
        {
            tags.insert(collider->GetGameObject().Tag());
        }
        return tags;
    }
};

TEST_F(CourseBuilderTest, EveryWorldHasItsOwnPiecesWithAnEndAMidpointAndFurniture)
{
    // The piece length comes from the loaded content, so EnsureLoaded has to run before
    // CourseTuning is read. A retuned length then needs no change here.
    const float length = []
    {
        Varnel::Content::CourseContent::Instance().EnsureLoaded();
        return Varnel::Content::CourseContent::Instance().CourseTuning().pieceLength;
    }();
    std::set<float> fogReds;
    // Relies on Tutorial being the last enumerator and on the values running from 0 without gaps.
    // A world added after it would not be visited.
    for (int w = 0; w <= static_cast<int>(LevelSceneType::Tutorial); ++w)
    {
        const auto world = static_cast<LevelSceneType>(w);
        SCOPED_TRACE(Varnel::LevelSceneTypeExtension::Name(world));
        const Varnel::Content::Course course = Varnel::Content::BuildCourse(world);
        ASSERT_NE(course.spawner, nullptr);
        ASSERT_GE(course.spawner->templates.size(), 4u);
        std::multiset<std::string> all;
        for (const ScenePiece* piece : course.spawner->templates)
        {
            const GameObject& root = piece->GetGameObject();
            ASSERT_NE(piece->nextSpawnPoint, nullptr);
            EXPECT_TRUE(piece->nextSpawnPoint->IsChildOf(root.GetTransform()));
            // The next piece is placed at this point, so it must lie exactly one piece length
            // along z, with no sideways or vertical step.
            EXPECT_EQ(piece->nextSpawnPoint->LocalPosition(), glm::vec3(0.0f, 0.0f, length));
            EXPECT_NE(root.GetComponent<Varnel::ResetZ>(), nullptr);
            const std::multiset<std::string> tags = TagsBelow(root);
            EXPECT_EQ(tags.count("Scene Piece Midpoint"), 1u) << root.Name();
            // Either kind of hazard will do for a single piece. The loop over the gathered tags
            // below asks for each kind, but only somewhere in the world.
            EXPECT_GT(tags.count("Obstacle") + tags.count("Pole"), 0u) << root.Name();
            all.insert(tags.begin(), tags.end());
        }
        for (const char* tag : {"Obstacle", "Pole", "Interactible Disabler", "Audocontrol"})
        {
            EXPECT_GT(all.count(tag), 0u) << tag;
        }
        // Runs the probe on the template roots and stops at the first hit. The probes return
        // component pointers, so null means not found.
        auto anyPieceHas = [&](auto probe)
        {
            for (const ScenePiece* piece : course.spawner->templates)
            {
                if (probe(piece->GetGameObject()))
                {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(
            anyPieceHas([](const GameObject& g) { return g.GetComponentInChildren<Varnel::Door>(true); }));
        EXPECT_TRUE(anyPieceHas([](const GameObject& g)
                                { return g.GetComponentInChildren<Varnel::ScenePieceSet>(true); }));
        EXPECT_TRUE(anyPieceHas([](const GameObject& g)
                                { return g.GetComponentInChildren<Varnel::OneDirectionObstacle>(true); }));
        EXPECT_EQ(TagsBelow(*course.gate).count("Start Stop"), 1u);
        EXPECT_GE(course.weather->particleSystems.size(), 1u);
        // Fog lives in static render settings shared by the worlds, so it has to be read here,
        // before the next pass builds another course.
        EXPECT_TRUE(Engine::RenderSettings::fog);
        fogReds.insert(Engine::RenderSettings::fogColor.r);
    }
    // Equal values merge in the set, so 5 entries mean that no two worlds share a red component.
    // Only red is compared: two fogs differing just in green or blue would fail.
    EXPECT_EQ(fogReds.size(), 5u) << "each world its own fog";
}

TEST_F(CourseBuilderTest, ALongFlightKeepsThreePiecesJoinedEndToEndAndShiftsBackPastTheLimit)
{
    const Varnel::Content::Course course = Varnel::Content::BuildCourse(LevelSceneType::Volcanic);
    ASSERT_NE(course.spawner, nullptr);
    // The joins checked below have to hold in whatever order the pieces are drawn.
    course.spawner->spawnRandom = true;
    GameObject* jet = GameObject::Create("Jet");
    jet->SetTag("Player");
    jet->AddComponent<Engine::Rigidbody>();
    jet->AddComponent<Varnel::ResetZ>();
    Engine::Collider::AddBox(*jet, {2.0f, 1.0f, 6.0f});
    // The spawner is handed over in the configuring callback, so the relay has it before any
    // contact can arrive.
    TagRelay& relay = jet->AddConfigured<TagRelay>([&](TagRelay& r) { r.spawner = course.spawner; });
    jet->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Varnel::LocalPlayer::Register(&jet->GetTransform());
    Frame();
    // Taken after the first frame, so pieces made at start-up are included. The same count after
    // the flight means that pieces were reused.
    const std::size_t pieces = GameObject::FindObjectsOfType<ScenePiece>(true).size();
    EXPECT_TRUE(course.gate->ActiveSelf());

    const float speed = 120.0f; // units per second
    int shifts = 0;
    // Each frame moves the jet 120 / 60 = 2 units, so 2100 frames cover 4200. That passes the
    // shift limit of 3600 once and ends near 600, too short for a second shift.
    for (int frame = 0; frame < 2100; ++frame)
    {
        const float before = jet->GetTransform().Position().z;
        jet->GetTransform().Translate({0.0f, 0.0f, speed / 60.0f});
        Frame();
        // The jet only moves forward, so a smaller z after the frame can only come from a shift.
        shifts += jet->GetTransform().Position().z < before ? 1 : 0;
        const auto& chain = course.spawner->activePool;
        ASSERT_LE(chain.size(), 3u);
        // Starts at 1 because each piece is compared with its predecessor. The tolerance absorbs
        // float rounding, and the join must also survive the frame of the shift, when the pieces
        // have to move together.
        for (std::size_t i = 1; i < chain.size(); ++i)
        {
            ASSERT_NEAR(
                glm::distance(chain[i]->GetTransform().Position(), chain[i - 1]->nextSpawnPoint->Position()),
                0.0f, 0.01f);
        }
        ASSERT_GT(chain.back()->nextSpawnPoint->Position().z, jet->GetTransform().Position().z + 200.0f)
            << "the course always reaches well ahead of the jet";
    }
    EXPECT_EQ(shifts, 1);
    EXPECT_GT(relay.midpoints, 20);
    EXPECT_FALSE(course.gate->ActiveSelf());
    EXPECT_EQ(GameObject::FindObjectsOfType<ScenePiece>(true).size(), pieces) << "flying creates no pieces";
}

TEST_F(CourseBuilderTest, BadCourseContentIsRefusedNamingTheFileAndTheField)
{
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("varnel-course-" + std::to_string(::getpid()) + ".json");
    std::ifstream shipped(Varnel::Content::CourseContent::DefaultFile());
    nlohmann::json good = nlohmann::json::parse(shipped);
    struct Case
    {
        std::function<void(nlohmann::json&)> spoil;
        std::string field;
    };
    // Each case breaks one thing in an otherwise valid document, so the expected message can only
    // come from that change. The poolSize case expects a text about pieceLength because that
    // message is reported for the course block as a whole.
    const Case cases[] = {
        {[](nlohmann::json& j) { j["course"].erase("pieceLength"); }, "course.pieceLength: missing"},
        {[](nlohmann::json& j) { j["course"]["poolSize"] = 0; }, "course: pieceLength below 40"},
        {[](nlohmann::json& j) {
             // The first entry, 1, is still in range and the second, 2, is not, so the message
             // must carry index 1.
             j["worlds"]["Volcanic"]["fog"] = {1, 2, 0};
         },
         "worlds.Volcanic.fog[1]: not a number in 0..1"},
        {[](nlohmann::json& j) { j["worlds"]["Aerial"]["weather"] = nlohmann::json::array(); },
         "worlds.Aerial.weather: needs at least one effect"},
        {[](nlohmann::json& j) { j["worlds"].erase("Tutorial"); }, "worlds.Tutorial: missing"},
    };
    // A separate object rather than the shared instance, so the refused loads do not touch the
    // content other tests use.
    Varnel::Content::CourseContent content;
    for (const Case& c : cases)
    {
        nlohmann::json spoilt = good;
        c.spoil(spoilt);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(file) << spoilt.dump();
        // A new capture per case, so that a message from an earlier case cannot satisfy this one.
        Engine::LogCapture log;
        EXPECT_FALSE(content.Load(file));
        EXPECT_TRUE(log.Contains(file.string() + ": " + c.field)) << c.field;
    }
    std::filesystem::remove(file);
}

} // namespace
