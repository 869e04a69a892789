/*
 * Declares the function that registers the interface framework's components with ComponentTypes.
 */
#pragma once

namespace cellblock
{

class ComponentTypes;

void RegisterUiFrameworkComponents(ComponentTypes& types);

} // namespace cellblock
