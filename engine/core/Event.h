#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

using EventToken = std::uint64_t;

// A multicast handler list. Raising walks a snapshot, so handlers may add or remove
// handlers (their own included) while it runs; the list itself is swapped atomically.
// A copy starts empty: handlers belong to the object that subscribed, not to copies
// made of a template.
template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    // owner may be null; it lets a subscriber drop all its handlers at once.
    EventToken Add(Handler handler, const void* owner = nullptr)
    {
        const EventToken token = ++m_LastToken;
        Update([&](List& list) { list.push_back(Entry{token, owner, std::move(handler)}); });
        return token;
    }

    void Remove(EventToken token)
    {
        Update([token](List& list) { std::erase_if(list, [token](const Entry& e) { return e.token == token; }); });
    }

    void RemoveOwner(const void* owner)
    {
        Update([owner](List& list) { std::erase_if(list, [owner](const Entry& e) { return e.owner == owner; }); });
    }

    // Replaces the handler list with an empty one: every subscriber is dropped.
    void Clear() { m_Handlers.store(nullptr); }

    bool HasSubscribers() const { return Count() > 0; }

    std::size_t Count() const
    {
        const auto list = m_Handlers.load();
        return list ? list->size() : 0;
    }

    void Raise(Args... args) const
    {
        const auto list = m_Handlers.load();
        if (!list)
        {
            return;
        }
        for (const Entry& entry : *list)
        {
            entry.handler(args...);
        }
    }

private:
    struct Entry
    {
        EventToken token;
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <typename Change> void Update(Change change)
    {
        auto current = m_Handlers.load();
        for (;;)
        {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (m_Handlers.compare_exchange_weak(current, replacement))
            {
                return;
            }
        }
    }

    std::atomic<std::shared_ptr<const List>> m_Handlers;
    inline static std::atomic<EventToken> m_LastToken{0};
};

} // namespace Engine
