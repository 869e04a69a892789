/*
 * Follows items from storage to storage: how they are laid out, how money in a pile or lying loose
 * is paid, and how goods pass through the player's hands. The tests stand the player in a
 * station's zone for some seconds and then count what the storages, his hands and his purse hold.
 * Since time passes with each stay, its length decides how much is handed over.
 */
#include "engine/graphics/MeshRenderer.h"
#include "game/stations/StationTest.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/items/Transaction.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/production/ConveyorPointView.h"
#include "game/stations/production/TrashPointView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardPoint.h"

namespace cellblock
{

namespace
{

using ItemsTest = StationTest;

TEST_F(ItemsTest, EachLayoutPutsTheNextItemInItsPlace)
{
    Start();
    SceneObject& shelf = _game->GetEngine().GetScene().CreateObject("Shelf", _game->GetEngine().GetScene().Root());
    // Puts `index` items on the shelf and asks for the place of the next one. Dividing by the
    // item's steps turns the place into whole steps, and clearing the shelf lets the next call
    // start from nothing.
    const auto placeOf = [&](ItemStorageType layout, int columns, int rows, int index) {
        IStorage storage;
        storage.Transform = storage.ItemsContainer = &shelf;
        storage.Columns = columns;
        storage.Rows = rows;
        for (int i = 0; i < index; ++i)
            Items().SpawnItem(storage, GameParamType::Soft);

        const CollectableItem& item = Items().SpawnItem(storage, GameParamType::Soft);
        const ItemConfig& steps = item.GetItemConfig();
        const Vec3 unit{steps.PositionStep, item.YScale(),
                        layout == ItemStorageType::Wall ? steps.PositionStepX : steps.PositionStep};
        const Vec3 place = Items().GetPosition(item, storage, layout) / unit;
        Items().DeleteItemsFromStorage(storage);
        return place;
    };

    // Item 5 comes after one full run of four, so it lies one step along on both axes. Two columns
    // of four hold eight, so item 8 opens the second layer.
    EXPECT_THAT(placeOf(ItemStorageType::Wall, 2, 4, 5), IsNear(Vec3(-1, 0, -1), 1e-4f));
    EXPECT_THAT(placeOf(ItemStorageType::Wall, 2, 4, 8), IsNear(Vec3(0, 1, 0), 1e-4f));
    EXPECT_THAT(placeOf(ItemStorageType::Center, 3, 3, 0), IsNear(Vec3(1, 0, 1), 1e-4f));
    EXPECT_THAT(placeOf(ItemStorageType::Center, 3, 3, 8), IsNear(Vec3(-3, 0, -1), 1e-4f));
    // A centred 3 by 3 layout has nine places, 0 to 8. The tenth item gets the zero position, not
    // a second layer.
    EXPECT_THAT(placeOf(ItemStorageType::Center, 3, 3, 9), IsNear(Vec3(), 1e-4f));
}

TEST_F(ItemsTest, APileShowsOnlySoManyPiecesButPaysForAll)
{
    Start();
    auto& desk = Station<CashRegisterPoint>(PointType::CashRegister);
    // The four pieces too many are never shown but still count: each piece pays 2, shown or not.
    for (int i = 0; i < desk.MaxSoft() + 4; ++i)
        desk.ReceivePiece({});
    Run(1);
    EXPECT_EQ(Items().GetItemCountFromStorage(desk.Storage(), GameParamType::Soft), desk.MaxSoft());

    Soft().SetValue(0);
    StandAt(desk.PileZone().Object(), 4);
    EXPECT_EQ(Soft().Value(), 2 * (desk.MaxSoft() + 4));
    EXPECT_EQ(Items().GetItemCountFromStorage(desk.Storage(), GameParamType::Soft), 0);
}

TEST_F(ItemsTest, LooseMoneyIsPaidOnceAndLeavesARegistersPileAlone)
{
    Start();
    auto& desk = Station<CashRegisterPoint>(PointType::CashRegister);
    desk.ReceivePiece({});
    Items().SpawnItems(desk.Storage(), GameParamType::Soft, 6, ItemBehaviorType::Jump);
    Run(1);

    Soft().SetValue(0);
    // With the zone's collider off the register can't pay out its pile, so the 6 coins come from
    // the loose pieces alone and the register's one piece stays.
    desk.PileZone().DeactivateCollider();
    StandAt(desk.PileZone().Object(), 2);
    EXPECT_EQ(Soft().Value(), 6);
    EXPECT_EQ(Items().GetItemCountFromStorage(desk.Storage(), GameParamType::Soft), 1);
}

TEST_F(ItemsTest, ThePlayerFillsHisHandsAtAGeneratorAndEmptiesThemAtTheBin)
{
    Start();
    OpenArea(GARAGE);
    StandAt(Station(PointType::BaseGenerator).Object(), 5);
    // The same three items are looked at again after the bin has taken them, so the list is
    // fetched once, while he still carries them.
    const CollectableItemsFactory::Items carried = Items().GetParentItems(Get<PlayerView>());
    ASSERT_EQ(carried.size(), 3);
    // The third item rests on two others, hence twice the height of one.
    EXPECT_NEAR(carried[2]->Object().LocalPosition().y, 2 * carried[0]->YScale(), 1e-4f);

    // What he carries shows as he does, so that his ghost never fades it; once handed over it is drawn as any item.
    const auto showThrough = [&](SeenThrough through) {
        return std::ranges::all_of(carried, [through](const CollectableItem* item) {
            const std::vector<MeshRenderer*> renderers = item->Object().GetComponentsInChildren<MeshRenderer>();
            // An item without renderers would pass `all_of` unseen, so it counts as a failure.
            return !renderers.empty() && std::ranges::all_of(renderers, [through](const MeshRenderer* renderer) {
                return renderer->ShowsThrough == through;
            });
        });
    };
    EXPECT_TRUE(showThrough(SeenThrough::Everything));

    StandAt(Station(PointType::Trash).Object(), 1);
    EXPECT_EQ(Items().GetItemCountFromPlayer(GameParamType::None), 0);
    EXPECT_TRUE(showThrough(SeenThrough::Nothing));
}

TEST_F(ItemsTest, TheConveyorTurnsEveryInputIntoOneProductHoweverFastItIsFed)
{
    Start();
    OpenArea(GARAGE);
    SceneObject& conveyor = Station(PointType::CashStorage).Object();
    Carry(GameParamType::Res1, 3);
    for (int i = 0; i < 3; ++i)
    {
        // Three visits of a quarter second feed the conveyor faster than it has to finish; the 12
        // seconds afterwards let it work off what has piled up.
        StandAt(*conveyor.Find("In"), 0.25f);
        StepAside();
    }
    Run(12);
    StandAt(*conveyor.Find("Out"), 1);
    // Three products and no input left in his hands: nothing was lost, doubled or handed back.
    EXPECT_EQ(Items().GetItemCountFromPlayer(GameParamType::Res4), 3);
    EXPECT_EQ(Items().GetItemCountFromPlayer(GameParamType::Res1), 0);
}

} // namespace

} // namespace cellblock
