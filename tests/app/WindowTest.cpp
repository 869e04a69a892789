#include "app/host/Window.h"

#include "app/host/ContentFolders.h"
#include "engine/Engine.h"
#include "engine/data/Content.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace cellblock
{

namespace
{

void Touch(SDL_EventType type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

} // namespace

TEST(WindowTest, TheFirstFingerIsThePointerUntilItLifts)
{
    Content content(ContentFolders());
    Engine engine(content, {.Surface = {{400, 800}}});
    Window window{Window::Offscreen()};

    Touch(SDL_FINGERDOWN, 7, 0.5f, 0.75f);
    Touch(SDL_FINGERDOWN, 8, 0, 0);
    Touch(SDL_FINGERMOTION, 8, 1, 1);
    Touch(SDL_FINGERUP, 8, 1, 1);
    Touch(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    Touch(SDL_FINGERUP, 7, 0.25f, 0.5f);
    Touch(SDL_FINGERDOWN, 9, 1, 0);
    ASSERT_TRUE(window.Pump(engine));
    engine.GetInput().BeginFrame();

    using testing::FieldsAre;
    EXPECT_THAT(engine.GetInput().PointerEvents(), testing::ElementsAre(FieldsAre(PointerPhase::Down, Vec2(200, 200)),
                                                                        FieldsAre(PointerPhase::Move, Vec2(100, 400)),
                                                                        FieldsAre(PointerPhase::Up, Vec2(100, 400))));

    engine.GetInput().BeginFrame();
    EXPECT_THAT(engine.GetInput().PointerEvents(), testing::ElementsAre(FieldsAre(PointerPhase::Down, Vec2(400, 800))));
}

} // namespace cellblock
