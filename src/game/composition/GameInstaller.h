#pragma once

namespace cellblock
{

class Container;
class SceneObject;

/// Binds the systems, factories and pools of the scene, creates them, and connects those that must not know each other.
/// Systems are created and ticked in the order of their bindings.
void InstallGame(Container& container, SceneObject& scene);

} // namespace cellblock
