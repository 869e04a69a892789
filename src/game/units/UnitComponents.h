/*
 * Declares the function that registers the unit components with ComponentTypes.
 */
#pragma once

namespace cellblock
{

class ComponentTypes;

void RegisterUnitComponents(ComponentTypes& types);

} // namespace cellblock
