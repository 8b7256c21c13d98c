/*
 * Opens the option, help and greeting popups on a fake platform and server and checks what taps
 * store, send and show. Input goes through real widgets, so popups need time to settle and blocked
 * touches have to be waited out before the next tap.
 */
#include "screens/options/HelpPopup.h"
#include "screens/options/InputPopups.h"
#include "screens/options/OptionPopup.h"
#include "screens/options/ToastPopup.h"
#include "tests/shell/ShellTest.h"
#include "widget/QorExtToggleButton.h"
#include "widget/QorTextField.h"

namespace pennant {
namespace {

using OptionsTest = ShellTest;

TEST_F(OptionsTest, TheSwitchesAreStoredAtOnceAndTheNightOneFollowsTheRemoteOne) {
    useLanguage("KO");
    // Set before the popup opens, so that its switches start from these values.
    fake.remotePush = fake.nightPush = true;
    const View options = openPopup<OptionPopup>()->root();
    runSeconds(0.3f);
    const View sounds = options.member("pCcbiBtnGrid");
    const View pushes = options.member("pCcbiPushGrid");
    const auto flip = [](View row) { tap(row.child(0).button().node()); };

    for (const View& row : sounds.children()) flip(row);
    flip(pushes.child(3));
    // The stored flags say "disabled", so true means that the tap turned the switch off.
    for (const char* key : {"effectDisabled", "musicDisabled", "vibrationDisabled", "localPushDisabled"}) {
        EXPECT_TRUE(fake.bools[key]) << key;
    }

    // Turning remote pushes off shows a toast and blocks touches for a while.
    flip(pushes.child(4));
    EXPECT_TRUE(Popup::findOpen<ToastPopup>());
    EXPECT_TRUE(NotTouchLayer::isBlocking());
    // Without this wait the next tap could be swallowed by the block and would prove nothing about
    // the night switch.
    runSeconds(2);
    // With remote pushes off, this tap must leave the night switch off, both as stored and as
    // shown.
    flip(pushes.child(5));
    EXPECT_FALSE(fake.remotePush || fake.nightPush);
    EXPECT_FALSE(pushes.child(5, 0).as<QorExtToggleButton>()->isOn());
    EXPECT_FALSE(NotTouchLayer::isBlocking());
}

TEST_F(OptionsTest, TheHelpOpensOnEveryTopicWithItsButtonInView) {
    constexpr int kLastTopic = 20;
    for (int topic = 0; topic <= kLastTopic; ++topic) {
        Popup* help = openPopup<HelpPopup>(topic);
        // Positions are read only after the popup has had time to settle.
        runSeconds(0.6f);
        EXPECT_TRUE(help->root().member("pCcbiHelpSwitch").selectedCase()) << topic;
        const Vec2 button = help->root().member("pCcbiBtnGrid").child(topic).node()->worldBounds().center();
        EXPECT_TRUE(help->root().member("pCcbiBtnScroll").node()->containsWorldPoint(button)) << topic;
        help->closePopup();
    }
}

TEST_F(OptionsTest, EachPopupTouchesItsCloseButtonListsAndButtonsInItsOwnOrder) {
    // Measured against the popup's own priority, so the figures do not depend on how many popups
    // lie beneath.
    const auto priority = [](Popup* popup, const char* member) {
        return popup->root().member(member).as<Layer>()->touchPriority() - popup->touchPriority();
    };
    Popup* options = openPopup<OptionPopup>();
    EXPECT_EQ(options->tag(), 1);
    EXPECT_EQ(priority(options, "pCcbiPopupBtn"), -3);
    EXPECT_EQ(priority(options, "pCcbiOptionScroll"), -2);
    EXPECT_EQ(priority(options, "pCcbiLanguage"), -1);

    Popup* help = openPopup<HelpPopup>(0);
    EXPECT_EQ(help->tag(), 2);
    // A popup opened on top lies one whole step lower than the one below it.
    EXPECT_EQ(help->touchPriority(), options->touchPriority() - Popup::kPriorityStep);
    EXPECT_EQ(priority(help, "pCcbiBtnScroll"), -1);
    EXPECT_EQ(priority(help, "pCcbiPopupBtn"), -1);
}

TEST_F(OptionsTest, AGreetingMustNotBeEmptyAndReachesItsOwnerFromTheAnswer) {
    std::string stored;
    Popup* popup = openPopup<ChangeTeamGreetingPopup>(
        "Hello", Callback<void(const std::string&)>(this, [&](const std::string& greeting) { stored = greeting; }));
    auto* field = popup->root().member("pCcbiTextField").as<QorTextField>();
    field->setText("");
    tapButton("onClickedSet");
    EXPECT_TRUE(fake.requests.empty());
    // Dismisses the notice about the empty text, so that the greeting popup can be used again.
    tapButton("onClickedOK");

    field->setText("Play ball ");
    tapButton("onClickedSet");
    // The text is sent as typed, with its trailing space. The owner gets the server's version
    // without it, which shows that the answer is used and not the field.
    EXPECT_EQ(fake.requests.at(0).form.at("greeting"), "Play ball ");
    succeed(json(R"({"greeting":"Play ball"})"));
    EXPECT_EQ(stored, "Play ball");
    EXPECT_FALSE(Popup::topmost());
}

}  // namespace
}  // namespace pennant
