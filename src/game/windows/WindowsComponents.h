/*
 * Declares the single call that registers the windows' component types.
 */
#pragma once

namespace cellblock
{

class ComponentTypes;

void RegisterWindowsComponents(ComponentTypes& types);

} // namespace cellblock
