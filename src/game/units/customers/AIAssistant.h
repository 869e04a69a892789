#pragma once

#include "game/units/base/BaseUnitView.h"

namespace cellblock
{

class AIAssistant;

enum class AIAssistantState
{
    None,
    Idle,
    Move,
    MovingCase,
    IdleCase,
    MovingToSource,
};

/// A place that an AIAssistant walks to.
class IAssistantPoint
{
public:
    bool IsAssistantFree = false;

    virtual ~IAssistantPoint() = default;
    virtual bool CanAssistantComeOver() const = 0;
    virtual void OnAssistantComing(AIAssistant& assistant) = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual void OnAssistantCame(AIAssistant& assistant) = 0;
};

/// A hand who collects cases and carries them about. No level has any yet.
class AIAssistant final : public BaseUnitView
{
public:
    using BaseUnitView::MoveTo;
    using BaseUnitView::SetState;

    Event<AIAssistant&> OnCollectEnd;
    bool IsFreeAssistant = false;

    PointStorageView& StorageView() const { return *_storageView; }

    void MoveTo(IAssistantPoint& point, AIAssistantState state);
    void Stop(AIAssistantState state);
    void SetState(AIAssistantState state);

    /// Raises OnCollectEnd after that many seconds.
    void StartCollect(float time);
    void SetPosition(Vec3 position);

    void Reinitialize();
    void Tick(float deltaTime) override;
    void Describe(Fields& fields) override;

private:
    PointStorageView* _storageView = nullptr;
    NavMeshAgent* _agent = nullptr;
    IAssistantPoint* _currentAssistantPoint = nullptr;
    AIAssistantState _assistantState = AIAssistantState::None;
    GameProgress* _collectProgress = nullptr;
};

} // namespace cellblock
