/*
 * Turns a string of arbitrary bytes into a run of one of the readers of outside input: saves, the
 * preference store, content files, sheets and tagged text. The table at the end pairs each harness
 * with the name by which callers pick it. Where Accepts wraps a reader, a ContentError counts as a
 * refusal and is swallowed; whatever else is thrown leaves the harness as a failure. The content
 * is opened once and shared, while games and engines are built anew for each input.
 */
#include "fuzz/Harnesses.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/data/ContentError.h"
#include "engine/data/Fields.h"
#include "engine/device/FakeDevices.h"
#include "engine/device/FilePreferences.h"
#include "engine/graphics/Model.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RichText.h"
#include "game/composition/Game.h"
#include "game/composition/GameComponents.h"
#include "game/composition/Snapshot.h"
#include "game/core/Localization.h"
#include "game/core/balance/BalanceConfig.h"
#include "sheets/SheetFiles.h"
#include "sheets/SheetImport.h"
#include "sheets/Workbook.h"

#include <stdexcept>

namespace cellblock
{

namespace
{

// With 70 steps of 0.1 seconds a save gets 7 seconds of game time, within which loading must have
// ended.
constexpr float FRAME_TIME = 0.1f;
constexpr int FRAMES_PLAYED = 70;

Content OpenContent()
{
    return Content({CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR});
}

Content& SharedContent()
{
    static Content content = OpenContent();
    return content;
}

/// False if the reader refuses its input.
template <class Reader>
bool Accepts(const Reader& read)
{
    try
    {
        read();
        return true;
    }
    catch (const ContentError&)
    {
        return false;
    }
}

/// A save that is accepted must load into a game that plays, and that writes a save which is accepted again.
void SavedDocument(std::string_view input)
{
    // What the parser refuses ends here, so everything below deals with an accepted save.
    if (!Accepts([input] { Snapshot::Parse(input); }))
        return;

    FakeDevices devices;
    devices.Preferences.SetString("snapshot", std::string(input));
    Game game(SharedContent(), devices.Lend(), {.PrintFrom = LogLevel::Error, .CheckContent = false});
    for (int frame = 0; frame < FRAMES_PLAYED; ++frame)
        game.Step(FRAME_TIME);

    if (!game.IsPlaying())
        throw std::logic_error("The game did not finish loading");
    // Not wrapped in Accepts: if the parser refuses what the game itself wrote, the ContentError
    // escapes. value() throws as well if the key is gone.
    Snapshot::Parse(devices.Preferences.GetString("snapshot").value());
}

// No Accepts here, so this parser has to take any bytes without throwing, even a ContentError.
void StoreFile(std::string_view input)
{
    FilePreferences::Parse(input);
}

/// The text is tried as every kind of file.
void ContentFile(std::string_view input)
{
    Content& content = SharedContent();
    std::optional<DataNode> data;
    if (!Accepts([&] { data = DataNode::Parse("input.json", input); }))
        return;

    // Each reader has an Accepts of its own, so a refusal by one does not keep the document from
    // the next.
    Accepts([&] {
        const ObjectDef definition(*data, content);
        Engine engine(content);
        RegisterGameComponents(engine.GetScene().Types());
        engine.GetScene().Build(definition, engine.GetScene().Root());
    });
    Accepts([&] { Model(*data, content); });
    Accepts([&] { Clip(*data, content); });
    Accepts([&] { Rig(*data, content); });
    Accepts([&] { AnimatorController(*data, content); });
    Accepts([&] { ReadAs<BalanceConfig>(*data, content); });
    Accepts([&] { ReadAs<Localization>(*data, content); });
}

void Sheet(std::string_view input)
{
    Log log;
    log.PrintFrom = LogLevel::Error;
    for (const char* name : {"Constants", "Points", "Tasks", "Localization"})
    {
        // Parse stands outside Accepts: only the import may refuse the text.
        const Workbook workbook{"input", {DataTable::Parse(name, input, SHEET_SEPARATOR)}};
        Accepts([&] { ImportWorkbook(workbook, SharedContent(), log); });
    }
}

void TaggedText(std::string_view input)
{
    RichText text;
    text.Parse(input, Atlas::Of(SharedContent()));
    // No room at all, a narrow line, and no limit on the width.
    for (const float width : {0.0f, 5.0f, INFINITY})
        text.Arrange(width, 0.5f);
}

constexpr Harness HARNESSES[] = {
    {"save", SavedDocument}, {"store", StoreFile}, {"content", ContentFile}, {"sheet", Sheet}, {"text", TaggedText}};

} // namespace

std::span<const Harness> Harnesses()
{
    return HARNESSES;
}

} // namespace cellblock
