#pragma once

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace cellblock
{

inline constexpr float FRAME = 1.0f / 60;

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "which is " << glm::distance(arg, expected) << " away";
    return glm::distance(arg, expected) <= tolerance;
}

/// A bare engine. A test fails if it logs an error that it does not take out of `_errors`.
class EngineTest : public testing::Test
{
protected:
    EngineTest()
    {
        _engine.GetLog().OnMessage.Add([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error)
                _errors.emplace_back(message);
        });
    }

    void TearDown() override { EXPECT_THAT(_errors, testing::IsEmpty()); }

    /// Brings an object written in JSON to life.
    SceneObject& Spawn(std::string_view json)
    {
        const ObjectDef& definition = _definitions.emplace_back(DataNode::Parse("test.json", json), _content);
        return _engine.GetScene().Instantiate(definition, _engine.GetScene().Root());
    }

    void Run(float seconds)
    {
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame)
            _engine.Step(FRAME);
    }

    Content _content{{CELLBLOCK_BAKED_DIR}};
    std::deque<ObjectDef> _definitions;
    std::vector<std::string> _errors;
    Engine _engine{_content};
};

} // namespace cellblock
