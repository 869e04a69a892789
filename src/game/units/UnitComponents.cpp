/*
 * Registers the component classes of the units with the engine's ComponentTypes: prisoners,
 * customers, staff, the player's view and two helpers shared under base. A single call names them
 * all in alphabetical order. A new unit component needs both its header above and its name in that
 * call.
 */
#include "game/units/UnitComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/units/base/CustomUnitSkin.h"
#include "game/units/base/OffAvoidCollider.h"
#include "game/units/customers/AIAssistant.h"
#include "game/units/customers/AICustomer.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/prisoners/AggressiveView.h"
#include "game/units/staff/AICarPoliceman.h"
#include "game/units/staff/AICashier.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanClerk.h"
#include "game/units/staff/AIPolicemanRoom4.h"
#include "game/units/staff/AIPolicemanSecurity.h"
#include "game/units/staff/AIPolicemanWarden.h"

namespace cellblock
{

void RegisterUnitComponents(ComponentTypes& types)
{
    types.Add<AggressiveView, AIAssistant, AICarPoliceman, AICashier, AICustomer, AIPolicemanAssistant,
              AIPolicemanClerk, AIPolicemanRoom4, AIPolicemanSecurity, AIPolicemanWarden, AIUnit, CustomUnitSkin,
              OffAvoidCollider, PlayerView>();
}

} // namespace cellblock
