#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "stage/Geometry.h"

namespace pennant {
class Layer;
class MenuItem;
class Node;
}  // namespace pennant

namespace pennant::driver {

/// A JSON array of the texts.
JSONNode jsonListOf(const auto& texts) {
    JSONNode list = JSONNode::array();
    for (const std::string& text : texts) list.push(text);
    return list;
}

/// The class name of a node, without its namespaces.
std::string classNameOf(const Node& node);
/// The class of the running screen; empty before the first one.
std::string screenName();
/// The open popups and host pages, the topmost last.
std::vector<std::string> popupNames();
/// The touch blocker or busy indicator that keeps the player from acting, if there is one.
const Node* activeBlocker();

/// What the player sees and can tap at one moment. It holds no node: drop it before the next frame.
class Sight {
public:
    /// Where to tap for a text or a name, or why that cannot be done.
    struct Aim {
        std::optional<Vec2> point;
        std::string obstacle;
    };
    struct Button {
        std::string text;
        std::string callback;
        Vec2 point;
    };

    Sight();

    /// The visible texts in drawing order; the pieces of a composite text count as one.
    std::vector<std::string> texts() const;
    /// Whether some visible text contains `piece`, whatever its case and line breaks.
    bool shows(const std::string& piece) const;
    /// The buttons that a tap would reach.
    std::vector<Button> buttons() const;
    /// `target` is a text, or "@" and a member or callback name. `index` counts the matches in reading order, and
    /// from the last when negative.
    Aim aimAt(const std::string& target, int index = 0) const;
    /// Changes whenever anything visible moves or fades.
    double fingerprint() const;

    JSONNode toJson() const;
    /// Several lines for a failure message.
    std::string describe() const;

private:
    struct Seen {
        const Node* node = nullptr;
        /// The middle of its visible part.
        Vec2 point;
        float alpha = 1;
        std::string text;
    };
    /// Who would get a touch: a layer, and its button if it is a menu.
    struct Taker {
        const Layer* layer = nullptr;
        const MenuItem* item = nullptr;
    };

    void look(const Node& node, Rect clip, float alpha, bool insideText);
    Taker takerAt(Vec2 point) const;
    std::string obstacleTo(const Seen& seen, const Taker& taker) const;
    std::string captionOf(const MenuItem& item) const;

    std::vector<Seen> seen_;
    std::vector<Layer*> touchLayers_;
};

}  // namespace pennant::driver
