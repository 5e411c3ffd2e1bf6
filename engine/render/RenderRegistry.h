#pragma once

#include <algorithm>
#include <vector>

namespace Engine
{

// The enabled renderers, cameras and lights of one kind, kept by their OnEnable /
// OnDisable so that the backend never searches the scene by type while drawing.
// Kept in enable order.
template <typename T> class RenderRegistry
{
public:
    static void Add(T* item)
    {
        if (std::find(m_Items.begin(), m_Items.end(), item) == m_Items.end())
        {
            // Pooled objects switch on and off all through a mission: room for plenty up
            // front, doubled when a scene outgrows it, so activation does not allocate.
            if (m_Items.size() == m_Items.capacity())
            {
                m_Items.reserve(std::max<std::size_t>(1024, m_Items.capacity() * 2));
            }
            m_Items.push_back(item);
        }
    }
    static void Remove(T* item) { std::erase(m_Items, item); }
    static const std::vector<T*>& Items() { return m_Items; }

private:
    inline static std::vector<T*> m_Items;
};

} // namespace Engine
