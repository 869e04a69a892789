#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace cellblock
{

class Camera;
class Canvas;
class Cover;
class Engine;
struct ShownElement;

/// Where an element of a canvas lies in the world as it is drawn: a billboard turned to the camera, an upright one
/// turned back from what it lies on.
Mat4 DrawnPlacement(const ShownElement& shown, const Camera* camera);

/// A canvas of the world that is drawn over the scene: a bubble, a badge, a count or a mark that stands for something
/// there. Where one would fall under the interface or over the edge of the screen while what it belongs to shows, it is
/// drawn moved across the screen, by as little as it takes, into the open part, so that it stays beside what it belongs
/// to or at the nearest open edge.
struct WorldLabel
{
    const Canvas* Root = nullptr;

    /// In screen pixels, where it is drawn, moved.
    Rect Box;

    /// How far it is moved across the screen, in pixels.
    Vec2 Moved{0, 0};

    /// The move in the world that does it.
    Vec3 Offset{0, 0, 0};
};

/// Every canvas drawn over the scene that shows this frame, in the order in which `UiSystem::Shown` lists them; one
/// that shows nothing has an empty box. `covers` is filled with the rectangles of the interface's covers; both lists
/// keep their memory from one frame to the next.
void PlaceWorldLabels(Engine& engine, std::vector<WorldLabel>& labels, std::vector<Rect>& covers);

/// The least move, in screen pixels, that takes a box out from under every cover and wholly onto the screen; none
/// where it is there already or where no place is open.
Vec2 OutFromUnder(const Rect& box, std::span<const Rect> covers, Vec2 screen);

} // namespace cellblock
