/*
 * Takes a snapshot of the node tree and works out what a player could read and tap in it. The
 * constructor walks the scene and then the overlay, and `look` records the visible nodes in
 * drawing order, each with a point to tap. The queries search that record; those about tapping
 * also ask takerAt who would get a touch and, for aimAt, obstacleTo why that is not the wanted
 * node. The free functions read the live game instead of a snapshot.
 */
#include "tests/driver/Sight.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "base/Utf8.h"
#include "hosts/desktop/HostPages.h"
#include "shell/Indicator.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"
#include "shell/Screen.h"
#include "stage/Director.h"
#include "stage/Label.h"
#include "stage/Menu.h"

namespace pennant::driver {
namespace {

constexpr float kFaintest = 0.05f;

/// Lower case, with each run of white space as one blank.
std::string normalized(std::string_view text) {
    // Runs of blanks split into empty words, which are dropped, so "Play \n  Ball" becomes "play
    // ball" and blanks at the ends vanish.
    std::vector<std::string> words = split(replaceAll(toLower(text), "\n", " "), ' ');
    std::erase(words, "");
    return join(words, " ");
}

/// A label's text without its icons, which are characters of the private use area.
std::string wordsOf(const Label& label) {
    std::u32string characters = utf8::decode(label.text());
    std::erase_if(characters, [](char32_t character) { return character >= 0xE000 && character <= 0xF8FF; });
    return utf8::encode(characters);
}

bool isPopup(const Node& node) {
    return dynamic_cast<const Popup*>(&node) || dynamic_cast<const HostPage*>(&node);
}

// A NotTouchLayer blocks by being among the touch layers at all, an Indicator only while it is
// shown.
bool isBlocker(const Node& node) {
    return dynamic_cast<const NotTouchLayer*>(&node) || (dynamic_cast<const Indicator*>(&node) && node.isShown());
}

bool isCompositeText(const Node& node) {
    const std::string name = classNameOf(node);
    return name == "RichLabel" || name == "QorCompositeLabel";
}

// Goes by visibility alone; unlike `look`, it does not leave out faded nodes.
void gatherText(const Node& node, std::vector<std::string>& pieces) {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) pieces.emplace_back(trim(wordsOf(*label)));
    for (const Node* child : node.children()) gatherText(*child, pieces);
}

/// The texts in and below a node, as one.
std::string textWithin(const Node& node) {
    std::vector<std::string> pieces;
    gatherText(node, pieces);
    std::erase(pieces, "");
    return join(pieces, " ");
}

/// The screen, bar, popup or page that a node belongs to.
const Node* panelOf(const Node* node) {
    while (node->parent() && node->parent()->parent()) node = node->parent();
    // By now a direct child of the scene or the overlay, or such a root itself.
    return node;
}

/// Panels with a higher rank are drawn later.
std::pair<bool, std::ptrdiff_t> rankOf(const Node* panel) {
    // A root ranks below all panels.
    if (!panel->parent()) return {false, -1};
    const auto siblings = panel->parent()->children();
    // The first part decides before the position among siblings: the scene's third child is
    // {false, 2} and loses to the overlay's first, {true, 0}.
    return {panel->parent() != director().runningScene(), std::ranges::find(siblings, panel) - siblings.begin()};
}

// Climbs from a caption or icon to the button that holds it; null if there is none. A menu with a
// single child stands for that child, so the name of such a menu finds its button.
const MenuItem* buttonAround(const Node* node) {
    if (const auto* menu = dynamic_cast<const Menu*>(node); menu && menu->childCount() == 1) node = menu->childAt(0);
    while (node && !dynamic_cast<const MenuItem*>(node)) node = node->parent();
    return static_cast<const MenuItem*>(node);
}

std::string nameOf(const Node& panel) {
    return dynamic_cast<const HostPage*>(&panel) ? panel.name() : classNameOf(panel);
}

}  // namespace

std::string classNameOf(const Node& node) {
    // The demangler allocates its result with malloc, so it has to be released with free and not
    // with delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = name.get();
    // Without a colon rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return std::string(full.substr(full.rfind(':') + 1));
}

std::string screenName() {
    const Screen* screen = Screen::current();
    return screen ? classNameOf(*screen) : "";
}

std::vector<std::string> popupNames() {
    std::vector<std::string> names;
    for (const Popup* popup : Popup::openPopups()) names.push_back(classNameOf(*popup));
    for (const HostPage* page : HostPages::openPages()) names.push_back(page->name());
    return names;
}

const Node* activeBlocker() {
    // A popup or a button that is asked before every blocker is the player's way on.
    for (const Layer* layer : director().input().touchLayers()) {
        if (isBlocker(*layer)) return layer;
        if ((dynamic_cast<const Menu*>(layer) || isPopup(*layer)) && layer->isShown()) break;
    }
    return nullptr;
}

// The overlay comes second because it is drawn over the scene, and seen_ has to stay in drawing
// order. Before the first scene there is only the overlay.
Sight::Sight() : touchLayers_(director().input().touchLayers()) {
    const Rect screen = Rect::of({}, director().designSize());
    if (const Scene* scene = director().runningScene()) look(*scene, screen, 1, false);
    look(director().overlay(), screen, 1, false);
}

// Opacity multiplies on the way down: a node at half opacity in a parent at half opacity has an
// alpha of about 0.25. A hidden or faint node takes its whole subtree with it. `insideText` is set
// below a composite text, whose pieces are still recorded but without their words, since the
// composite already carries them.
void Sight::look(const Node& node, Rect clip, float alpha, bool insideText) {
    alpha *= static_cast<float>(node.opacity()) / 255;
    if (!node.isVisible() || alpha < kFaintest) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool composite = !insideText && isCompositeText(node);
    const Rect bounds = node.worldTransform().apply(label ? label->textBounds() : node.localBounds());
    // The point to tap is the middle of what shows, not of the node. If a list is clipped at 0 to
    // 300 and a row spans 280 to 340, the part is 280 to 300 and the tap goes to 290.
    const Rect part = bounds.intersection(clip);
    // A node without a size has no area to show, but is kept so that it can be found by its name,
    // provided its place lies within the clip.
    const bool sizeless = node.localBounds().isEmpty() && clip.contains(bounds.origin());
    if (!part.isEmpty() || sizeless) {
        std::string text = composite ? textWithin(node) : label && !insideText ? wordsOf(*label) : "";
        seen_.push_back({&node, sizeless ? bounds.center() : part.center(), alpha, std::move(text)});
    }
    // Narrowed only after the node itself is recorded, as clipping applies to its children.
    if (node.clipsChildren()) clip = node.worldBounds().intersection(clip);
    if (clip.isEmpty()) return;
    for (const Node* child : node.children()) look(*child, clip, alpha, insideText || composite);
}

// Asking a layer whether it claims a touch would already be that touch, so any shown layer that swallows touches is
// taken to claim those on its rectangle.
Sight::Taker Sight::takerAt(Vec2 point) const {
    // The order of the layers decides: the first that would take the touch wins. A menu takes it
    // only where an enabled, shown menu has an item, and otherwise lets it through to the next
    // layer. A blocker takes every point, whatever its rectangle.
    for (const Layer* layer : touchLayers_) {
        if (const auto* menu = dynamic_cast<const Menu*>(layer)) {
            const MenuItem* item = menu->isEnabled() && menu->isShown() ? menu->itemAt(point) : nullptr;
            if (item) return {layer, item};
        } else if (layer->touchMode() == TouchMode::Claiming && layer->swallowsTouches()) {
            if (isBlocker(*layer) || (layer->isShown() && layer->containsWorldPoint(point))) return {layer};
        }
    }
    return {};
}

// Empty when a tap gets through. Covering is judged by panel, so it also applies to plain text;
// text without a button has no other obstacle, whoever takes the touch.
std::string Sight::obstacleTo(const Seen& seen, const Taker& taker) const {
    if (taker.layer && rankOf(panelOf(taker.layer)) > rankOf(panelOf(seen.node))) {
        return "it is covered by " + nameOf(*panelOf(taker.layer));
    }
    const MenuItem* button = buttonAround(seen.node);
    if (!button || button == taker.item) return {};
    if (!button->isEnabled()) return "its button is disabled";
    if (!taker.layer) return "its button takes no touches";
    return fmt::format("{} (touch priority {}) takes the touch before its button", classNameOf(*taker.layer),
                       taker.layer->touchPriority());
}

Sight::Aim Sight::aimAt(const std::string& target, int index) const {
    struct Match {
        bool exact;
        bool onButton;
        Vec2 point;
    };
    const bool byName = target.starts_with('@');
    const std::string wanted = byName ? target.substr(1) : normalized(target);
    std::vector<Match> matches;
    std::string obstacle = "nothing visible matches";
    bool exactIsBlocked = false;

    // A copy, since the point may be moved to a button below.
    for (Seen seen : seen_) {
        const auto* item = dynamic_cast<const MenuItem*>(seen.node);
        const std::string text = byName ? "" : normalized(seen.text);
        // Names have to match in full, while a text may also match in part and is then not exact.
        const bool exact =
            byName ? seen.node->name() == wanted || (item && item->callbackName() == wanted) : text == wanted;
        if (!exact && (byName || !contains(text, wanted))) continue;
        // The node is a menu matched by name, and its own point may lie away from its only button.
        // The button's point is used instead, and a button that is not visible drops the match.
        if (const MenuItem* button = buttonAround(seen.node); button && button->parent() == seen.node) {
            const auto shown = std::ranges::find(seen_, button, &Seen::node);
            if (shown == seen_.end()) continue;
            seen.point = shown->point;
        }
        const Taker taker = takerAt(seen.point);
        if (const std::string found = obstacleTo(seen, taker); !found.empty()) {
            obstacle = found;
            // Remembered so that a longer text which merely contains the wanted words is not
            // tapped instead.
            exactIsBlocked |= exact;
        } else if (std::ranges::find(matches, seen.point, &Match::point) == matches.end()) {
            // Reached once per point: a menu and its only button can both match a name, and
            // counting them twice would upset `index`.
            matches.push_back({exact, taker.item != nullptr, seen.point});
        }
    }

    // Whole texts beat parts of texts, and buttons beat captions. A mere mention never stands in for a covered button.
    std::erase_if(matches, [&](const Match& match) { return exactIsBlocked && !match.exact && !match.onButton; });
    if (matches.empty()) return {{}, obstacle};
    // Being exact weighs more than being on a button: {true, false} beats {false, true}. Only
    // matches equal to the best remain, so `index` never counts lesser ones.
    const auto quality = [](const Match& match) { return std::pair(match.exact, match.onButton); };
    const auto best = quality(std::ranges::max(matches, {}, quality));
    std::erase_if(matches, [&](const Match& match) { return quality(match) != best; });

    // Top to bottom, then left to right, with y growing upwards. Rounding keeps a row together:
    // heights of 400.2 and 399.8 both become 400, and x decides.
    std::ranges::stable_sort(matches, {},
                             [](const Match& match) { return std::pair(-std::round(match.point.y), match.point.x); });
    // From the end when negative: -1 is the last.
    if (index < 0) index += static_cast<int>(std::ssize(matches));
    // With three matches -1 has become 2 and -3 has become 0, while -4 is still negative and fails
    // as 3 does.
    if (index < 0 || index >= std::ssize(matches)) return {{}, fmt::format("there are only {} of it", matches.size())};
    return {matches[index].point, {}};
}

std::vector<std::string> Sight::texts() const {
    std::vector<std::string> texts;
    for (const Seen& seen : seen_) {
        if (!trim(seen.text).empty()) texts.push_back(seen.text);
    }
    return texts;
}

bool Sight::shows(const std::string& piece) const {
    // Blanks go from both sides, so a line break in the middle of a phrase, or a missing blank,
    // does not hide it.
    const std::string wanted = replaceAll(normalized(piece), " ", "");
    return std::ranges::any_of(seen_, [&](const Seen& seen) {
        return !seen.text.empty() && contains(replaceAll(normalized(seen.text), " ", ""), wanted);
    });
}

std::string Sight::captionOf(const MenuItem& item) const {
    // Some captions are not children of their button. Then the first recorded text whose point
    // lies on the button is taken, but only from the same panel, so that a popup above lends it no
    // words.
    if (std::string own = textWithin(item); !own.empty()) return own;
    const auto beneath = std::ranges::find_if(seen_, [&](const Seen& seen) {
        return !seen.text.empty() && item.containsWorldPoint(seen.point) && panelOf(seen.node) == panelOf(&item);
    });
    return beneath == seen_.end() ? "" : beneath->text;
}

std::vector<Sight::Button> Sight::buttons() const {
    std::vector<Button> buttons;
    for (const Seen& seen : seen_) {
        const auto* item = dynamic_cast<const MenuItem*>(seen.node);
        // The touch has to come back to this very item, which leaves out buttons that are covered
        // or beaten by another layer.
        if (item && takerAt(seen.point).item == item)
            buttons.push_back({captionOf(*item), item->callbackName(), seen.point});
    }
    return buttons;
}

double Sight::fingerprint() const {
    double sum = 0;
    for (const Seen& seen : seen_) {
        sum += 1 + seen.point.x + seen.point.y + seen.node->worldTransform().a + seen.alpha;
        // The remainder keeps a text's share below 1000. A full hash would be so large that a
        // double lost the small changes in position and alpha.
        sum += static_cast<double>(std::hash<std::string>()(seen.text) % 1000);
    }
    return sum;
}

JSONNode Sight::toJson() const {
    JSONNode tappable = JSONNode::array();
    for (const auto& [text, callback, point] : buttons()) {
        tappable.push(JSONNode::object({{"text", text}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}}));
    }
    return JSONNode::object({{"screen", screenName()},
                             {"popups", jsonListOf(popupNames())},
                             {"texts", jsonListOf(texts())},
                             {"buttons", tappable}});
}

std::string Sight::describe() const {
    std::vector<std::string> tappable;
    for (const auto& [text, callback, point] : buttons()) {
        // Written as JSON, a caption with line breaks stays on one line.
        tappable.push_back(fmt::format("{} @{} ({:.0f} {:.0f})", JSONNode(text).write(), callback, point.x, point.y));
    }
    return fmt::format("  screen:  {}\n  popups:  {}\n  texts:   {}\n  buttons: {}", screenName(),
                       join(popupNames(), ", "), jsonListOf(texts()).write(), join(tappable, ", "));
}

}  // namespace pennant::driver
