#pragma once

namespace cellblock
{

class Content;
struct GameConfigs;

/// Builds every template in an engine of its own, and tests the rules that the game's logic puts on the levels and the
/// balance. Throws a ContentError that names the file and the place of the first mistake.
void CheckContent(Content& content, const GameConfigs& configs);

} // namespace cellblock
