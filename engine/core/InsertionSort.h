#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine
{

// Sorts `items` by `less`, equal ones kept in their order, without the scratch buffer
// std::stable_sort allocates: for the short, nearly sorted lists sorted every frame.
template <typename T, typename Less> void InsertionSort(std::vector<T>& items, Less less)
{
    for (std::size_t i = 1; i < items.size(); ++i)
    {
        T moving = std::move(items[i]);
        std::size_t j = i;
        for (; j > 0 && less(moving, items[j - 1]); --j)
        {
            items[j] = std::move(items[j - 1]);
        }
        items[j] = std::move(moving);
    }
}

} // namespace Engine
