/*
 * Holds the HUD's widgets together with the handlers that write to them. Events from the currency,
 * rank and SWAT systems change texts, fills and visibility directly, and no copy of the values is
 * kept here. Describe binds the widget pointers, so it must run before Init, which already
 * dereferences several of them.
 */
#pragma once

#include "game/ui_framework/BaseWindow.h"
#include "game/windows/tasks/TaskUISystem.h"

#include <optional>

namespace cellblock
{

class BaseButton;
class CollectableItemsFactory;
class GameParam;
class GameParamFactory;
class ICheats;
class Image;
class LevelSystem;
class RankSystem;
class SWATMissionsSystem;
class Text;

/// The HUD: the currencies, the rank, the task, the SWAT mission's button and the place for the offers.
class GameWindow final : public BaseWindow
{
public:
    SceneObject& BoostContainer() const { return *_boostContainer; }
    TaskListItem& TaskItem() const { return *_task; }

    void Init() override;
    void Open(WindowArgs list = {}) override;
    void Close() override;

    void OnUpdateSoft();
    void OnUpdateHard();
    void UpdateCurrency();
    void UpdateResources();
    void SetActiveSoftButton(bool active);

    void Describe(Fields& fields) override;

private:
    void InitSwatButton();
    void OnSwatCarArrived();
    void HideSwatButton();
    void OnPressedSwatButton();

    void InitRank();
    // Removes itself when called, so it writes the starting rank once.
    void OnRankSystemInit();
    void OnExpProgressUpdate(float value);
    void OnRankIncreased(int rank);
    void ShowRankBadge(int rank);
    void StopExpTweens();

    Inject<GameParamFactory> _params{this};
    Inject<LevelSystem> _levels{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<ICheats> _cheats{this};
    Inject<SWATMissionsSystem> _swatMissions{this};
    Inject<WindowsSystem> _windows{this};
    Inject<RankSystem> _ranks{this};

    Text* _softText = nullptr;
    Text* _hardText = nullptr;
    SceneObject* _resourcesContainer = nullptr;
    BaseButton* _softButton = nullptr;
    BaseButton* _swatMissionButton = nullptr;
    Text* _swatMissionTime = nullptr;
    SceneObject* _swatMissionMark = nullptr;
    SceneObject* _boostContainer = nullptr;
    TaskListItem* _task = nullptr;
    Image* _expProgress = nullptr;
    Image* _expProgressUnder = nullptr;
    Text* _expText = nullptr;
    Text* _rankLevel = nullptr;
    Image* _windowOverlay = nullptr;
    Image* _fakeRankBadge = nullptr;
    Text* _fakeRankText = nullptr;
    SceneObject* _rankParticle = nullptr;

    // Null until Init fetches them; Open, Close and the currency updates need them set.
    GameParam* _soft = nullptr;
    GameParam* _hard = nullptr;
    // Optional because its constructor takes the task item, which is known only after Describe;
    // Init fills it.
    std::optional<TaskUISystem> _taskUISystem;
};

} // namespace cellblock
