#pragma once

#include "engine/base/Color.h"

#include <functional>
#include <map>
#include <string>

namespace cellblock
{

class DataNode;
struct ReadContext;

/// Colours by name, written as `{"suit": "#FF7E1D"}`. Given to a renderer, it replaces the model's own of those names.
struct Palette
{
    std::map<std::string, Color, std::less<>> Colors;

    bool operator==(const Palette&) const = default;
};

void Read(const DataNode& node, const ReadContext& context, Palette& palette);

} // namespace cellblock
