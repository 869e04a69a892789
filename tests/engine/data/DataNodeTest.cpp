#include "engine/data/DataNode.h"
#include "engine/data/ContentError.h"

#include <gmock/gmock.h>

#include <string>

namespace cellblock
{
namespace
{

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(DataNode, ReadsWhatLiesWithin64ArraysOrObjectsAndRefusesWhatLiesDeeper)
{
    const struct
    {
        std::string Text;
        bool Reads;
    } cases[] = {
        {Nested(64, "[", "1", "]"), true},
        {Nested(65, "[", "1", "]"), false},
        {Nested(65, "[", "", "]"), true},
        {Nested(66, "[", "", "]"), false},
        {Nested(64, R"({"a": )", R"("x")", "}"), true},
        {Nested(65, R"({"a": )", R"("x")", "}"), false},
    };
    for (const auto& [text, reads] : cases)
    {
        if (reads)
            EXPECT_NO_THROW(DataNode::Parse("deep.json", text)) << text;
        else
            EXPECT_THAT([&] { DataNode::Parse("deep.json", text); },
                        testing::ThrowsMessage<ContentError>(testing::StrEq("deep.json: nested too deeply")))
                << text;
    }
}

TEST(DataNode, ReadsCommentsAndRefusesWhatFollowsTheDocument)
{
    EXPECT_EQ(DataNode::Parse("a.json", "// A comment.\n{\"size\": 2}").Find("size")->AsNumber(), 2);
    EXPECT_THAT([] { DataNode::Parse("a.json", "{} {}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("a.json: parse error at line 1")));
}

} // namespace
} // namespace cellblock
