/*
 * Declares the one call that adds the station components to ComponentTypes.
 */
#pragma once

namespace cellblock
{

class ComponentTypes;

void RegisterStationComponents(ComponentTypes& types);

} // namespace cellblock
