/*
 * Keeps the canvases sorted and flattens them into one list of shown elements, in which the
 * pointer's hits are found. Changes mark the list stale, and Shown rebuilds it at the next
 * request. A press is remembered in _pressed, and the drags and the release that follow go to that
 * element wherever the pointer is, unless its scroll view takes over or Forget drops it.
 * UpdateLayout fits the canvases to a new screen size, raises OnLayout, then runs the scheduled
 * arrangements.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Cover.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"

#include <span>

namespace cellblock
{

namespace
{

/// A press that moves this far, in the canvas's units, drags the scroll view and no longer means the button in it.
constexpr float DRAG_THRESHOLD = 24;

// False sorts before true, so screen canvases come last whatever their Order; within one space the
// lower Order is drawn first.
std::tuple<bool, CanvasSpace, int> DrawingOrder(const Canvas* canvas)
{
    return {canvas->Space() == CanvasSpace::Screen, canvas->Space(), canvas->Order()};
}

bool Covers(const UiElement& element, Vec2 point)
{
    const SceneObject& object = element.Object();
    const Vec3 scale = object.WorldScale();
    return scale.x * scale.y != 0 && element.UiRect().LocalRect().Contains(object.ToLocal({point, 0}));
}

} // namespace

bool ShownElement::IsDisabled() const
{
    return Owner && !Owner->Interactable;
}

void ShownElement::Draw(UiMesh& mesh) const
{
    // The mesh may already hold other elements' quads, so the recolouring starts at the first
    // vertex that this element adds.
    const std::size_t start = mesh.Vertices.size();
    Element->Draw(mesh);
    if (IsDisabled())
    {
        for (UiVertex& vertex : std::span(mesh.Vertices).subspan(start))
            vertex.Tint = Button::DisabledLook(vertex.Tint);
    }
    else if (Owner && Owner->IsHeld())
    {
        for (UiVertex& vertex : std::span(mesh.Vertices).subspan(start))
            vertex.Tint = Button::HeldLook(vertex.Tint);
    }
}

void RegisterUiComponents(ComponentTypes& types)
{
    types.Add<RectTransform, Canvas, Image, Text, Button, LinearLayout, SizeFitter, ScrollView, FloatingJoystick,
              Cover>();
}

void UiSystem::RemoveCover(const Cover& cover)
{
    std::erase(_covers, &cover);
}

Rect UiSystem::OpenPart() const
{
    const Vec2 screen = _engine.GetScreen().Size;
    float bottom = 0;
    float top = screen.y;
    float left = 0;
    float right = screen.x;
    const auto reachesMiddle = [&screen](const Rect& rect) {
        return rect.Max().x > screen.x / 4 && rect.Min.x < screen.x * 3 / 4;
    };
    for (const Cover* cover : _covers)
    {
        const Rect rect = cover->UiRect().WorldRect();
        if (rect.Size.x <= 0 || rect.Size.y <= 0 || !reachesMiddle(rect))
            continue;
        if (rect.Center().y > screen.y / 2)
            top = std::min(top, rect.Min.y);
        else
            bottom = std::max(bottom, rect.Max().y);
    }
    // The sides need the final top and bottom: a side cover that lies wholly above or below the
    // open band takes no width from it.
    for (const Cover* cover : _covers)
    {
        const Rect rect = cover->UiRect().WorldRect();
        if (rect.Size.x <= 0 || rect.Size.y <= 0 || reachesMiddle(rect) || rect.Max().y <= bottom || rect.Min.y >= top)
            continue;
        if (rect.Center().x < screen.x / 2)
            left = std::max(left, rect.Max().x);
        else
            right = std::min(right, rect.Min.x);
    }
    // On a screen of 1000 by 2000, a rest of less than 500 in height or 250 in width is too
    // little, also when covers cross and the difference is negative.
    if (top - bottom < screen.y / 4 || right - left < screen.x / 4)
        return {{0, 0}, screen};
    return {{left, bottom}, {right - left, top - bottom}};
}

void UiSystem::RoutePointer()
{
    for (const PointerEvent& event : _engine.GetInput().PointerEvents())
    {
        _engine.GetLog().Guard([this, &event] {
            if (event.Phase == PointerPhase::Down)
                Press(event.Position);
            else if (event.Phase == PointerPhase::Move)
                Drag(event.Position);
            else
                Release(event.Position);
        });
    }
}

// The index loop rereads the size, so an arrangement scheduled by a running one is still done in
// this call. Each action is copied before it runs, because growth of _toArrange would move the one
// being executed.
void UiSystem::UpdateLayout()
{
    if (_screenSize != _engine.GetScreen().Size)
    {
        _screenSize = _engine.GetScreen().Size;
        for (Canvas* canvas : _canvases)
            canvas->FitScreen();
    }
    _engine.GetLog().Guard([this] { OnLayout.Raise(); });

    // A layout that changes a size schedules the layouts that depend on it.
    // NOLINTNEXTLINE(modernize-loop-convert): a layout may schedule more.
    for (std::size_t i = 0; i < _toArrange.size(); ++i)
        _engine.GetLog().Guard(Action(_toArrange[i]));
    _toArrange.clear();
}

UiElement* UiSystem::HitTest(Vec2 point)
{
    return Hit(point).Element;
}

const std::vector<ShownElement>& UiSystem::Shown()
{
    if (_isOrderStale)
    {
        _shown.clear();
        for (const Canvas* canvas : _canvases)
            Collect(canvas->Object(), *canvas, nullptr, nullptr);
        _isOrderStale = false;
    }
    return _shown;
}

void UiSystem::Add(Canvas& canvas)
{
    // With equal keys the newcomer goes behind, and so on top. The key is read at insertion: a
    // canvas whose order changes moves when it is removed and added again.
    _canvases.insert(std::ranges::upper_bound(_canvases, DrawingOrder(&canvas), {}, DrawingOrder), &canvas);
    InvalidateOrder();
}

void UiSystem::Remove(Canvas& canvas)
{
    std::erase(_canvases, &canvas);
    InvalidateOrder();
}

// Called as an element is disabled, so that no later drag or release reaches it; it gets no
// OnRelease. Losing the clipping scroll view ends the press too.
void UiSystem::Forget(const UiElement& element)
{
    if (_pressed.Element == &element || _pressed.Clip == &element)
        _pressed = {};
    InvalidateOrder();
}

// Walks depth first, a parent before its children, so the children are drawn on top. A nested
// canvas ends the walk, so its elements are not listed under the outer root.
void UiSystem::Collect(const SceneObject& object, const Canvas& root, ScrollView* clip, const Button* owner)
{
    if (&object != &root.Object() && object.GetComponent<Canvas>())
        return;

    // A button's look covers its whole object, also what comes before it there.
    if (const auto* button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled())
        owner = button;

    // A scroll view clips what lies below its object, not the elements beside it on the same
    // object.
    ScrollView* childClip = clip;
    for (const auto& component : object.Components())
    {
        auto* element = dynamic_cast<UiElement*>(component.get());
        if (!element || !element->IsActiveAndEnabled())
            continue;

        _shown.push_back({element, &root, clip, owner});
        if (auto* scrollView = dynamic_cast<ScrollView*>(element))
            childClip = scrollView;
    }
    for (const SceneObject* child : object.Children())
    {
        if (child->IsActiveSelf())
            Collect(*child, root, childClip, owner);
    }
}

ShownElement UiSystem::Hit(Vec2 point)
{
    const std::vector<ShownElement>& shown = Shown();
    // Screen canvases sit at the end of the list, so the walk from the top can stop at the first
    // world canvas.
    for (auto top = shown.rbegin(); top != shown.rend() && top->Root->Space() == CanvasSpace::Screen; ++top)
    {
        if (top->Element->TakesPointer() && Covers(*top->Element, point) && (!top->Clip || Covers(*top->Clip, point)))
            return *top;
    }
    return {};
}

void UiSystem::Press(Vec2 point)
{
    _pressed = Hit(point);
    _pressPoint = point;
    // Settled before OnPress, which may disable the element and so empty _pressed through Forget.
    const bool reachesScene = !_pressed.Element || dynamic_cast<FloatingJoystick*>(_pressed.Element);
    if (_pressed.Element)
        _pressed.Element->OnPress(point);
    if (reachesScene)
        OnScenePressed.Raise(point);
}

void UiSystem::Drag(Vec2 point)
{
    ScrollView* view = _pressed.Clip;
    // At a world scale of 2 the press has to move more than 48 pixels up or down.
    if (view && view->CanScroll() &&
        std::abs(point.y - _pressPoint.y) > DRAG_THRESHOLD * _pressed.Root->Object().WorldScale().y)
    {
        // The new _pressed has no Clip, so the takeover happens once per press. The scroll view
        // gets the original press point, and then this very move through OnDrag below.
        if (UiElement* released = std::exchange(_pressed, {view, _pressed.Root}).Element)
            released->OnRelease(false);
        view->OnPress(_pressPoint);
    }
    if (_pressed.Element)
        _pressed.Element->OnDrag(point);
}

void UiSystem::Release(Vec2 point)
{
    if (UiElement* element = std::exchange(_pressed, {}).Element)
        element->OnRelease(HitTest(point) == element);
}

} // namespace cellblock
