/*
 * Keeps the register's money pile and pays it out to the player. _cashCount holds the pieces owed
 * and decides the money, while the items in the storage are only what is seen of them. The pile is
 * paid in one sum by GetReward when the player stands on it, or piece by piece after
 * StartCollectMoney, which ends by raising StopCollectMoney. GetReward stands aside while
 * CollectMoney is set.
 */
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tweener.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/GameCamera.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <string>

namespace cellblock
{

namespace
{

constexpr float COLLECT_DELAY_ON_ENTER = 0.1f;
constexpr int MAX_FLYING_ICONS = 20;
constexpr float MONEY_TEXT_HEIGHT = 0.6f;

} // namespace

void CashRegisterPoint::ReceivePiece(Vec3 from)
{
    CollectableItem& piece = _items->SpawnItem(*_storage, GameParamType::Soft);
    piece.Object().SetPosition(from);
    // Reaching _maxSoft changes only how the piece is moved. The count below still grows, so the
    // money owed has no cap.
    _items->MoveItem(ItemBehaviorType::MoveJump, piece, *_storage, _cashCount >= _maxSoft);
    ++_cashCount;
}

void CashRegisterPoint::OnPileEnter()
{
    _playerEnter = true;
    // GetReward checks _playerEnter again after the delay, so a player who has already stepped off
    // collects nothing.
    Tweens().Sequence(*this).AppendInterval(COLLECT_DELAY_ON_ENTER).OnComplete({this, &CashRegisterPoint::GetReward});
}

void CashRegisterPoint::GetReward()
{
    if (!_playerEnter || CollectMoney)
        return;

    FlyPileToPlayer();
    // Taking the count and zeroing it in one step keeps a later call from paying the same pieces
    // again; it gets 0 and returns.
    const int pieces = std::exchange(_cashCount, 0);
    const float boost = _boosts->GetBoostValue(_boosts->GetAdBoost(AdPlacement::BoostIncome));
    // With a SoftValue of 5, 7 pieces and a boost of 1.5, the sum 52.5 is paid as 52.
    const int amount = TruncateToInt(_balance->SoftValue * static_cast<float>(pieces) * boost);
    if (amount <= 0)
        return;

    const Vec3 player = _player->Object().Position();
    // The cap limits the icons, not the money: 35 pieces fly as 20 icons.
    Credit(static_cast<float>(amount), std::min(pieces, MAX_FLYING_ICONS), player);
    _uiFactory->ShowMoneyText(std::to_string(amount), player + UP * MONEY_TEXT_HEIGHT);
}

void CashRegisterPoint::FlyPileToPlayer()
{
    const int shown = _items->GetItemCountFromStorage(*_storage, GameParamType::Soft);
    if (shown == 0)
        return;

    _items->Vibrate();
    const Action flyOne{this, [this] { _items->MoveItemsFromTo(*_storage, *_player, GameParamType::Soft, 1, true); }};
    // The items leave one after another, although the money is credited at once.
    for (int i = 0; i < shown; ++i)
        _invokes->StartInvoke(flyOne, _balance->CollectMoneyDelay * static_cast<float>(i));
}

void CashRegisterPoint::Credit(float amount, int icons, Vec3 from)
{
    _gameSystem->AddCurrency(GameParamType::Soft, amount, _softReceivedPlace);
    _uiFactory->SpawnResourceBubble(GameParamType::Soft, static_cast<float>(icons),
                                    _gameCamera->SceneCam().WorldToScreen(from));
}

void CashRegisterPoint::StartCollectMoney()
{
    CollectMoney = true;
    CollectNextPiece();
}

void CashRegisterPoint::CollectNextPiece()
{
    // Also reached at once when the pile was empty from the start, so those waiting for
    // StopCollectMoney still hear it.
    if (_cashCount == 0)
    {
        CollectMoney = false;
        StopCollectMoney.Raise();
        return;
    }

    const CollectableItemsFactory::Items& pile = _items->GetItemFromParent(*_storage, GameParamType::Soft);
    const auto top = std::ranges::find(pile.rbegin(), pile.rend(), false, &CollectableItem::BlockDetect);
    // A piece may be owed with no free item to show for it; it is then paid from the storage's
    // position.
    const SceneObject& source = top == pile.rend() ? _storage->Object() : (*top)->Object();
    if (top != pile.rend())
        _items->AutoDestroy(**top);

    --_cashCount;
    Credit(_balance->SoftValue, 1, source.Position());
    // Runs until the count is 0, so pieces that land meanwhile are collected in the same run.
    GetEngine().Waits().After(_balance->CollectMoneyDelay, {this, &CashRegisterPoint::CollectNextPiece});
}

} // namespace cellblock
