#pragma once

#include "engine/base/Names.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace cellblock
{

/// The components that content may name, each by the name of its class.
class ComponentTypes
{
public:
    template <class... Types>
    void Add()
    {
        (_makers.emplace(TypeName<Types>(), &Make<Types>), ...);
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const
    {
        const auto maker = _makers.find(name);
        return maker == _makers.end() ? nullptr : maker->second();
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make()
    {
        return std::make_unique<T>();
    }

    std::unordered_map<std::string_view, std::unique_ptr<Component> (*)()> _makers;
};

} // namespace cellblock
