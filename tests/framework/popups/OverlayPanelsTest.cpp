// The popup layer's panels, its toast layer, the loading popup and the one-button panel, on the real game's
// templates after a boot: the key and coin panels, the setting panel in and out of the consent region, toasts
// rising side by side and gone with the next scene load, a loading icon that turns until hidden.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Popups.h"
#include "engine/scene/Resources.h"
#include "framework/popups/KeyPanel.h"
#include "framework/popups/LogBarPopup.h"
#include "framework/popups/SettingPanel.h"
#include "framework/popups/WalletPanel.h"
#include "scenes/BootFixture.h"
#include "scenes/Taps.h"
#include "scenes/popups/ConfigPopup.h"
#include "scenes/popups/GameOverConfirmView.h"
#include "scenes/popups/LoadingPopup.h"
#include "services/PlayerService.h"

using boot_tests::Boot;
using framework::LKPopupManager;
using namespace screen_steps;

namespace
{
// Boots the whole game for a test and keeps it alive until the fixture goes. Starting is a call
// and not part of SetUp because each test gives its run a name of its own.
class Booted : public ::testing::Test
{
protected:
    // Has to come first in a test: the driver and the popup manager are reachable only once the
    // boot is through. The extra frames let the first scene settle before anything is tapped.
    void Start(const std::string& name)
    {
        _boot = std::make_unique<Boot>(name);
        ASSERT_TRUE(_boot->Driver().Started()) << _boot->Driver().Error();
        _boot->RunBoot(600);
        ASSERT_TRUE(_boot->HandedOver());
        _boot->Driver().Frames(30);
    }
    testing_support::Driver& Driver() { return _boot->Driver(); }
    LKPopupManager& Popups() { return *LKPopupManager::I(); }

    std::unique_ptr<Boot> _boot;
};

// Looks at each icon's own active flag, so the count does not depend on whether the panel around
// the icons is shown.
int ShownKeys(const framework::KeyPanel& panel)
{
    int shown = 0;
    for (const engine::Ref<engine::SceneObject>& key : panel.keys)
    {
        shown += key->ActiveSelf() ? 1 : 0;
    }
    return shown;
}
} // namespace

TEST_F(Booted, KeysShowAtMostTheirIconsAndCoinsTheWallet)
{
    Start("panels");
    framework::KeyPanel& keys = *Popups()._key;
    // The expected counts below rest on three icons.
    ASSERT_EQ(keys.keys.size(), 3u);
    // Count is what the caller asks for, Shown how many icons light up: 5 is held to 3, and -2
    // counts as 0.
    struct Case
    {
        int Count;
        int Shown;
    };
    // One after three shows one: the icons reset first.
    for (const Case& c : {Case{5, 3}, Case{1, 1}, Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{-2, 0}})
    {
        Popups().ShowKey(c.Count);
        EXPECT_EQ(ShownKeys(keys), c.Shown) << c.Count;
    }
    // The last call asked for -2 keys. That empties the panel but leaves the panel itself on; only
    // the hide call turns it off.
    EXPECT_TRUE(keys.Object().ActiveSelf());
    Popups().HideKey();
    EXPECT_FALSE(keys.Object().ActiveSelf());

    services::PlayerService::I().AddCoin(1234);
    Popups().ShowWallet();
    // Compared with the player's balance and not with 1234, since the player may own coins before
    // these are added.
    EXPECT_EQ(Popups()._wallet->_coin->Text(), std::to_string(services::PlayerService::I().Coin()));
    EXPECT_TRUE(Popups()._wallet->Object().ActiveSelf());
    Popups().HideWallet();
    EXPECT_FALSE(Popups()._wallet->Object().ActiveSelf());
}

TEST_F(Booted, OutsideTheRegionTheSettingPanelOpensTheSettingsAndDoesNotComeBack)
{
    Start("setting-panel");
    framework::SettingPanel& panel = *Popups()._setting;
    // The call is made as usual, but outside the consent region it has to leave the panel off.
    Popups().ShowSetting();
    EXPECT_FALSE(panel.Object().ActiveSelf()) << "shown only in the consent region";
    // The button works wherever the panel is put on screen.
    panel.Object().SetActive(true);
    Tap(Driver(), "settingBtn");
    EXPECT_NE(Open<scenes::ConfigPopup>(), nullptr);
    // Opening the settings hides the panel, and the check after the close shows that it stays
    // hidden.
    EXPECT_FALSE(panel.Object().ActiveSelf());
    Tap(Driver(), "closeBtn");
    // Gives the close time to finish before the popup is looked up again.
    Driver().Frames(2);
    EXPECT_EQ(Open<scenes::ConfigPopup>(), nullptr);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    EXPECT_EQ(Popups().PopupCount(), 0);
}

TEST_F(Booted, ToastsRiseSideBySideAndGoWithTheNextSceneLoad)
{
    Start("toasts");
    auto* toast = Popups().Create<framework::LogBarPopup>(framework::Popup::LogBarPopup);
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->Counted());
    // A second call must change nothing: the pool below holds 3 banners, not 6.
    toast->Init();
    toast->Init();
    EXPECT_EQ(Popups().Create<framework::LogBarPopup>(framework::Popup::LogBarPopup), toast) << "one toast layer";
    Driver().Frames(5);
    EXPECT_EQ(toast->Pool()->FreeCount(), 3u) << "three banners made ahead, one a frame";

    toast->Show("First", nullptr);
    // The first banner rises for 60 frames before the second starts, which sets the distance
    // measured below.
    Driver().Frames(60);
    toast->Show("Second", nullptr);
    std::vector<framework::FailToOperateBannerView*> rising;
    for (auto* banner : engine::World::I().FindObjectsOfType<framework::FailToOperateBannerView>())
    {
        // The search also returns the banners asleep in the pool, so those are left out.
        if (banner->Object().ActiveSelf())
        {
            rising.push_back(banner);
        }
    }
    ASSERT_EQ(rising.size(), 2u);
    // The absolute value makes the order of the search results irrelevant.
    EXPECT_NEAR(std::abs(rising[0]->RectTransform()->Position.y - rising[1]->RectTransform()->Position.y), 150, 3);
    EXPECT_EQ(Popups().PopupCount(), 0) << "the toast layer is not counted";

    // After two seconds each banner goes back to sleep in the pool.
    Driver().Frames(125);
    EXPECT_EQ(toast->Pool()->FreeCount(), 3u);

    // A reference that turns empty when its object is destroyed. The plain pointer would dangle
    // after the load and could not be tested.
    engine::Ref<framework::LogBarPopup> layer(*toast);
    // Started just before the load, so a banner is still on its way when the scene changes.
    toast->Show("Third", nullptr);
    engine::World::I().LoadScene("InGame");
    Driver().Frames(3);
    EXPECT_FALSE(layer) << "a scene load takes the toast layer with its banners";
    EXPECT_TRUE(engine::World::I().FindObjectsOfType<framework::FailToOperateBannerView>().empty());
    EXPECT_EQ(Popups().PopupCount(), 0);
    auto* next = Popups().Create<framework::LogBarPopup>(framework::Popup::LogBarPopup);
    ASSERT_NE(next, nullptr);
    next->Init();
    // Shown right after Init, before a frame has passed in which the new pool could fill.
    next->Show("Again", nullptr);
    Driver().Frames(2);
    EXPECT_EQ(Popups().PopupCount(), 0);
}

TEST_F(Booted, TheLoadingIconTurnsHalfATurnEachDurationUntilHidden)
{
    Start("loading-popup");
    auto* loading = Popups().Create<scenes::LoadingPopup>(framework::Popup::Loading);
    ASSERT_NE(loading, nullptr);
    // Seconds for half a turn; the angles below follow from it.
    EXPECT_EQ(loading->_duration, 10);
    loading->Show();
    EXPECT_EQ(Popups().PopupCount(), 1);
    engine::Ref<engine::UiRect> icon(*loading->_icon);
    // Brings the angle into 0 to 360, whatever its sign: -90 + 720 = 630, and the remainder is
    // 270.
    auto turned = [&icon]
    {
        const float z = icon->GetTransform().LocalEulerAngles().z;
        return std::fmod(z + 720.0f, 360.0f);
    };
    Driver().Frames(300);
    EXPECT_NEAR(turned(), 270, 2) << "a quarter turn in 5 s, clockwise";
    // 900 frames in total are 15 s, which is 270 degrees clockwise. That reads as 90; a jump back
    // at the half turn would show another angle.
    Driver().Frames(600);
    EXPECT_NEAR(turned(), 90, 2) << "on past the half turn without jumping back";
    loading->Hide();
    Driver().Frames(2);
    EXPECT_FALSE(icon);
    EXPECT_EQ(Popups().PopupCount(), 0);
}

TEST_F(Booted, TheOneButtonPanelAnswersUntilItBeginsToHide)
{
    Start("game-over-view");
    // This view is built from its template under the popup root, without going through the popup
    // manager's Create.
    const engine::Template* source = engine::Resources::FindTemplate(content::GameOverConfirmViewTemplate);
    ASSERT_NE(source, nullptr);
    auto* view =
        engine::Resources::Instantiate(*source, Popups()._root.Get()).GetComponent<scenes::GameOverConfirmView>();
    ASSERT_NE(view, nullptr);
    int clicks = 0;
    // Init stores the handler and leaves the view off until Show.
    view->Init([&clicks] { ++clicks; });
    EXPECT_FALSE(view->Object().ActiveSelf());
    view->Show(true);
    // Lets the entrance finish before the tap.
    Driver().Frames(30);
    Tap(Driver(), "button");
    EXPECT_EQ(clicks, 1);
    view->Hide();
    Driver().Execute("tap button");
    EXPECT_EQ(clicks, 1) << "the handler went when the hide began";
    // Hiding takes some frames; the object is switched off at the end of them, while the handler
    // was gone from the start.
    Driver().Frames(20);
    EXPECT_FALSE(view->Object().ActiveSelf());
}
