/*
 * Adds the tutorial's boost for an ad placement and makes it ready, then hides the finger some
 * time after that boost has finished.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/core/InvokeSystem.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/tutorial/TutorialGuide.h"

namespace cellblock
{

namespace
{

constexpr float HIDE_FINGER_DELAY = 5;

} // namespace

void TutorialSteps::OpenBoostPopUp(AdPlacement placement)
{
    HidePointers();
    _boosts->AddTutorialBoost(placement);
    if (Boost* boost = _boosts->GetAdBoost(placement))
    {
        // The handler is added before SetReady, so nothing the boost raises from then on is
        // missed.
        boost->FinishedEvent.Add(this, &TutorialSteps::BoostOnFinishedEvent);
        boost->SetReady();
    }
}

void TutorialSteps::HidePointers()
{
    _guide->HideArrows();
    _guide->HideFinger();
}

void TutorialSteps::BoostOnFinishedEvent(Boost& boost)
{
    // Removed first, so each subscription reacts to one finish.
    boost.FinishedEvent.Remove(this, &TutorialSteps::BoostOnFinishedEvent);
    _invoke->StartInvoke({_guide.Get(), &TutorialGuide::HideFinger}, HIDE_FINGER_DELAY);
}

} // namespace cellblock
