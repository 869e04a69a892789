#include "engine/base/Math.h"

#include "support/EngineTest.h"

namespace cellblock
{
namespace
{

TEST(Math, EulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_THAT(FromYaw(90) * FORWARD, IsNear(RIGHT, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * FORWARD, IsNear(-UP, 1e-5f));
    EXPECT_THAT(FromEuler({90, 90, 90}) * RIGHT, IsNear(RIGHT, 1e-5f));
    EXPECT_THAT(ToEuler(FromEuler({20, -30, 40})), IsNear(Vec3(20, 330, 40), 1e-3f));
    EXPECT_THAT(LookRotation({3, 4, 0}) * FORWARD, IsNear(Vec3(0.6f, 0.8f, 0), 1e-5f));
}

} // namespace
} // namespace cellblock
