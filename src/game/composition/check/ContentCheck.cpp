/*
 * Runs the chosen families of rules over the balance and over the templates that no other starts
 * from. The balance comes first; then each template is built in a private engine, and one with a
 * LevelView is wrapped in a CheckedLevel and handed to the level rules in turn. The level ids are
 * kept until the end, when those up to MaxLevels must have been seen. The first broken rule throws
 * and ends the run.
 */
#include "game/composition/check/ContentCheck.h"

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/composition/GameComponents.h"
#include "game/composition/GameConfigs.h"
#include "game/composition/check/BalanceRules.h"
#include "game/composition/check/CheckedLevel.h"
#include "game/composition/check/TemplateRules.h"
#include "game/core/LevelView.h"

#include <fmt/format.h>

#include <set>

namespace cellblock
{

namespace
{

std::string FileOf(const std::string& name)
{
    return fmt::format("{}/{}.json", ObjectDef::FOLDER, name);
}

/// The templates that an object and its descendants start from: those of its own file, and those that its templates
/// start from.
void CollectBases(const ObjectDef& object, std::set<std::string>& bases)
{
    if (!object.Template.empty())
        bases.insert(object.Template);
    for (const ObjectDef& child : object.Children)
        CollectBases(child, bases);
}

/// A template that others start from may leave fields to them, so it is checked as a part of those.
std::vector<std::string> WholeTemplates(Content& content)
{
    std::vector<std::string> names = content.List(std::string(ObjectDef::FOLDER));
    std::set<std::string> bases;
    for (const std::string& name : names)
        CollectBases(content.Load<ObjectDef>(name), bases);
    // Names are dropped only once every file is read, since a base can be listed before or after
    // what starts from it. If A starts from B, only A stays.
    std::erase_if(names, [&bases](const std::string& name) { return bases.contains(name); });
    return names;
}

bool Has(ContentRules rules, ContentRules family)
{
    return (static_cast<unsigned>(rules) & static_cast<unsigned>(family)) != 0;
}

} // namespace

void CheckContent(Content& content, const GameConfigs& configs, ContentRules rules)
try
{
    if (Has(rules, ContentRules::Balance))
        CheckBalance(configs.Balance);

    Engine engine(content);
    Scene& scene = engine.GetScene();
    RegisterGameComponents(scene.Types());

    std::set<int> levelIds;
    for (const std::string& name : WholeTemplates(content))
    {
        const SceneObject& built = scene.Build(content.Load<ObjectDef>(name), scene.Root());
        if (Has(rules, ContentRules::Templates))
            CheckTemplate(built, content.PathOf(FileOf(name)));
        if (const auto* view = built.GetComponent<LevelView>())
        {
            const CheckedLevel level{content.PathOf(FileOf(name)), *view, configs.Balance};
            // The ids are gathered whichever families are chosen, since the MaxLevels test after
            // the loop needs them.
            level.Expect(levelIds.insert(view->Id()).second, *view, "another level has the same _id");
            if (Has(rules, ContentRules::Stations))
                CheckStations(level);
            if (Has(rules, ContentRules::Progression))
                CheckProgression(level);
            if (Has(rules, ContentRules::Solids))
                CheckSolids(level);
            if (Has(rules, ContentRules::Ways))
                CheckWays(level);
        }
    }

    // With MaxLevels 3, the ids 1, 2 and 3 must be there, and the lowest one missing is reported;
    // an id of 4 is let through.
    for (int id = 1; id <= configs.Balance.MaxLevels; ++id)
        ExpectOfBalance(levelIds.contains(id), "MaxLevels",
                        fmt::format("no template has a LevelView with the _id {}", id));
}
catch (const ContentError& error)
{
    // The balance's rules see the balance and not the folder it came from.
    const std::string balance = "balance.json";
    const std::string_view message = error.what();
    if (!message.starts_with(balance + ": "))
        throw;
    // Only the bare name is cut off and the colon after it stays, so "balance.json: MaxLevels:
    // ..." becomes the full path followed by ": MaxLevels: ...".
    throw ContentError(content.PathOf(balance) + std::string(message.substr(balance.size())));
}

} // namespace cellblock
