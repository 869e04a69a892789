/*
 * Makes bound objects on demand and owns them until the container goes. Lookups and CreateAll go
 * through Get, which runs a maker once and keeps the result in the Instance that all bindings of
 * one Bind share. What a constructor asks for is finished, and stored in _owned, before the object
 * that asked.
 */
#include "engine/container/Container.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace cellblock
{

Container::~Container()
{
    // The last one made goes first, so a destructor can still use what its constructor resolved.
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::CreateAll()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a constructor that runs may bind more, which moves the bindings.
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        Get(_bindings[i]);
}

void Container::ThrowUnbound(std::string_view name)
{
    throw std::logic_error(fmt::format("{} is not bound", name));
}

void Container::Unbind(TypeId type)
{
    // Only the lookup ends here: an object already made stays in _owned.
    std::erase_if(_bindings, [type](const Binding& binding) { return binding.Type == type; });
}

void* Container::Find(TypeId type)
{
    const auto binding = std::ranges::find(_bindings, type, &Binding::Type);
    return binding == _bindings.end() ? nullptr : Get(*binding);
}

void* Container::Get(const Binding& binding)
{
    const std::shared_ptr<Instance> source = binding.Source;
    void* (*const cast)(void*) = binding.Cast;
    Instance& instance = *source;
    if (!instance.Object)
    {
        if (instance.IsBeingMade)
            throw std::logic_error(fmt::format("{} is needed by its own constructor", instance.Name));
        instance.IsBeingMade = true;
        instance.Object = _owned.emplace_back(instance.Make()).get();
    }
    return cast(instance.Object);
}

} // namespace cellblock
