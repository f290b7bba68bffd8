/*
 * Checks the skin catalogue, the player's own skin rows and the choice of the next gift skin.
 * `SetUp` puts small master tables in place but does not build the catalogue, so a case that needs
 * it calls `RefreshCache` first and one case can look at the state before it. What the player has
 * unlocked or owns is kept apart from the catalogue and works without it. The gift case sets up
 * its own environment and table, and passes the unlocked ids in directly.
 */
#include "services/SkinService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "services/ServiceFixtures.h"
#include "services/StageClearGiftService.h"

using data::DBModel;
using data::game::SkinDTO;
using data::game::SkinPieceDTO;
using data::game::StageClearGiftSkinDTO;
using service_tests::ServiceEnvironment;
using services::SkinService;
using services::StageClearGiftService;
using Ids = std::vector<int>;

namespace
{

struct SkinTest : testing::Test
{
    void SetUp() override
    {
        environment.Start();
        // Each row has its part: skin 3 comes twice and ahead of skin 1, which tests repeats and
        // sorting; skin 2 is hidden by a 0; skin 4 has the value 2, which counts as visible just
        // like 1.
        ServiceEnvironment::SetRows(DBModel::I().Game.Skin,
                                    std::vector<SkinDTO>{
                                        {.Id = 1, .SkinId = 3, .ListThumbName = "thumb_03", .IsVisible = 1},
                                        {.Id = 2,
                                         .SkinId = 1,
                                         .ListThumbName = "thumb_01",
                                         .GiftImageName = "gift_01",
                                         .SideButtonImageName = "side_01",
                                         .IsVisible = 1},
                                        {.Id = 3, .SkinId = 2, .ListThumbName = "thumb_02", .IsVisible = 0},
                                        {.Id = 4, .SkinId = 3, .ListThumbName = "thumb_03b", .IsVisible = 1},
                                        {.Id = 5, .SkinId = 4, .ListThumbName = "thumb_04", .IsVisible = 2},
                                    });
        // The pair of skin 1 and piece 2 is there twice under different names, so a lookup shows
        // which row was kept.
        ServiceEnvironment::SetRows(DBModel::I().Game.SkinPiece,
                                    std::vector<SkinPieceDTO>{
                                        {.Id = 1, .SkinId = 1, .PieceId = 1, .Name = "Jelly_Red"},
                                        {.Id = 2, .SkinId = 1, .PieceId = 2, .Name = "Jelly_Blue"},
                                        {.Id = 3, .SkinId = 3, .PieceId = 1, .Name = "Stone_Red"},
                                        {.Id = 4, .SkinId = 1, .PieceId = 2, .Name = "Jelly_Blue_Again"},
                                    });
        // Empties the collected lines, so the error counts in the cases start from zero.
        environment.ClearLines();
    }

    ServiceEnvironment environment;
    SkinService& skins = SkinService::I();
};

} // namespace

TEST_F(SkinTest, TheCatalogueHoldsTheVisibleSkinsByIdAndKeepsTheFirstOfARepeatedOne)
{
    skins.RefreshCache();
    // The repeated visible skin 3 and the repeated pair (1, 2).
    EXPECT_EQ(environment.Errors().size(), 2u) << environment.AllErrors();
    Ids ids;
    for (const SkinDTO& skin : skins.GetAllSkins())
    {
        ids.push_back(skin.SkinId);
    }
    // Sorted by skin id, not by table order, which would give 3, 1, 4.
    EXPECT_EQ(ids, (Ids{1, 3, 4}));
    EXPECT_EQ(skins.GetSkinDTO(3)->ListThumbName, "thumb_03");
    EXPECT_FALSE(skins.GetSkinDTO(2));
    EXPECT_FALSE(skins.GetSkinDTO(9));
    EXPECT_EQ(skins.GetSkinPiece(1, 2)->Name, "Jelly_Blue");
}

TEST_F(SkinTest, AnInvisibleSkinThatThePlayerOwnsStaysOwnedButIsNotOffered)
{
    skins.RefreshCache();
    // Ownership is written for a skin the catalogue leaves out, so the ownership checks succeed
    // while the lookup and the thumbnail come back empty.
    skins.CreatePlayerSkin(2, true);
    EXPECT_TRUE(skins.IsAcquired(2));
    EXPECT_TRUE(skins.IsUnlocked(2));
    EXPECT_FALSE(skins.GetSkinDTO(2));
    EXPECT_FALSE(skins.LoadListThumbnail(2).Source);
}

TEST_F(SkinTest, UnlockingThenOwningKeepsOneRowThatIsNeverUnOwned)
{
    skins.CreatePlayerSkin(5, false);
    EXPECT_TRUE(skins.IsUnlocked(5));
    EXPECT_FALSE(skins.IsAcquired(5));
    skins.CreatePlayerSkin(5, true);
    // The call with false comes after the one with true and must not take ownership away. Three
    // skins come out of five calls, so the repeated calls for 5 update its row and add none.
    skins.CreatePlayerSkin(5, false);
    skins.CreatePlayerSkin(7, false);
    skins.CreatePlayerSkin(1, true);

    auto& table = DBModel::I().Player.PlayerSkin;
    ASSERT_TRUE(table.Record2Cache());
    ASSERT_EQ(table.Values().size(), 3u);
    EXPECT_EQ(table.Values()[0].Id, 1);
    EXPECT_EQ(table.Values()[0].SkinId, 5);
    EXPECT_TRUE(table.Values()[0].IsAcquired);
    EXPECT_EQ(table.Values()[2].Id, 3);

    // The ids follow the order in which the rows were made, 5, 7, 1, not their size. Skin 7 was
    // only unlocked and so is missing from the owned ones.
    EXPECT_EQ(skins.GetAllUnlockedSkinIds(), (Ids{5, 7, 1}));
    EXPECT_EQ(skins.CountUnlockedSkins(), 3);
    EXPECT_EQ(skins.GetAllAcquiredSkinIds(), (Ids{5, 1}));
    EXPECT_EQ(skins.CountAcquiredSkins(), 2);
    EXPECT_FALSE(skins.IsAcquired(7));
    EXPECT_FALSE(skins.IsUnlocked(8));
}

TEST_F(SkinTest, APieceLookIsUnknownBeforeTheCatalogueAndAnErrorWhenTheMasterLacksIt)
{
    // Before the catalogue is built a miss is expected and logs nothing; after it the same kind of
    // miss counts as a fault in the master data.
    EXPECT_FALSE(skins.GetSkinPiece(1, 1));
    EXPECT_TRUE(environment.Errors().empty());

    skins.RefreshCache();
    environment.ClearLines();
    EXPECT_EQ(skins.GetSkinPiece(1, 1)->Name, "Jelly_Red");
    EXPECT_EQ(skins.GetSkinPiece(3, 1)->Name, "Stone_Red");
    EXPECT_TRUE(environment.Errors().empty());
    // The first pair has a known skin without that piece, the second an unknown skin. Each lookup
    // logs one error.
    for (auto [skin, piece] : std::vector<std::pair<int, int>>{{3, 2}, {9, 1}})
    {
        EXPECT_FALSE(skins.GetSkinPiece(skin, piece));
    }
    ASSERT_EQ(environment.Errors().size(), 2u);
    EXPECT_NE(environment.Errors()[0].find("指定した skinId=3, pieceId=2 のスキン情報がありませんでした"),
              std::string::npos);
}

TEST_F(SkinTest, ThePicturesOfAVisibleSkinAreAskedForUnderTheSkinFolder)
{
    std::vector<std::string> asked;
    // This loader only notes the path and loads nothing, so the case needs no picture files.
    engine::Resources::SetLoader<engine::Texture>(
        [&](std::string_view path) -> std::shared_ptr<engine::Texture>
        {
            asked.emplace_back(path);
            return nullptr;
        });
    skins.RefreshCache();
    skins.LoadListThumbnail(1);
    skins.LoadGiftImage(1);
    skins.LoadSideButtonImage(1);
    // Skin 2 is hidden and skin 9 has no row, so neither call reaches the loader and the list
    // stays at three paths.
    skins.LoadListThumbnail(2);
    skins.LoadGiftImage(9);
    EXPECT_EQ(asked,
              (std::vector<std::string>{"Sprites/Skin/thumb_01", "Sprites/Skin/gift_01", "Sprites/Skin/side_01"}));
    // The loader above refers to the local `asked`, so it has to be replaced before this case
    // returns; a later texture load would otherwise write to a destroyed vector.
    engine::Texture::RegisterLoader();
}

TEST(StageClearGift, TheNextGiftIsTheFirstSkinInGiftOrderThatIsNotUnlocked)
{
    ServiceEnvironment environment;
    environment.Start();
    ServiceEnvironment::SetRows(DBModel::I().Game.StageClearGiftSkin,
                                std::vector<StageClearGiftSkinDTO>{{.Id = 1, .GiftSkinNumber = 3, .SkinId = 30},
                                                                   {.Id = 2, .GiftSkinNumber = 1, .SkinId = 10},
                                                                   {.Id = 3, .GiftSkinNumber = 2, .SkinId = 20},
                                                                   {.Id = 4, .GiftSkinNumber = 2, .SkinId = 25}});
    StageClearGiftService& gifts = StageClearGiftService::I();
    // Without a built cache there is no gift to offer, even though the table already has rows.
    EXPECT_FALSE(gifts.FindNextSkinGiftId({}));
    gifts.RefreshCache();
    struct Case
    {
        Ids Unlocked;
        std::optional<int> Next;
    };
    // By gift number the order is 10, 20, 25, 30; the two rows numbered 2 keep their table order.
    // The unlocked ids may come in any order and may include skins that are no gifts: with 20, 10
    // and 1 unlocked the next is 25. Once all four are unlocked there is no next gift.
    for (const Case& c : std::vector<Case>{{{}, 10},
                                           {{10}, 20},
                                           {{10, 20}, 25},
                                           {{20, 10, 1}, 25},
                                           {{10, 20, 25}, 30},
                                           {{30, 25, 20, 10}, std::nullopt}})
    {
        EXPECT_EQ(gifts.FindNextSkinGiftId(c.Unlocked), c.Next) << testing::PrintToString(c.Unlocked);
    }
}
