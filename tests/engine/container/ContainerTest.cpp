#include "engine/container/Injectable.h"

#include "support/EngineTest.h"

namespace cellblock
{
namespace
{

struct INamed
{
    virtual ~INamed() = default;
    virtual char Name() const = 0;
};

struct Egg;

struct Hen : Injectable, INamed
{
    using Injectable::Injectable;
    char Name() const override { return 'h'; }
    Inject<Egg> Child{this};
};

struct Egg : Injectable, INamed
{
    explicit Egg(Container& container) : Injectable(container), Mother(container.Resolve<Hen>()) {}
    char Name() const override { return 'e'; }
    Hen& Mother;
};

struct Ouroboros
{
    explicit Ouroboros(Container& container) { container.Resolve<Ouroboros>(); }
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, SystemsMayNeedEachOtherAndAreListedInBindingOrder)
{
    Container& container = _engine.GetContainer();
    container.Bind<Egg, INamed>();
    container.Bind<Hen, INamed>();
    container.CreateAll();

    Hen& hen = container.Resolve<Hen>();
    EXPECT_EQ(&hen.Child->Mother, &hen);
    EXPECT_THAT(container.ResolveAll<INamed>(), testing::ElementsAre(hen.Child.Get(), &hen));

    container.Unbind<Hen>();
    EXPECT_THROW(container.Resolve<Hen>(), std::logic_error);
}

TEST_F(ContainerTest, ACircleOfConstructorsIsReported)
{
    _engine.GetContainer().Bind<Ouroboros>();
    EXPECT_THROW(_engine.GetContainer().CreateAll(), std::logic_error);
}

} // namespace
} // namespace cellblock
