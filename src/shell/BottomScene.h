#pragma once

#include "shell/BottomBarTable.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// A screen's bottom bar. The screen's layout holds its buttons; this picks the variant, marks the current tab,
/// adds the action button and shows the badges.
class BottomScene {
public:
    explicit BottomScene(LayoutOwner& screen) : screen_(screen) {}

    /// Finds the bar in the screen's layout and dresses it for a screen without a context.
    void create(SceneIndex scene);
    /// Dresses the bar for the flow that the screen belongs to, and makes that code the flag.
    void setContext(int contextCode);

    /// The context code that the screen hands on; setting it leaves the look as it is.
    int getBottomPlag() const { return contextCode_; }
    void setBottomPlag(int contextCode) { contextCode_ = contextCode; }

    /// The screen or fetch that a button leads to in the bar's context; NoScreen for none.
    SceneIndex changeBottomToSceneIndex(int tag) const;

    /// Shows another title or set of tabs.
    void showVariant(int variant);
    /// Marks a tab as the current one, without calling the screen.
    void select(int tag);
    /// The tab of the screen itself, or kBarNone.
    int currentTab() const { return current_; }
    void setTabsVisible(bool visible);
    void setBackEnabled(bool enabled);
    /// Shows a count on a tab, or hides the badge for less than 1. Nothing when the bar has no such tab.
    void applyBadge(int tag, int count);
    /// The top bar's feed count on the news tab; done by itself after the screen's set-up.
    void applyNewsBadge();

    void setActionFace(ActionFace face);
    void setActionVisible(bool visible);
    /// The action button's layout, or nothing on a screen without one.
    View actionButton() const { return action_.get(); }

private:
    View variants() const;
    View findTab(int tag) const;
    void addDebugButtons();

    LayoutOwner& screen_;
    SceneIndex scene_ = SceneIndex::NoScreen;
    int contextCode_ = kNoContext;
    int current_ = kBarNone;
    Weak<Node> grid_;
    /// Holds the back button and the variants; the grid itself, except in the news room.
    Weak<Node> place_;
    Weak<Node> action_;
};

/// Loads the action button for `owner` and puts it into the lower right corner of `parent`, showing a face.
View addActionButton(LayoutOwner& owner, View parent, ActionFace face);

}  // namespace pennant
