#pragma once

namespace cellblock
{

class ComponentTypes;

/// Registers every component of the game that content may name.
void RegisterGameComponents(ComponentTypes& types);

} // namespace cellblock
