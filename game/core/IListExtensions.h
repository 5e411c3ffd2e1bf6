/*
 * Picks indices and elements from a list and shuffles it in place. The RandomElement overloads
 * draw through the matching RandomIndex but test for an empty list themselves, so that the
 * exception names the call that was made. A maximum beyond the end is cut to the list's size.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Random.h"

namespace Varnel::Utility
{

// An argument-out-of-range error: the parameter text names the call, the message says
// what was wrong. what() gives "message (Parameter 'parameter')".
class ArgumentOutOfRangeException : public std::out_of_range
{
public:
    // The base is initialised before the members, so the full message is put together while both
    // strings are still intact; only then are they moved.
    ArgumentOutOfRangeException(std::string parameter, std::string message)
        : std::out_of_range(message + " (Parameter '" + parameter + "')"), m_ParamName(std::move(parameter)),
          m_Message(std::move(message))
    {
    }
    const std::string& ParamName() const { return m_ParamName; }
    const std::string& Message() const { return m_Message; }

private:
    std::string m_ParamName;
    std::string m_Message;
};

// Random picks and shuffles over any indexable list (size() and operator[]), drawn from
// the game's random source. Upper bounds are exclusive.
class IListExtensions
{
public:
    template <typename List> static int RandomIndex(const List& list)
    {
        if (list.size() == 0)
        {
            throw ArgumentOutOfRangeException("int IList.RandomIndex()", "The list is empty");
        }
        return Engine::Random::Range(0, Count(list));
    }

    template <typename List> static int RandomIndex(const List& list, int maximumIndex)
    {
        if (list.size() == 0)
        {
            throw ArgumentOutOfRangeException("int IList.RandomIndex(int)", "The list is empty");
        }
        // With 4 elements, a maximumIndex of 10 becomes Range(0, 4), which gives 0 to 3, and a
        // maximumIndex of 2 gives 0 or 1. The caller must pass at least 1 to leave an index to
        // pick.
        return Engine::Random::Range(0, std::min(maximumIndex, Count(list)));
    }

    template <typename List> static int RandomIndex(const List& list, int minimumIndex, int maximumIndex)
    {
        if (list.size() == 0 || Count(list) < minimumIndex)
        {
            throw ArgumentOutOfRangeException("int IList.RandomIndex(int, int)", "The list is too short");
        }
        // With 6 elements, a minimum of 2 and a maximum of 10, this is Range(2, 6), which gives 2
        // to 5.
        return Engine::Random::Range(minimumIndex, std::min(maximumIndex, Count(list)));
    }

    // Returns a reference to the list's own element: writing through it changes the list, and it
    // is valid only as long as that element stays in place.
    template <typename List> static auto& RandomElement(List& list)
    {
        if (list.size() == 0)
        {
            throw ArgumentOutOfRangeException("IList.RandomElement()", "The list is empty");
        }
        return list[static_cast<std::size_t>(RandomIndex(list))];
    }

    template <typename List> static auto& RandomElement(List& list, int maximumIndex)
    {
        if (list.size() == 0)
        {
            throw ArgumentOutOfRangeException("IList.RandomElement(int)", "The list is empty");
        }
        return list[static_cast<std::size_t>(RandomIndex(list, maximumIndex))];
    }

    template <typename List> static auto& RandomElement(List& list, int minimumIndex, int maximumIndex)
    {
        // Only emptiness is tested here. A list shorter than minimumIndex is refused by
        // RandomIndex, and the exception then names that call.
        if (list.size() == 0)
        {
            throw ArgumentOutOfRangeException("IList.RandomElement(int, int)", "The list is empty");
        }
        return list[static_cast<std::size_t>(RandomIndex(list, minimumIndex, maximumIndex))];
    }

    // Fisher-Yates from the front.
    template <typename List> static void Shuffle(List& list)
    {
        const int count = Count(list);
        // Stops one short of the end, because the last element has nothing left to swap with; a
        // list of 0 or 1 elements is left as it is.
        for (int i = 0; i < count - 1; ++i)
        {
            // Drawn from i and not from 0: the places before i are settled, and i itself must be
            // possible so that an element can stay put. Four elements draw from 4, 3 and 2
            // candidates, which covers all 24 orders.
            const int j = Engine::Random::Range(i, count);
            using std::swap;
            // Called without std:: so that an element type's own swap is preferred where it has
            // one.
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

private:
    template <typename List> static int Count(const List& list) { return static_cast<int>(list.size()); }
};

} // namespace Varnel::Utility
