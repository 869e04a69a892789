#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and of enumeration members, taken from the compiler so that no list is written twice.

namespace cellblock
{

namespace detail
{

/// Enumeration members are found if their values lie in [0, ENUM_RANGE).
inline constexpr std::size_t ENUM_RANGE = 128;

/// The unqualified name that the first template argument has in a function's signature.
constexpr std::string_view ArgumentName(std::string_view signature)
{
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.find_last_of(')') + 1 > signature.find_last_of(':') + 1)
        return {}; // A value without a name is printed as a cast.
    return signature.substr(signature.find_last_of(':') + 1);
}

template <auto Value>
constexpr auto MemberName()
{
    return ArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum, std::size_t... Values>
constexpr auto MemberNames(std::index_sequence<Values...>)
{
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto MEMBER_NAMES = MemberNames<Enum>(std::make_index_sequence<ENUM_RANGE>());

} // namespace detail

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
constexpr auto TypeName()
{
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// The name of a member; empty for a value that is none.
template <Enumeration Enum>
constexpr std::string_view EnumName(Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < detail::ENUM_RANGE ? detail::MEMBER_NAMES<Enum>[index] : std::string_view();
}

/// The names of the members by value, with empty ones in the gaps.
template <Enumeration Enum>
constexpr const auto& EnumNames()
{
    return detail::MEMBER_NAMES<Enum>;
}

template <Enumeration Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name)
{
    for (std::size_t value = 0; value < detail::ENUM_RANGE && !name.empty(); ++value)
    {
        if (detail::MEMBER_NAMES<Enum>[value] == name)
            return static_cast<Enum>(value);
    }
    return std::nullopt;
}

/// Identifies a type, also one that is only declared.
using TypeId = const void*;

template <class T>
TypeId TypeIdOf()
{
    static constexpr char TAG = 0;
    return &TAG;
}

} // namespace cellblock
