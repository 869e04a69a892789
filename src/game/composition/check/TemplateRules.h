#pragma once

#include <string_view>

namespace cellblock
{

class SceneObject;

/// Tests what the game assumes of a built template's upgrade window and AI unit, if it has one.
void CheckTemplate(const SceneObject& built, std::string_view file);

} // namespace cellblock
