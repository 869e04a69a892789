#pragma once

#include "engine/graphics/Primitive.h"

#include <optional>

namespace cellblock
{

class Fields;

/// A shape as a model's part writes it.
struct PlacedPrimitive
{
    Primitive Form;

    /// Where the shape lies if it is given by its ends or corners.
    Mat4 Placement{1};

    /// How far it reaches below its centre.
    float Depth = 0;
};

/// Reads the field that names a shape, and those that go with it; nothing if the part has none.
std::optional<PlacedPrimitive> ReadPrimitive(Fields& fields);

} // namespace cellblock
