/*
 * Loads layouts for screens, popups and bars and connects their buttons to the owner's bindings.
 * Further layouts pass through loadFitting, which sizes them against a given parent and links
 * them; the owner's own layout passes through loadRoot and setRoot. Handlers are looked up while
 * linking, so they must be in the bindings before a layout is loaded.
 */
#include "shell/LayoutOwner.h"

#include "services/CCBFileController.h"
#include "shell/Grobal.h"
#include "shell/Openers.h"
#include "stage/Director.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorFlowLayer.h"
#include "widget/QorGridLayer.h"

namespace pennant {

View LayoutOwner::load(const std::string& path) {
    return loadFitting(path, director().designSize());
}

View LayoutOwner::loadInto(View parent, const std::string& path) {
    return parent.add(loadFitting(path, parent.size()));
}

View LayoutOwner::addRow(View list, const std::string& path) {
    const auto* grid = list.tryAs<QorGridLayer>();
    return list.add(loadFitting(path, grid ? grid->getItemSize() : list.size()));
}

View LayoutOwner::loadFitting(const std::string& path, Size parentSize) {
    const View loaded = CCBFileController::GetInstance()->loadPath(path, &bindings_, parentSize);
    // This call is virtual, so an owner that overrides it is also given each further layout, not
    // just its root.
    linkButtons(loaded);
    return loaded;
}

void LayoutOwner::linkButtons(View node) {
    if (node) g_Grobal::buttonCallbackLink(*node.node(), bindings_);
}

bool LayoutOwner::loadRoot(const std::string& path) {
    Node* loaded = CCBFileController::GetInstance()->loadPath(path, &bindings_);
    // Nothing has been added or replaced at this point, so a failed load leaves the owner as it
    // was.
    if (!loaded) return false;
    bindings_.reportMissingMembers(path);
    addChild(loaded);
    setRoot(loaded);
    return true;
}

void LayoutOwner::setRoot(Node* root) {
    root_ = root;
    View(root).setTag(0);
    linkButtons(root);
}

void LayoutOwner::playOpening() {
    if (root().hasTimeline("in")) root().play("in");
}

void LayoutOwner::bindHelp(int topic) {
    bindings_.button("onClickedHelpBtn", [topic] { openers().helpPopup(topic); });
}

void refreshList(View list, bool rewind) {
    if (auto* flow = list.tryAs<QorFlowLayer>()) {
        flow->refresh();
        // The scroll view is looked for only as the flow layer's direct parent; under another
        // parent the rows are placed and no rewind takes place.
        auto* scroll = list.parent().tryAs<QorClippingScrollNode>();
        if (rewind && scroll) scroll->reset();
    } else if (auto* grid = list.as<QorGridLayer>()) {
        rewind ? grid->refreshAndRewind() : grid->refresh();
    }
}

}  // namespace pennant
