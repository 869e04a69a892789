/*
 * Animates experience and rank-ups in the HUD. A progress update counts the text up and fills two
 * bars. A rank increase empties the bars and plays a sequence in which a large badge grows, holds
 * and flies to the small rank number, which changes only when the sequence completes. Both paths
 * first kill the running experience tweens, so the latest event decides what the text and bars
 * show.
 */
#include "game/windows/hud/GameWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Numbers.h"
#include "game/progression/RankSystem.h"

#include <fmt/format.h>

namespace cellblock
{

namespace
{

constexpr float COUNT_TIME = 1;
constexpr float FILL_DELAY = 0.5f;
constexpr float FILL_TIME = 0.8f;

constexpr Color OVERLAY_COLOR{0, 0, 0, 0.7f};
constexpr float STEP_TIME = 0.5f;
constexpr float HOLD_TIME = 1;
constexpr float FADE_TIME = 0.3f;

/// At this scale the large badge is as big as the HUD's.
constexpr Vec3 LANDED_SCALE{0.27f, 0.27f, 1};

} // namespace

void GameWindow::InitRank()
{
    _ranks->OnUpdateProgress.Add(this, &GameWindow::OnExpProgressUpdate);
    _ranks->OnRankIncreased.Add(this, &GameWindow::OnRankIncreased);
    _ranks->OnInit.Add(this, &GameWindow::OnRankSystemInit);
}

void GameWindow::OnRankSystemInit()
{
    _ranks->OnInit.Remove(this, &GameWindow::OnRankSystemInit);
    _rankLevel->SetText(std::to_string(_ranks->GetCurrentRank()));
}

void GameWindow::OnExpProgressUpdate(float value)
{
    const int to = _ranks->GetCurrentExp();
    // The count starts where the last gain began: 40 experience after a gain of 25 counts from 15.
    // With 10 experience after the same gain it starts from 0, not from a negative number.
    const int from = std::max(to - TruncateToInt(_ranks->GetExpDelta()), 0);
    const auto write = [this, target = _ranks->GetTargetExp()](float count) {
        _expText->SetText(fmt::format("{0}/{1}", std::lround(count), target));
    };

    StopExpTweens();
    Tweens()
        .Float(*_expText, static_cast<float>(from), write, static_cast<float>(to), COUNT_TIME)
        .OnComplete({this, [this] { _expText->SetText(_ranks->GetExpText()); }});
    // The lower bar starts at once and arrives after 1 second; the upper waits 0.5 and takes 0.8,
    // so it catches up at 1.3 seconds.
    _expProgressUnder->FillTo(value, COUNT_TIME);
    _expProgress->FillTo(value, FILL_TIME).SetDelay(FILL_DELAY);
}

void GameWindow::OnRankIncreased(int rank)
{
    StopExpTweens();
    _expProgress->SetFillAmount(0);
    _expProgressUnder->SetFillAmount(0);
    _expText->SetText(_ranks->GetExpText());
    ShowRankBadge(rank);

    // Timeline in seconds: grow until 0.5, hold until 1.5, fly and shrink until 2.0 with the
    // overlay faded by 1.8, then rest until 2.5, when finish runs.
    SceneObject& badge = _fakeRankBadge->Object();
    const auto hideParticle = [this] { _rankParticle->SetActive(false); };
    const auto finish = [this, rank] {
        _rankLevel->SetText(std::to_string(rank));
        SetActive(_windowOverlay, false);
        SetActive(_fakeRankBadge, false);
    };
    // A rank-up that comes while the last one is still shown plays in full too, so that each number lands.
    Tweens()
        .Sequence(*this)
        .Append(Tweens().Scale(badge, Vec3(1), STEP_TIME).SetEase(Ease::OutBack))
        .Join(Tweens().Scale(*_rankParticle, Vec3(1), STEP_TIME).SetEase(Ease::OutBack))
        .AppendInterval(HOLD_TIME)
        .Append(Tweens().Move(badge, _rankLevel->Object().Position(), STEP_TIME).OnStart({this, hideParticle}))
        .Join(Tweens().Scale(badge, LANDED_SCALE, STEP_TIME))
        .Join(_windowOverlay->FadeTo(0, FADE_TIME))
        .AppendInterval(STEP_TIME)
        .OnComplete({this, finish});
}

void GameWindow::ShowRankBadge(int rank)
{
    // An earlier run leaves the overlay transparent and the badge small and moved to the rank
    // number, so colour, position and scale are all reset here.
    _windowOverlay->SetColor(OVERLAY_COLOR);
    SetActive(_windowOverlay, true);
    _fakeRankText->SetText(std::to_string(rank));
    _fakeRankBadge->UiRect().SetAnchoredPosition({});
    for (SceneObject* object : {&_fakeRankBadge->Object(), _rankParticle})
    {
        object->SetLocalScale(Vec3(0));
        object->SetActive(true);
    }
}

/// Tweens for an earlier value would go on writing it over the new one.
void GameWindow::StopExpTweens()
{
    Tweens().Kill(*_expText);
    Tweens().Kill(*_expProgress);
    Tweens().Kill(*_expProgressUnder);
}

} // namespace cellblock
