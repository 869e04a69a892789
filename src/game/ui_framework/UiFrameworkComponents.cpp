/*
 * Registers the component classes of the interface framework with the engine's ComponentTypes. One
 * function names them all as template arguments, grouped roughly into buttons and animations, HUD
 * elements, pooled views, effects, arrows and tutorial targets, and model views. It keeps no state
 * of its own.
 */
#include "game/ui_framework/UiFrameworkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/AnimationEventsSender.h"
#include "game/ui_framework/BadgeNotification.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/BubbleItem.h"
#include "game/ui_framework/BubbleView.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/ui_framework/CustomTutorialArrowAnchor.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/ui_framework/MaxText.h"
#include "game/ui_framework/MessageUI.h"
#include "game/ui_framework/MoneyAdd.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/PositionGuiAnim.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/ResourceBubbleUI.h"
#include "game/ui_framework/SafeArea.h"
#include "game/ui_framework/ScaleGuiAnim.h"
#include "game/ui_framework/SimpleFx.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/TextFx.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/ui_framework/UniversalFx.h"
#include "game/ui_framework/VIPMark.h"
#include "game/ui_framework/VisualView.h"
#include "game/ui_framework/WindowBack.h"

namespace cellblock
{

// A new component class needs its header above and its name in one of these lists. WorldIndicator,
// the base of VIPMark, is not listed itself.
void RegisterUiFrameworkComponents(ComponentTypes& types)
{
    types.Add<BaseButton, AdBaseButton, CloseWindowButton, WindowBack, ScaleGuiAnim, PositionGuiAnim>();
    types.Add<SafeArea, BaseGamePlayElement, BadgeNotification, MessageUI, ResourceBubbleUI>();
    types.Add<Bubble, BubbleView, BubbleItem, ProgressBarView, MoneyAdd, VIPMark, MaxText>();
    // No header above is named after ConfettiFx and some others here, so their declarations arrive
    // through headers with other names.
    types.Add<ConfettiFx, TeleportFx, ItemOpenUiFx, ItemUpgradeFx, MoneyFx, RoomUpgradeFx, TextFx, UniversalFx>();
    types.Add<PlayerArrow, TargetArrow, CustomTutorialTarget, CustomTutorialArrowAnchor, TutorialArrow>();
    types.Add<VisualView, AnimationEventsSender>();
}

} // namespace cellblock
