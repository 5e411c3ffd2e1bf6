/*
 * Reads typed values out of one JSON file and turns the first problem into a log line that names
 * the file and the field. ReadFile parses the document, and the getters then fetch fields through
 * Member, which checks the parent object and finds the key. They share the failed flag: once Fail
 * has set it, Member returns null, so a loader may call many getters in a row and check the
 * outcome once at the end.
 */
#include "content/course/ContentReader.h"

#include <fstream>

#include "engine/core/Log.h"

namespace Varnel::Content
{

namespace
{
// Builds the dotted field path for messages: "course" and "poolSize" give "course.poolSize", while
// an empty path, meaning the document root, gives the key alone.
std::string Join(const std::string& path, const char* key)
{
    return path.empty() ? key : path + "." + key;
}
} // namespace

bool ContentReader::Fail(const std::string& field, const std::string& problem)
{
    // Only the first failure is logged. The flag stays set for the life of the reader, so another
    // file needs a new reader.
    if (!m_Failed)
    {
        Engine::Log::Error("{}: {}: {}", m_File, field, problem);
    }
    m_Failed = true;
    return false;
}

bool ContentReader::ReadFile(Json& root)
{
    std::ifstream stream(m_File);
    if (!stream)
    {
        return Fail("(file)", "cannot be opened");
    }
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
    // which is tested next.
    root = Json::parse(stream, nullptr, false);
    if (root.is_discarded())
    {
        return Fail("(file)", "not valid JSON");
    }
    return true;
}

// The pointer returned points into `object`, so it holds only while that document lives unchanged.
const ContentReader::Json* ContentReader::Member(const Json& object, const std::string& path, const char* key)
{
    if (m_Failed)
    {
        return nullptr;
    }
    if (!object.is_object())
    {
        Fail(path, "not an object");
        return nullptr;
    }
    const auto found = object.find(key);
    if (found == object.end())
    {
        Fail(Join(path, key), "missing");
        return nullptr;
    }
    return &*found;
}

bool ContentReader::GetColor(const Json& object, const std::string& path, const char* key, Engine::Color& out)
{
    const Json* value = Member(object, path, key);
    if (!value)
    {
        return false;
    }
    if (!value->is_array() || value->size() < 3 || value->size() > 4)
    {
        return Fail(Join(path, key), "not a colour [r, g, b(, a)]");
    }
    // Alpha starts at 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value->size(); ++i)
    {
        const Json& channel = (*value)[i];
        if (!channel.is_number() || channel.get<float>() < 0.0f || channel.get<float>() > 1.0f)
        {
            return Fail(Join(path, key) + "[" + std::to_string(i) + "]", "not a number in 0..1");
        }
        channels[i] = channel.get<float>();
    }
    // Written only after each channel has passed, so a bad colour leaves `out` as it was.
    out = Engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ContentReader::GetArray(const Json& object, const std::string& path, const char* key, const Json*& out)
{
    const Json* value = Member(object, path, key);
    if (!value)
    {
        return false;
    }
    if (!value->is_array())
    {
        return Fail(Join(path, key), "not a list");
    }
    out = value;
    return true;
}

bool ContentReader::GetRange(const Json& object, const std::string& path, const char* key, float& min,
                             float& max)
{
    const Json* value = Member(object, path, key);
    if (!value)
    {
        return false;
    }
    // The size is tested before the elements are indexed. Equal ends pass: [3, 3] is a range, [5,
    // 3] is not.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        (*value)[0].get<float>() > (*value)[1].get<float>())
    {
        return Fail(Join(path, key), "not a range [min, max] with min <= max");
    }
    min = (*value)[0].get<float>();
    max = (*value)[1].get<float>();
    return true;
}

bool ContentReader::GetVector(const Json& object, const std::string& path, const char* key, float (&out)[3])
{
    const Json* value = Member(object, path, key);
    if (!value)
    {
        return false;
    }
    if (!value->is_array() || value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        !(*value)[2].is_number())
    {
        return Fail(Join(path, key), "not a vector [x, y, z]");
    }
    for (std::size_t i = 0; i < 3; ++i)
    {
        out[i] = (*value)[i].get<float>();
    }
    return true;
}

bool ContentReader::GetStrings(const Json& object, const std::string& path, const char* key,
                               std::vector<std::string>& out)
{
    const Json* list = nullptr;
    if (!GetArray(object, path, key, list))
    {
        return false;
    }
    // Cleared only once the list is found. A bad element stops the loop and leaves the earlier
    // ones in `out`: ["a", 3] keeps "a" and reports index 1.
    out.clear();
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        if (!(*list)[i].is_string())
        {
            return Fail(Join(path, key) + "[" + std::to_string(i) + "]", "not a text");
        }
        out.push_back((*list)[i].get<std::string>());
    }
    return true;
}

} // namespace Varnel::Content
