#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace cellblock
{

/// Lends plain objects. It starts with a number of them, makes more when it runs dry and owns them all. The borrower
/// sets up what he takes.
template <class T>
class Pool
{
public:
    explicit Pool(int initialSize)
    {
        for (int i = 0; i < initialSize; ++i)
            Grow();
    }

    T& Spawn()
    {
        if (_free.empty())
            Grow();
        T* item = _free.back();
        _free.pop_back();
        return *item;
    }

    /// Returning an object that is already back does nothing.
    void Despawn(T& item)
    {
        if (std::ranges::find(_free, &item) == _free.end())
            _free.push_back(&item);
    }

    std::size_t LentCount() const { return _all.size() - _free.size(); }

private:
    void Grow() { _free.push_back(_all.emplace_back(std::make_unique<T>()).get()); }

    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _free;
};

} // namespace cellblock
