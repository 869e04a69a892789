/*
 * Checks rich text from parsing to drawing. RichText turns a source string into pieces, and
 * Arrange gives each piece a pen position; the Text component wraps or shrinks its pieces to fit
 * its rectangle, and SizeFitter sizes the rectangle to the text instead. Components are spawned
 * from JSON, while the parser and the line breaking are tested on RichText directly.
 */
#include "engine/ui/Text.h"
#include "engine/data/ContentError.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "support/EngineTest.h"

namespace cellblock
{
namespace
{

using TextTest = EngineTest;

TEST_F(TextTest, TagsAreReadAndWhatIsNoTagIsShown)
{
    // A sprite becomes a piece with character 0, which is why that string is built from a list: a
    // literal would end at the zero. The surplus closing tag vanishes, but a tag with a bad value
    // or an unknown sprite stays as text. The lone byte at the end of the last case is a cut-off
    // UTF-8 sequence and becomes a question mark.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"5<sprite name=Soft>", {U'5', 0}},  {"<color=#00DD1B>a<size=150%>b</size></color></color>", U"ab"},
        {"a<br>b->c", U"a\nb\u2192c"},       {"<sprite name=x>", U"<sprite name=x>"},
        {"<size=%>1 < 2", U"<size=%>1 < 2"}, {"\xC3\xA9\xC3", U"\u00E9?"},
    };
    for (const auto& [source, expected] : cases)
    {
        RichText text;
        text.Parse(source, Atlas::Of(_content));
        std::u32string characters;
        for (const RichText::Piece& piece : text.Pieces())
            characters += piece.Character;
        EXPECT_EQ(characters, expected) << source;
    }
}

TEST_F(TextTest, WrapsAndShrinksIntoItsRectangle)
{
    auto& text = *Spawn(R"({"components": {"RectTransform": {"size": [300, 110]},
                                           "Text": {"size": 40, "wrap": true, "text": "Hire a policeman right now"}}})")
                      .GetComponent<Text>();
    // On one line the text would be too wide, so keeping size 40 shows that it was wrapped and not
    // shrunk.
    EXPECT_GT(text.PreferredWidth(), 300);
    EXPECT_EQ(text.FittedSize(), 40);

    text.SetText("Supercalifragilistically long words are never cut, they only grow smaller");
    UiMesh mesh;
    text.Draw(mesh);
    // Vertices are measured from the middle of the rectangle, hence half of 300 by 110. The glyph
    // quads may reach past it by a margin that grows with the font size.
    const Vec2 limit = Vec2(150, 55) + 2 * Atlas::SPREAD * text.FittedSize();
    // Without this an empty mesh would pass the loop below unnoticed.
    ASSERT_FALSE(mesh.Vertices.empty());
    for (const UiVertex& vertex : mesh.Vertices)
        ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(Vec2(vertex.Position)), limit)));
}

TEST_F(TextTest, ANumberStaysOnTheLineOfItsUnit)
{
    RichText text;
    text.Parse("Calms them for 3 minutes", Atlas::Of(_content));
    const auto& pieces = text.Pieces();
    // With endless width everything stays on one line. Piece 16 is the space after the 3, so its
    // pen marks where the number ends.
    text.Arrange(INFINITY, 0);
    const float upToTheNumber = pieces[16].Pen.x - pieces[0].Pen.x;

    // Wide enough for all up to the number, but not for its unit: the number goes down with it.
    text.Arrange(upToTheNumber + 1, 0);
    ASSERT_EQ(pieces[15].Character, U'3');
    EXPECT_EQ(pieces[15].Pen.y, pieces[17].Pen.y);
    // The pen's y falls from line to line, so the number lies below piece 11, the f of "for".
    EXPECT_LT(pieces[15].Pen.y, pieces[11].Pen.y);
}

TEST_F(TextTest, FitterFollowsTheText)
{
    auto& text = *Spawn(R"({"components": {"RectTransform": {}, "Text": {}, "SizeFitter": {"width": true}}})")
                      .GetComponent<Text>();
    // Lets the fitter settle on the empty text first, so that the next frame has to notice a
    // change.
    Run(FRAME);
    text.SetText("Wide");
    Run(FRAME);
    EXPECT_GT(text.PreferredWidth(), 0);
    EXPECT_EQ(text.UiRect().Size().x, text.PreferredWidth());
}

TEST_F(TextTest, UnknownSpriteOrMissingRectangleIsAContentError)
{
    EXPECT_THROW(Spawn(R"({"components": {"RectTransform": {}, "Image": {"sprite": "Nope"}}})"), ContentError);
    // A Text needs a RectTransform on its own object, and the spawn fails without one.
    EXPECT_THROW(Spawn(R"({"components": {"Text": {}}})"), ContentError);
}

} // namespace
} // namespace cellblock
