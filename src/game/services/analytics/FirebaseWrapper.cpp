/*
 * Translates a few game events into calls of the publisher, which queues them until its kit is
 * ready. Transactions go straight to the analytics service and so do not pass through that queue.
 * Other events are ignored.
 */
#include "game/services/analytics/FirebaseWrapper.h"

#include "game/services/analytics/AnalyticsForms.h"
#include "game/services/publisher/CorvaneIntegration.h"
#include "sdk/AnalyticsServices.h"

#include <fmt/format.h>

namespace cellblock
{

void FirebaseWrapper::SendEvent(GameEvents eventType, EventArgs parameters)
{
    const auto text = [parameters](std::size_t index) { return ArgText(parameters, index); };
    switch (eventType)
    {
    case GameEvents::AdOffer:
        if (const auto* type = ArgAt<AdRewardType>(parameters, 0))
            _publisher->RaiseAdOfferEvent(*type);
        break;
    case GameEvents::LevelStart:
        // A first argument of 3 gives level_3. The `true` starts the frame rate measurement, which
        // the finish of the level ends.
        _publisher->RaiseLevelStartEvent(fmt::format("level_{0}", text(0)), true);
        break;
    case GameEvents::LevelFinish:
        // The game's event carries no result, so every finish is reported as a win.
        _publisher->RaiseLevelFinishedEvent(fmt::format("level_{0}", text(0)), LevelFinishedResult::win);
        break;
    case GameEvents::BuyPoint:
        _publisher->RaiseUnlockEvent(fmt::format("point_{0}_{1}", text(0), text(1)), ChangeCondition::buy);
        break;
    case GameEvents::BuyUpgrade:
        _publisher->RaiseUnlockEvent(fmt::format("upgrade_{0}", text(0)), ChangeCondition::buy);
        break;
    case GameEvents::TutorialStepComplete:
        // The step goes along as a number, so the name ends at the part: 1, 2, 3 and 4 give
        // level_1_room_2_part_3 and step 4. Without an int in the fourth place nothing is
        // reported.
        if (const auto* step = ArgAt<int>(parameters, 3))
            _publisher->RaiseTutoralEvent(fmt::format("level_{0}_room_{1}_part_{2}", text(0), text(1), text(2)), *step);
        break;
    case GameEvents::SoftReceived:
        if (const auto* data = ArgAt<const SoftReceivedEventData*>(parameters, 0))
            _analytics->LogEvent("transaction", GetDataForFirebase(**data));
        break;
    default:
        break;
    }
}

} // namespace cellblock
