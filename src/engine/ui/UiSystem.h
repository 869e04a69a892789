#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <vector>

namespace cellblock
{

class Button;
class Canvas;
class Cover;
class ComponentTypes;
class Engine;
class SceneObject;
class ScrollView;
class UiElement;
class UiMesh;

void RegisterUiComponents(ComponentTypes& types);

/// An element that is shown, with what decides where and how.
struct ShownElement
{
    UiElement* Element = nullptr;
    const Canvas* Root = nullptr;

    /// The scroll view that clips it, if any.
    ScrollView* Clip = nullptr;

    /// The nearest button on its object or above, if any.
    const Button* Owner = nullptr;

    /// Whether it is drawn in the disabled look, because its button is not interactable.
    bool IsDisabled() const;

    /// Adds its quads, in the disabled look when it is disabled.
    void Draw(UiMesh& mesh) const;
};

/// Knows the canvases of one game: what they show, in which order, and who gets the pointer. It does work only when
/// something has changed and somebody asks.
class UiSystem
{
public:
    /// The pointer went down on nothing but the joystick, so the scene behind may take it.
    Event<Vec2> OnScenePressed;

    /// Raised at the end of every frame, before the layouts are arranged.
    Event<> OnLayout;

    explicit UiSystem(Engine& engine) : _engine(engine) {}

    void RoutePointer();
    void UpdateLayout();

    /// The element that a press at a point of the screen would go to; null if none.
    UiElement* HitTest(Vec2 point);

    /// From the bottom to the top: the world's canvases, then the screen's.
    const std::vector<ShownElement>& Shown();

    /// The shown elements under which the world is hidden.
    const std::vector<Cover*>& WorldCovers() const { return _covers; }

    /// In screen pixels, the part of the screen that the covers leave open: below those along the top and above those
    /// along the bottom that reach over the middle half of its width, and between those at the sides. The whole screen
    /// when they leave too little.
    Rect OpenPart() const;

    // For the components of the interface.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Forget(const UiElement& element);
    void InvalidateOrder() { _isOrderStale = true; }
    void Schedule(Action arrange) { _toArrange.push_back(std::move(arrange)); }
    void AddCover(Cover& cover) { _covers.push_back(&cover); }
    void RemoveCover(const Cover& cover);

private:
    void Collect(const SceneObject& object, const Canvas& root, ScrollView* clip, const Button* owner);
    ShownElement Hit(Vec2 point);
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Vec2 point);

    Engine& _engine;
    std::vector<Canvas*> _canvases;
    std::vector<ShownElement> _shown;
    std::vector<Cover*> _covers;
    bool _isOrderStale = false;
    std::vector<Action> _toArrange;
    Vec2 _screenSize;

    ShownElement _pressed;
    Vec2 _pressPoint;
};

} // namespace cellblock
