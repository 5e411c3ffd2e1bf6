#include "engine/render/ShaderProperty.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine
{

namespace
{

// A deque keeps every name at its address while more are added, so Name() may hand out
// references; the map's keys view those stored names.
struct PropertyNames
{
    std::mutex mutex;
    std::deque<std::string> names;
    std::unordered_map<std::string_view, std::uint32_t> ids;
};

// Made on first use: properties are interned from static initialisers of other files.
PropertyNames& Names()
{
    static PropertyNames names;
    return names;
}

} // namespace

ShaderProperty::ShaderProperty(std::string_view name)
{
    PropertyNames& table = Names();
    const std::scoped_lock lock(table.mutex);
    if (const auto found = table.ids.find(name); found != table.ids.end())
    {
        m_Id = found->second;
        return;
    }
    m_Id = static_cast<std::uint32_t>(table.names.size());
    const std::string& stored = table.names.emplace_back(name);
    table.ids.emplace(stored, m_Id);
}

const std::string& ShaderProperty::Name() const
{
    PropertyNames& table = Names();
    const std::scoped_lock lock(table.mutex);
    return table.names[m_Id];
}

} // namespace Engine
