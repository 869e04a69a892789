#pragma once

#include <vector>

namespace cellblock
{

// An empty list gives each of these a default value.

template <class T>
T FirstValue(const std::vector<T>& list)
{
    return list.empty() ? T() : list.front();
}

template <class T>
T LastValue(const std::vector<T>& list)
{
    return list.empty() ? T() : list.back();
}

template <class T>
T PopFirst(std::vector<T>& list)
{
    T first = FirstValue(list);
    if (!list.empty())
        list.erase(list.begin());
    return first;
}

} // namespace cellblock
