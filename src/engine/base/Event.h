#pragma once

#include "engine/base/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace cellblock
{

/// A list of handlers, run in the order they were added. A raise runs the handlers that were there when it began and
/// may be re-entered. Adding a handler twice runs it twice.
template <class... Args>
class Event
{
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler)
    {
        std::vector<Handler>& handlers = Editable();
        std::erase_if(handlers, [](const Handler& other) { return !other; });
        handlers.push_back(std::move(handler));
    }

    template <class Object, class Function>
    void Add(Object* object, Function function)
    {
        Add(Handler(object, std::move(function)));
    }

    /// Adds a method at the end, and takes an earlier subscription of it away.
    template <class Object, class Method>
    void AddOnce(Object* object, Method method)
    {
        Remove(object, method);
        Add(object, method);
    }

    /// Takes away the last subscription of the handler, if there is one.
    void Remove(const Handler& handler)
    {
        if (!_handlers)
            return;
        const auto found = std::find(_handlers->rbegin(), _handlers->rend(), handler);
        if (found == _handlers->rend())
            return;

        const auto index = _handlers->rend() - found - 1;
        std::vector<Handler>& handlers = Editable();
        handlers.erase(handlers.begin() + index);
    }

    template <class Object, class Method>
    void Remove(Object* object, Method method)
    {
        Remove(Handler(object, method));
    }

    /// Takes away every method and closure of `object`.
    void RemoveAll(const Tracked* object)
    {
        if (_handlers)
            std::erase_if(Editable(), [object](const Handler& handler) { return handler.BelongsTo(*object); });
    }

    void Clear()
    {
        if (_handlers)
            Editable().clear();
    }

    std::size_t Count() const { return _handlers ? _handlers->size() : 0; }

    void Raise(Args... args) const
    {
        if (const auto handlers = _handlers)
        {
            for (const Handler& handler : *handlers)
                handler(args...);
        }
    }

private:
    /// A running raise shares the list, and keeps the old one while a copy is changed.
    std::vector<Handler>& Editable()
    {
        if (!_handlers)
            _handlers = std::make_shared<std::vector<Handler>>();
        else if (_handlers.use_count() > 1)
        {
            if (_spare.use_count() != 1)
                _spare = std::make_shared<std::vector<Handler>>();
            *_spare = *_handlers;
            _handlers.swap(_spare);
        }
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;

    /// The list given up last, which takes the next copy: many handlers leave while they run, and that must not
    /// allocate.
    std::shared_ptr<std::vector<Handler>> _spare;
};

} // namespace cellblock
