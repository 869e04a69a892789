#pragma once

#include "engine/base/Tracked.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace cellblock
{

/// Something to call later: `{this, &Door::Close}`, or a closure. Two callbacks are equal when they name the same
/// object and method; a closure equals only its own copies. Calling one that is empty, or whose object is gone, does
/// nothing.
template <class... Args>
class Callback
{
public:
    Callback() = default;

    /// A method, which takes either the arguments or none. Binding it allocates nothing.
    template <std::derived_from<Tracked> Object, class Method, class Class>
    Callback(Object* object, Method Class::* method) : _target(object), _lifetime(object->GetLifetime())
    {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
        _object = static_cast<Class*>(object);
        _call = [](const Callback& self, Args... args) {
            Method Class::* bound = nullptr;
            std::memcpy(&bound, self._method.data(), sizeof(bound));
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>)
                (static_cast<Class*>(self._object)->*bound)(args...);
            else
                (static_cast<Class*>(self._object)->*bound)();
        };
    }

    /// A closure that is called only while `owner` exists.
    template <class Closure>
        requires(!std::is_member_pointer_v<Closure>)
    Callback(const Tracked* owner, Closure closure) : Callback(std::move(closure))
    {
        _lifetime = owner->GetLifetime();
    }

    /// A closure that refers to nothing that could go before it.
    template <std::invocable<Args...> Closure>
        requires(!std::same_as<Closure, Callback>)
    Callback(Closure closure) : _closure(std::make_shared<Closure>(std::move(closure))), _lifetime(_closure)
    {
        _object = _closure.get();
        _call = [](const Callback& self, Args... args) {
            const auto held = self._closure; // The closure may replace the callback that holds it.
            (*static_cast<Closure*>(held.get()))(args...);
        };
    }

    void operator()(Args... args) const
    {
        if (*this)
            _call(*this, args...);
    }

    explicit operator bool() const { return !_lifetime.expired(); }

    bool operator==(const Callback& other) const { return HasSameTarget(other) && _method == other._method; }

    /// Whether both call the same object, whatever the method. Each closure is an object of its own.
    bool HasSameTarget(const Callback& other) const
    {
        return _target == other._target && _closure == other._closure && bool(*this) == bool(other);
    }

    /// Whether this is a method of `object`, or a closure that it owns.
    bool BelongsTo(const Tracked& object) const
    {
        const Lifetime lifetime = object.GetLifetime();
        return !_lifetime.owner_before(lifetime) && !lifetime.owner_before(_lifetime);
    }

private:
    const Tracked* _target = nullptr;
    std::shared_ptr<void> _closure;
    Lifetime _lifetime;
    void* _object = nullptr;
    std::array<char, 2 * sizeof(void*)> _method{};
    void (*_call)(const Callback&, Args...) = nullptr;
};

using Action = Callback<>;

} // namespace cellblock
