#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "game/ui_framework/WorldIndicator.h"

#include <string_view>

namespace cellblock
{

class GameProgress;
class Image;
class Text;

/// A ring that fills with a timer, and hides itself while that is full.
class ProgressBarView final : public WorldIndicator
{
public:
    /// The timer is gone.
    Event<ProgressBarView&> DespawnedEvent;

    /// Only an updatable bar follows its timer.
    void Reinitialize(SceneObject& parent, Vec3 position, GameProgress& progress, bool updatable);
    void ChangeProgress(GameProgress& progress, bool updatable);
    void RemoveProgress();

    /// Shows a value of its own, and hides at 0.
    void UpdateProgress(float value);

    void UpdateText(int number);
    void SetText(std::string_view text);
    void EnableText(bool enabled);

    void SetPositions(Vec3 position) { SetPosition(position); }
    void SetScale(Vec3 scale) { Object().SetLocalScale(scale); }

    /// The ring is 5 units across before this scale; its border is measured in the same units.
    void SetBarScale(Vec3 scale);
    void SetBorder(float width);

    /// Lays the ring on the floor, where people stand over it.
    void SetHorizontalRotation();
    void SetTransparentBackground();

    /// Gives the ring its second colour.
    void SetColor();

    void Describe(Fields& fields) override;

private:
    void Redraw();
    void OnProgressDespawned();

    Image* _bar = nullptr;
    Image* _bg = nullptr;
    Color _fillMaterial;
    Text* _text = nullptr;

    GameProgress* _progress = nullptr;
};

} // namespace cellblock
