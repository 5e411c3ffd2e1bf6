/*
 * Loads the course tuning and the looks of the five worlds from JSON and keeps them in one shared
 * instance. Load reads everything into local values through a single ContentReader and copies them
 * into the members only when the whole file has passed. The read helpers let the reader remember
 * the first failure, so they call getter after getter and ask for the result at the end.
 * EnsureLoaded has to succeed before the accessors return authored values; until then they give
 * the defaults from the header.
 */
#include "content/course/CourseContent.h"

#include <fstream>

#include "content/course/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Varnel::Content
{

namespace
{

using Json = nlohmann::json;

// The getters' results are ignored on purpose: after the first failure the rest do nothing, and
// the closing Failed() check reports it.
bool ReadCourse(ContentReader& reader, const Json& root, CourseContent::Course& course)
{
    const Json* node = reader.Member(root, "", "course");
    if (!node)
    {
        return false;
    }
    const std::string path = "course";
    reader.Get(*node, path, "pieceLength", course.pieceLength);
    reader.Get(*node, path, "poolSize", course.poolSize);
    reader.Get(*node, path, "spawnRandom", course.spawnRandom);
    reader.Get(*node, path, "defaultPieceZ", course.defaultPieceZ);
    reader.Get(*node, path, "gateZ", course.gateZ);
    reader.Get(*node, path, "maxZPosition", course.maxZPosition);
    reader.Get(*node, path, "doorActionTime", course.doorActionTime);
    reader.Get(*node, path, "doorSmoothTime", course.doorSmoothTime);
    reader.Get(*node, path, "doorRise", course.doorRise);
    reader.Get(*node, path, "doorTriggerDepth", course.doorTriggerDepth);
    reader.Get(*node, path, "oneWaySpeed", course.oneWaySpeed);
    // Limits are checked only when each field was read, since after a failure some values would
    // still be defaults. A length of 40 passes, 39.9 does not; a poolSize of 0 fails.
    if (!reader.Failed() &&
        (course.pieceLength < 40.0f || course.poolSize < 1 || course.maxZPosition <= 0.0f))
    {
        return reader.Fail(path, "pieceLength below 40, poolSize below 1 or maxZPosition not positive");
    }
    return !reader.Failed();
}

// Replaces `out` with one entry per list element. After a bad element the loop still adds entries
// holding defaults, but the false result makes Load discard them all.
bool ReadWeather(ContentReader& reader, const Json& list, const std::string& path,
                 std::vector<CourseContent::Weather>& out)
{
    out.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        // Gives messages an exact place, such as "[1].rate" behind the list's path for the second
        // effect.
        const std::string at = path + "[" + std::to_string(i) + "]";
        CourseContent::Weather weather;
        reader.Get(list[i], at, "name", weather.name);
        reader.GetColor(list[i], at, "color", weather.color);
        reader.Get(list[i], at, "rate", weather.rate);
        reader.Get(list[i], at, "speed", weather.speed);
        reader.Get(list[i], at, "size", weather.size);
        reader.Get(list[i], at, "gravity", weather.gravity);
        reader.Get(list[i], at, "additive", weather.additive);
        out.push_back(weather);
    }
    if (!reader.Failed() && out.empty())
    {
        // The weather manager needs a divisor once a level manager picks the effect.
        return reader.Fail(path, "needs at least one effect");
    }
    return !reader.Failed();
}

// The world's entry is looked up by the enum's name, so the keys under "worlds" have to match
// LevelSceneTypeExtension::Name exactly.
bool ReadWorld(ContentReader& reader, const Json& worlds, LevelSceneType type, CourseContent::World& world)
{
    const std::string name = LevelSceneTypeExtension::Name(type);
    const Json* node = reader.Member(worlds, "worlds", name.c_str());
    if (!node)
    {
        return false;
    }
    const std::string path = "worlds." + name;
    reader.GetColor(*node, path, "fog", world.fog);
    reader.GetColor(*node, path, "sky", world.sky);
    reader.GetColor(*node, path, "ambient", world.ambient);
    reader.GetColor(*node, path, "groundLow", world.groundLow);
    reader.GetColor(*node, path, "groundHigh", world.groundHigh);
    reader.GetColor(*node, path, "obstacle", world.obstacle);
    reader.GetColor(*node, path, "pole", world.pole);
    reader.GetColor(*node, path, "accent", world.accent);
    reader.Get(*node, path, "fogStart", world.fogStart);
    reader.Get(*node, path, "fogEnd", world.fogEnd);
    reader.Get(*node, path, "terrainAmplitude", world.terrainAmplitude);
    reader.Get(*node, path, "edgeRise", world.edgeRise);
    reader.Get(*node, path, "curveStrength", world.curveStrength);
    reader.Get(*node, path, "tiltStrength", world.tiltStrength);
    const Json* weather = nullptr;
    // This also catches a failure in any field above, because GetArray returns false once the
    // reader has failed. `weather` is therefore never null below.
    if (!reader.GetArray(*node, path, "weather", weather))
    {
        return false;
    }
    return ReadWeather(reader, *weather, path + ".weather", world.weather);
}

} // namespace

// Built on first call and shared by all callers, so a Load through one reference is seen by each
// of them.
CourseContent& CourseContent::Instance()
{
    static CourseContent content;
    return content;
}

std::filesystem::path CourseContent::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "course" / "course.json";
}

// Any successful Load counts, including one from another file. After a failure m_Loaded stays
// false, so the next call reads the file again.
bool CourseContent::EnsureLoaded()
{
    return m_Loaded || Load(DefaultFile());
}

bool CourseContent::Load(const std::filesystem::path& file)
{
    ContentReader reader(file.string());
    Json root;
    if (!reader.ReadFile(root))
    {
        return false;
    }
    // Filled apart from the members, so a file that fails halfway, say in its third world, leaves
    // the old tuning and looks complete.
    Course course;
    std::array<World, 5> worlds{};
    if (!ReadCourse(reader, root, course))
    {
        return false;
    }
    const Json* worldNodes = reader.Member(root, "", "worlds");
    if (!worldNodes)
    {
        return false;
    }
    // The index is cast to the enum, so the five worlds need the values 0 to 4. Each has to be
    // present in the file; one missing world fails the load.
    for (std::size_t i = 0; i < worlds.size(); ++i)
    {
        if (!ReadWorld(reader, *worldNodes, static_cast<LevelSceneType>(i), worlds[i]))
        {
            return false;
        }
    }
    // Assigned in place: references handed out earlier by CourseTuning and WorldLook stay valid
    // but show the new values.
    m_Course = course;
    m_Worlds = worlds;
    m_Loaded = true;
    return true;
}

// A value outside the table gives the look of world 0 instead of reading past the end. A negative
// one becomes a huge index and ends there too.
const CourseContent::World& CourseContent::WorldLook(LevelSceneType world) const
{
    const auto index = static_cast<std::size_t>(world);
    return m_Worlds[index < m_Worlds.size() ? index : 0];
}

} // namespace Varnel::Content
