/*
 * Turns figures in the world into rectangles on the screen, adds up how much of each the
 * interface's covers hide, and raises OnCovered where that is more than MAX_COVERED. Two paths
 * lead to a look during the tutorial: Check, which runs the timers once a frame, and
 * OnCameraMoved, which the camera's event calls. Both end in Look, which judges the officer, the
 * target and the labels in turn. Check also keeps whether a window is open, and a look set off by
 * the camera goes by that last known state.
 */
#include "autoplay/Framing.h"

#include "engine/Engine.h"
#include "engine/base/Names.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Cover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldLabels.h"
#include "game/progression/GameCamera.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/units/player/PlayerView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace cellblock
{

namespace
{

/// The officer as he is drawn: a little taller than a person, leaning away from the camera.
constexpr float OFFICER_HEIGHT = 0.52f;
constexpr float OFFICER_HALF_WIDTH = 0.17f;
// How far the top of a figure is shifted along z, as a share of its height: 0.52 high gives 0.234.
constexpr float FIGURE_LEAN = 0.45f;

/// What a step points at: a station or a person, no smaller than this about its foot.
constexpr float TARGET_HALF_WIDTH = 0.25f;

float Area(const Rect& rect)
{
    return std::max(rect.Size.x, 0.0f) * std::max(rect.Size.y, 0.0f);
}

Rect Overlap(const Rect& first, const Rect& second)
{
    const Vec2 min = glm::max(first.Min, second.Min);
    // Rectangles that do not meet would get a negative size, which is cut to zero: 0 to 10 and 20
    // to 30 give a width of 0, not -10.
    return {min, glm::max(glm::min(first.Max(), second.Max()) - min, Vec2(0))};
}

} // namespace

Framing::Framing(Container& container) : Injectable(container)
{
    _camera->CameraMoved.Add(this, &Framing::OnCameraMoved);
}

Rect Framing::Figure(Engine& engine, Vec3 feet, float height, float halfWidth)
{
    const Camera* camera = engine.Graphics().MainCamera();
    Vec2 min{INFINITY};
    Vec2 max{-INFINITY};
    // Two corners at the feet and two at the top; z is 1 only at the top, where the lean applies.
    for (const Vec3& corner : std::array{Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(-1, 1, 1), Vec3(1, 1, 1)})
    {
        const Vec3 point = feet + Vec3(corner.x * halfWidth, corner.y * height, corner.z * height * FIGURE_LEAN);
        const Vec3 pixel = camera->WorldToScreen(point);
        // A point level with the camera or behind it has no usable place on the screen, so one
        // such corner gives up the whole figure.
        if (pixel.z <= 0)
            return {};
        min = glm::min(min, Vec2(pixel));
        max = glm::max(max, Vec2(pixel));
    }
    return {min, max - min};
}

float Framing::CoveredShare(Engine& engine, const Rect& figure)
{
    // The share is of the part on the screen, not of the whole figure: if 10000 square pixels of
    // it are seen and covers take 2500 of those, it is 0.25, however much lies beyond the edge.
    const Rect seen = Overlap(figure, {{0, 0}, engine.GetScreen().Size});
    if (Area(seen) <= 0)
        return 0;

    // Covers seldom overlap one another; where they do, the share is counted the larger, which errs on the strict side.
    float covered = 0;
    for (const Cover* cover : engine.GetUi().WorldCovers())
        covered += Area(Overlap(seen, cover->UiRect().WorldRect()));
    return std::min(covered / Area(seen), 1.0f);
}

bool Framing::IsWhollyOnScreen(const Rect& figure) const
{
    const Vec2 screen = GetEngine().GetScreen().Size;
    // The width is tested first because an empty rectangle at the origin would otherwise pass as
    // being on the screen.
    return figure.Size.x > 0 && figure.Min.x >= 0 && figure.Min.y >= 0 && figure.Max().x <= screen.x &&
           figure.Max().y <= screen.y;
}

void Framing::Check(float seconds, bool isWindowOpen)
{
    _isWindowOpen = isWindowOpen;
    if (!_tutorial->IsPlaying())
    {
        // The time is added before the other conditions are looked at, so it runs on while the
        // camera moves or a window is open. A look that falls due then is made in the first quiet
        // frame.
        if ((_sinceLabels += seconds) >= LABEL_LOOK_EVERY && !_camera->IsMoving() && !_isWindowOpen)
        {
            _sinceLabels = 0;
            JudgeLabels("After the tutorial");
        }
        return;
    }

    const int step = static_cast<int>(_tutorial->CurrentAction());
    if (std::exchange(_step, step) != step)
        _sinceStep = 0;
    const bool wasSettling = _sinceStep < SETTLE_TIME;
    _sinceStep += seconds;
    // True only in the one frame in which the time crosses SETTLE_TIME, as from 1.19 to 1.21, so a
    // step gets at most one such look. If the camera is moving in that frame, the look is left
    // out, not put off.
    if (wasSettling && _sinceStep >= SETTLE_TIME && !_camera->IsMoving())
        Look("once the step has settled");

    // A negative value means that no return of the camera is being waited for; OnCameraMoved
    // starts the wait by setting 0.
    if (_sinceBack >= 0 && (_sinceBack += seconds) >= SETTLE_TIME)
    {
        _sinceBack = -1;
        if (!_camera->IsMoving())
            Look("once the camera is back");
    }
}

void Framing::OnCameraMoved()
{
    if (!_tutorial->IsPlaying())
        return;
    // The event comes for both ends of a scripted look. While the camera still counts as moving it
    // has reached what it shows; otherwise it has been let go and needs SETTLE_TIME to come back.
    if (_camera->IsMoving())
        Look("where the camera looks");
    else
        _sinceBack = 0;
}

void Framing::Look(const char* moment)
{
    if (_isWindowOpen)
        return;

    const std::string when = fmt::format("At step {} {}", EnumName(_tutorial->CurrentAction()), moment);
    Judge("the officer", Figure(GetEngine(), _player->Object().Position(), OFFICER_HEIGHT, OFFICER_HALF_WIDTH), when);
    if (const SceneObject* target = _targetArrow->Target(); target && _targetArrow->State() == ArrowState::Show)
    {
        const Vec3 foot = target->Position();
        // The arrow hangs over its target, so its height above the foot stands for the target's
        // own: an arrow 1.1 above gives 1.1, one 0.1 above gives the least, 0.3.
        const float height = std::max(_targetArrow->Object().Position().y - foot.y, 0.3f);
        const Rect figure = Figure(GetEngine(), foot, height, TARGET_HALF_WIDTH);
        if (IsWhollyOnScreen(figure))
            Judge("what the step points at", figure, when);
    }
    JudgeLabels(when);
    OnLooked.Raise(fmt::format("look-{}", EnumName(_tutorial->CurrentAction())));
}

void Framing::JudgeLabels(const std::string& when)
{
    PlaceWorldLabels(GetEngine(), _labels, _covers);
    for (const WorldLabel& label : _labels)
    {
        if (IsWhollyOnScreen(label.Box))
            Judge(fmt::format("the label {}", label.Root->Object().Path()), label.Box, when);
    }
}

void Framing::Judge(std::string_view who, const Rect& figure, std::string_view when)
{
    const float share = CoveredShare(GetEngine(), figure);
    if (share <= MAX_COVERED)
        return;

    // Finds the cover that hides the largest piece, only to name it in the message; the share
    // itself counts all covers together.
    const Cover* most = nullptr;
    float largest = 0;
    for (const Cover* cover : GetEngine().GetUi().WorldCovers())
    {
        if (const float area = Area(Overlap(figure, cover->UiRect().WorldRect())); area > largest)
            std::tie(most, largest) = std::pair(cover, area);
    }
    OnCovered.Raise(fmt::format("{}, the interface ({} most) covers {:.0f} % of {}, drawn from ({:.0f}, {:.0f}) to "
                                "({:.0f}, {:.0f})",
                                when, most ? most->Object().Path() : "", share * 100, who, figure.Min.x, figure.Min.y,
                                figure.Max().x, figure.Max().y));
}

} // namespace cellblock
