#pragma once

namespace cellblock
{

class Content;
struct GameConfigs;

/// The families of rules, each of which can be tested alone.
enum class ContentRules : unsigned
{
    Balance = 1U << 0U,
    Templates = 1U << 1U,
    Stations = 1U << 2U,
    Progression = 1U << 3U,
    Solids = 1U << 4U,
    Ways = 1U << 5U,
    All = (1U << 6U) - 1,
};

/// Builds every template in an engine of its own, and tests the rules that the game's logic puts on the levels and the
/// balance, or only those of some families. Throws a ContentError that names the file and the place of the first
/// mistake.
void CheckContent(Content& content, const GameConfigs& configs, ContentRules rules = ContentRules::All);

} // namespace cellblock
