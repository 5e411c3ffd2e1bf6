#pragma once

#include <cstdint>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/World.h"

namespace Engine
{

// A reference set while the game runs (a target, a spawned object, a listener) that
// knows when the object it names has gone: it keeps the object's slot and generation
// and reads as empty once the object is destroyed, even after the slot is reused.
// A pooled object that is only deactivated is still there; callers check activity
// themselves, as they would with a raw pointer.
//
// T is GameObject, Transform or a Component type.
template <typename T> class Handle
{
public:
    Handle() = default;
    Handle(T* target) { Set(target); } // NOLINT: a handle stands in for the pointer it wraps

    Handle& operator=(T* target)
    {
        Set(target);
        return *this;
    }

    // Null when nothing was set or the object is gone.
    T* Get() const
    {
        if (!m_Pointer || !World::Instance().IsAlive(m_Slot, m_Generation))
        {
            return nullptr;
        }
        return m_Pointer;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset()
    {
        m_Pointer = nullptr;
        m_Slot = 0;
        m_Generation = 0;
    }

    // Same target (both empty counts as the same); a gone target equals an empty handle.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    // Instantiate: a handle into the template now names the copy's object.
    void Remap(const ReferenceMap& map)
    {
        T* target = Get();
        if (!target)
        {
            return;
        }
        map.Remap(target);
        Set(target);
    }

private:
    static const GameObject* OwnerOf(const T* target)
    {
        if constexpr (std::is_same_v<T, GameObject>)
        {
            return target;
        }
        else if constexpr (std::is_same_v<T, Transform>)
        {
            return &target->Owner();
        }
        else
        {
            static_assert(std::is_base_of_v<Component, T>,
                          "Handle needs a GameObject, Transform or Component");
            return &target->GetGameObject();
        }
    }

    void Set(T* target)
    {
        if (!target)
        {
            Reset();
            return;
        }
        const GameObject* owner = OwnerOf(target);
        m_Pointer = target;
        m_Slot = owner->Slot();
        m_Generation = owner->Generation();
    }

    T* m_Pointer = nullptr;
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0; // 0 never names a live object: generations start at 1
};

// The objects of a list of handles that are still there, as pointers, for loops:
// `for (Enemy* each : LivePointers(enemies))`.
template <typename T> auto LivePointers(const std::vector<Handle<T>>& handles)
{
    return handles | std::views::transform([](const Handle<T>& each) { return each.Get(); }) |
           std::views::filter([](T* each) { return each != nullptr; });
}

} // namespace Engine
