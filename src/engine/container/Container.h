#pragma once

#include "engine/base/Names.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace cellblock
{

class Engine;

/// Builds and owns the systems of one game, and hands them to whoever names their type.
class Container
{
public:
    explicit Container(Engine& engine) : _engine(engine) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    Engine& GetEngine() const { return _engine; }

    /// Binds a single instance under its class and the given interfaces. It is made from the container and the
    /// arguments, or without arguments if it needs nothing.
    template <class T, class... Interfaces, class... Args>
    void Bind(Args... args)
    {
        Add<T, Interfaces...>([this, ... args = std::move(args)] {
            if constexpr (std::is_constructible_v<T, Container&, const Args&...>)
                return std::make_shared<T>(*this, args...);
            else
                return std::make_shared<T>(args...);
        });
    }

    /// Binds an object that someone else owns.
    template <class T, class... Interfaces>
    void BindInstance(T& instance)
    {
        Add<T, Interfaces...>([&instance] { return std::shared_ptr<T>(std::shared_ptr<T>(), &instance); });
    }

    /// Removes the bindings under T.
    template <class T>
    void Unbind()
    {
        Unbind(TypeIdOf<T>());
    }

    /// Makes every instance that does not exist yet, in binding order. One that a constructor asks for comes earlier.
    void CreateAll();

    /// The first object bound under T; null when there is none.
    template <class T>
    T* TryResolve()
    {
        return static_cast<T*>(Find(TypeIdOf<T>()));
    }

    template <class T>
    T& Resolve()
    {
        T* instance = TryResolve<T>();
        if (!instance)
            ThrowUnbound(TypeName<T>());
        return *instance;
    }

    /// Every object bound under T, in binding order.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> instances;
        // NOLINTNEXTLINE(modernize-loop-convert): Get may make an object whose constructor binds more.
        for (std::size_t i = 0; i < _bindings.size(); ++i)
        {
            if (_bindings[i].Type == TypeIdOf<T>())
                instances.push_back(static_cast<T*>(Get(_bindings[i])));
        }
        return instances;
    }

private:
    struct Instance
    {
        std::string_view Name;
        std::function<std::shared_ptr<void>()> Make;
        void* Object = nullptr;
        bool IsBeingMade = false;
    };

    struct Binding
    {
        TypeId Type;
        std::shared_ptr<Instance> Source;
        void* (*Cast)(void*);
    };

    template <class T, class... Interfaces>
    void Add(std::function<std::shared_ptr<void>()> make)
    {
        const auto instance = std::make_shared<Instance>(Instance{TypeName<T>(), std::move(make)});
        _bindings.push_back({TypeIdOf<T>(), instance, &Cast<T, T>});
        (_bindings.push_back({TypeIdOf<Interfaces>(), instance, &Cast<T, Interfaces>}), ...);
    }

    template <class From, class To>
    static void* Cast(void* object)
    {
        return static_cast<To*>(static_cast<From*>(object));
    }

    [[noreturn]] static void ThrowUnbound(std::string_view name);
    void Unbind(TypeId type);
    void* Find(TypeId type);

    /// Holds on to what it needs of the binding, because a constructor may add or remove bindings.
    void* Get(const Binding& binding);

    Engine& _engine;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};

} // namespace cellblock
