#pragma once

#include <string>

#include "stage/Layer.h"
#include "stage/layout/Bindings.h"
#include "widget/View.h"

namespace pennant {

/// A layer that is filled from a layout file and answers its buttons and timelines: a screen, a popup or a bar.
/// Paths are whole, as the layout's source gives them: "server/ccbi/skill/skill_slot.ccbi".
class LayoutOwner : public Layer {
public:
    /// The root of the owner's own layout.
    View root() const { return root_.get(); }

    /// Loads a further layout for this owner, its buttons linked; the caller places it.
    View load(const std::string& path);
    /// Loads a layout as the last child of `parent`.
    View loadInto(View parent, const std::string& path);
    /// Loads a layout as the next cell of a grid or flow layer, stretched to the grid's cell.
    /// Call `refreshList` after the last one.
    View addRow(View list, const std::string& path);
    /// Makes the buttons below `node` call this owner. The loaders above do it; nodes from elsewhere need it.
    virtual void linkButtons(View node);

    /// For a presenter that brings handlers of its own.
    Bindings& bindings() { return bindings_; }

protected:
    LayoutOwner() = default;

    /// Names the members, buttons and timeline callbacks of the owner's layouts.
    virtual void declareBindings(Bindings& /*bind*/) {}
    /// Loads the owner's own layout and adds it with tag 0. False when it cannot be read.
    bool loadRoot(const std::string& path);
    /// The same for a layout that has been loaded with `bindings()` and added elsewhere.
    void setRoot(Node* root);
    /// Plays the root's timeline "in", if it has one.
    void playOpening();
    /// Makes the buttons named "onClickedHelpBtn" open the help on a topic.
    void bindHelp(int topic);

private:
    View loadFitting(const std::string& path, Size parentSize);

    Bindings bindings_{this};
    Ref<Node> root_;
};

/// Places the rows of a grid or flow layer; with `rewind`, its scroll view goes back to the start.
void refreshList(View list, bool rewind = true);

}  // namespace pennant
