#include "shell/Popup.h"

#include <algorithm>

#include "shell/BottomScene.h"
#include "stage/ColorLayer.h"
#include "stage/Director.h"
#include "stage/Menu.h"

namespace pennant {
namespace {

/// Above the screen and its top bar, below touch blockers and the busy indicator.
constexpr int kPopupZOrder = 1;
constexpr int kDimTag = 500;

/// Moves the layers of a layout from a screen's touch priorities to a popup's, lists staying ahead of buttons.
void liftTouches(Node& node, int buttonPriority) {
    auto* layer = dynamic_cast<Layer*>(&node);
    if (layer && layer->touchPriority() > Popup::kBasePriority) {
        layer->setTouchPriority(buttonPriority - (layer->touchPriority() < Menu::kDefaultPriority ? 1 : 0));
    }
    for (Node* child : node.children()) liftTouches(*child, buttonPriority);
}

}  // namespace

Node* createDimmedLayer(int opacity) {
    return make<ColorLayer>(Rgba::of(kBlack, static_cast<std::uint8_t>(opacity)));
}

std::vector<Popup*> Popup::openPopups() {
    const Scene* scene = director().runningScene();
    return scene ? scene->childrenOfType<Popup>() : std::vector<Popup*>();
}

Popup* Popup::topmost() {
    const auto popups = openPopups();
    return popups.empty() ? nullptr : popups.back();
}

// Read off the open popups, so that it stays right whatever the order in which they close.
int Popup::priorityCounter() {
    int counter = kBasePriority;
    for (const Popup* popup : openPopups()) counter = std::min(counter, popup->touchPriority());
    return counter;
}

void Popup::closeAll() {
    for (Popup* popup : openPopups()) popup->closePopup();
}

Popup::Popup(std::string layoutPath, int dimOpacity) : layoutPath_(std::move(layoutPath)), dimOpacity_(dimOpacity) {
    bindings().button("onClickedClosePopup", [this] { closePopup(); });
}

void Popup::open() {
    Scene* scene = director().runningScene();
    if (!scene) return;
    setTouchPriority(priorityCounter() - kPriorityStep);
    setTouchEnabled(true);
    if (dimOpacity_ != kNoDim) addChild(createDimmedLayer(dimOpacity_), 0, kDimTag);
    scene->addChild(this, kPopupZOrder);
    setTag(stageTag());

    declareBindings(bindings());
    if (!loadRoot(layoutPath_)) {
        // Nothing could close it; waiting a frame lets the opener's close callback carry its flow on.
        atNextFrame([this] { Popup::closePopup(); });
        return;
    }
    setUp();
    // The set-up may have added lists and buttons that were made in code.
    for (Node* child : children()) liftTouches(*child, buttonPriority());
    applyTouchOffsets();
    if (isOpen()) onOpened();
}

void Popup::closePopup() {
    if (!isOpen()) return;
    removeFromParent();
    onClosed();
    closeCallback_.take()();
}

void Popup::linkButtons(View node) {
    LayoutOwner::linkButtons(node);
    if (!node) return;
    liftTouches(*node.node(), buttonPriority());
    applyTouchOffsets();
}

void Popup::setTouchOffset(View node, int offset) const {
    if (auto* layer = dynamic_cast<Layer*>(node.node())) layer->setTouchPriority(touchPriority() + offset);
}

void Popup::keepTouchOffset(const View& member, int offset) {
    std::erase_if(touchOffsets_, [&](const auto& entry) { return entry.first == &member; });
    touchOffsets_.emplace_back(&member, offset);
    if (isOpen()) setTouchOffset(member, offset);
}

void Popup::applyTouchOffsets() const {
    for (const auto& [member, offset] : touchOffsets_) setTouchOffset(*member, offset);
}

View Popup::createStartBtn(ActionFace face) {
    return face == ActionFace::None ? View() : addActionButton(*this, this, face);
}

}  // namespace pennant
