/*
 * Builds pages from packaged layouts and puts them into the director's overlay. show wraps a
 * layout in a HostPage, which dims what lies behind it, claims the touches and makes each button
 * close it with a yes or a no. notify adds the bare layout as a banner that removes itself; it is
 * not a HostPage, so openPages does not list it.
 */
#include "hosts/desktop/HostPages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/Host.h"
#include "services/CCBFileController.h"
#include "stage/ColorLayer.h"
#include "stage/Director.h"
#include "stage/Menu.h"
#include "stage/layout/LayoutReader.h"
#include "widget/View.h"

namespace pennant {
namespace {

/// Ahead of everything in the game, the busy indicator and the network-error popup included.
constexpr int kTouchPriority = -100'000;
constexpr float kBannerSeconds = 5;
constexpr Rgba kDim = Rgba::of(kBlack, 153);

/// In the device's language, like the phone's own pages.
Node* load(const std::string& name, const std::vector<std::string>& details) {
    // The position in this list is the number that LayoutReader gets: "ko" gives 1 and "zh" gives
    // 3. A language that is not listed gives 4.
    static constexpr std::array kLanguages{"en", "ko", "ja", "zh"};
    const auto language = std::ranges::find(kLanguages, host().device().language()) - kLanguages.begin();
    const Size screen = director().designSize();
    Node* layout = LayoutReader(CCBFileController::GetInstance()->library(), static_cast<int>(language))
                       .read(fmt::format("packaging/ccbi/host/{}.ccbi", name), nullptr, screen);
    // An empty node stands in for a layout that cannot be read, so callers can add the result
    // without a check.
    if (!layout) return make<Node>();
    for (std::size_t index = 0; index < details.size(); ++index) {
        // Details are matched by position: the title of a notification goes to pCcbiDetail0 and
        // its message to pCcbiDetail1.
        View(layout).member(fmt::format("pCcbiDetail{}", index)).setText(details[index]);
    }
    return layout;
}

}  // namespace

HostPage::HostPage(std::string name, Node* layout, Answer onClosed) : onClosed_(std::move(onClosed)) {
    setName(std::move(name));
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    addChild(make<ColorLayer>(kDim));
    addChild(layout);
    linkButtons(*layout);
}

// Walks the whole tree, since menus and buttons may sit at any depth of the layout.
void HostPage::linkButtons(Node& node) {
    // Lower numbers come first. One less than the page's own priority lets a button get the touch
    // before the page claims it.
    if (auto* menu = dynamic_cast<Menu*>(&node)) menu->setTouchPriority(kTouchPriority - 1);
    if (auto* button = dynamic_cast<MenuItem*>(&node)) {
        // Only the button whose callback is named onClickedAccept answers true; each other button
        // closes the page with false.
        button->setCallback({this, [this, accepts = button->callbackName() == "onClickedAccept"] { close(accepts); }});
    }
    for (Node* child : node.children()) linkButtons(*child);
}

void HostPage::close(bool accepted) {
    removeFromParent();
    // The answer is empty when show was called without one.
    if (onClosed_) onClosed_(accepted);
}

void HostPages::show(const std::string& name, const std::vector<std::string>& details, HostPage::Answer onClosed) {
    director().overlay().addChild(make<HostPage>(name, load(name, details), std::move(onClosed)));
}

void HostPages::notify(const std::string& title, const std::string& message) {
    Node* banner = load("Notification", {title, message});
    director().overlay().addChild(banner, 1);
    banner->after(kBannerSeconds, [banner] { banner->removeFromParent(); });
}

std::vector<HostPage*> HostPages::openPages() {
    return director().overlay().childrenOfType<HostPage>();
}

}  // namespace pennant
