#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/BottomBarTable.h"
#include "shell/TutorialController.h"

namespace pennant {

class TutorialPopup;

/// What a page lights up. It is looked for while the page shows, so it is found at any window shape.
struct Control {
    /// A member name or a button's callback name, on the screen or popup beneath.
    std::string_view name = {};
    /// Tells buttons of one name apart.
    std::optional<int> tag = {};
};

/// The button on a page's card.
constexpr std::string_view kCardButton = "onClickedOK";

/// One page of an overlay. Its words are in the layout, in the case of its number.
struct TutorialPage {
    using Action = void (*)(TutorialPopup&);

    /// Any button but the card's lies over the control; a page without one closes by itself.
    std::string_view button = kCardButton;
    Control control = {};
    /// What the page talks about besides, which its card must not cover.
    Control topic = {};
    /// What the card had better not cover either, though the page does not talk about it.
    Control aside = {};
    /// Whether the hand points at the button.
    bool hasHand = true;
    /// The hand comes from the left, for a control with another button right above it.
    bool handBeside = false;
    /// Places in the list of nodes that the screen named, which the page lights; the first is its control.
    std::vector<int> lights = {};
    /// The tag that the page's button carries, for a press that goes by the pressed item.
    int itemTag = 0;
    /// The page brings its own copy of the screens' action button, which is its control.
    ActionFace face = ActionFace::None;
    /// The analytics event of an overlay that opens on this page.
    std::string_view event = {};
    Action prepare = nullptr;
    Action press = nullptr;
};

/// A layout and its pages, which count from 1.
struct Overlay {
    /// The first of the tutorials that it shows.
    TutorialId id;
    std::string_view layout;
    std::vector<TutorialPage> pages;
};

/// The lobby, the league, the news room and the ladder.
std::span<const Overlay> seasonOverlays();
/// The roster, the player box, the profile, growth and skills.
std::span<const Overlay> squadOverlays();
/// Scouting, trades, the off-season and achievements.
std::span<const Overlay> frontOfficeOverlays();

}  // namespace pennant
