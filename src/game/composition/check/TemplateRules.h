#pragma once

#include <string_view>

namespace cellblock
{

class SceneObject;

/// Tests what the game assumes of a built template's upgrade window, HUD and AI unit, where it has them.
void CheckTemplate(const SceneObject& built, std::string_view file);

} // namespace cellblock
