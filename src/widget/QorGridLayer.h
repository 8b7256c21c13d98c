#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Callback.h"
#include "stage/Node.h"
#include "widget/SizeLimit.h"

namespace pennant {

class QorClippingScrollNode;

/// Lays its children out in equal cells, each child's position at its cell's centre. Add the cells, then call
/// `refresh` (or `refreshAndRewind` in a list). For a long list, `recycle` makes only the cells that show.
class QorGridLayer : public Node {
public:
    /// Makes one cell; it may add the cell to the grid itself.
    using CellFactory = Callback<Node*()>;
    /// Shows entry `index` in a cell that may have shown another entry before.
    using CellFiller = Callback<void(Node* cell, int index)>;

    SizeLimit sizeLimit;
    /// Fills columns from top to bottom and grows in width.
    bool growsSideways = false;
    /// Lays the children out from the last to the first.
    bool reverseOrder = false;
    /// Shifts the area that a recycling list keeps filled, upwards or to the right.
    float margin = 0;

    void setRow(int rows) { rows_ = rows; }
    int getCol() const { return columns_; }
    void setCol(int columns) { columns_ = columns; }
    void setIsAutoResize(bool resizes) { autoResize_ = resizes; }
    Vec2 getPadding() const { return padding_; }
    void setPadding(Vec2 padding) { padding_ = padding; }
    Size getGap() const { return gap_; }
    void setGap(Size gap) { gap_ = gap; }
    Size getItemSize() const { return cell_; }
    void setItemSize(Size size) { cell_ = size; }

    /// Adds the nodes, anchored at their centres, up to the first null; then refreshes. With `sort` the cells follow
    /// the children's z-order at once; without, this refresh places them in the order in which they were added.
    void addNodes(const std::vector<Node*>& nodes, bool sort);
    /// Removes every cell and ends recycling.
    void clear();
    /// Sizes the grid and places its cells.
    void refresh();
    /// Refreshes, and puts the scroll view that holds the grid (if any) back to its start.
    void refreshAndRewind();
    /// The size that auto resize gives.
    Size calculateSize() const;
    /// The scroll view that the grid is bound to, or else the one that holds it; null when there is neither.
    QorClippingScrollNode* scrollView() const;

    /// Empties the grid and makes it a list of `count` entries, shown from the start, that reuses a few cells.
    void recycle(int count, const CellFactory& makeCell, CellFiller fill);
    /// The steps of `recycle`: names the entries, then binds the view and makes the cells that fit it, plus two.
    void setEntries(int count, CellFiller fill);
    void AddCellNode(QorClippingScrollNode* view, const CellFactory& makeCell);
    /// Fills every live cell again, as after the data changed.
    void refill();
    /// Fills the live cells if a fill is pending.
    void Refresh();
    /// The entry that a live cell shows; `node` may be the cell or anything in it, such as a tapped button.
    std::optional<int> entryOf(const Node* node) const;
    /// The live cell that shows the entry, or null.
    Node* cellOf(int entry) const;

    void onEnter() override;
    void update(float dt) override;

private:
    struct LiveCell {
        Weak<Node> node;
        int entry = 0;
    };

    Size pitch() const { return {cell_.width + gap_.width, cell_.height + gap_.height}; }
    Vec2 centerOf(int column, int row) const;
    Vec2 centerOfEntry(int entry) const;
    void placeChildren(std::span<Node* const> cells);
    int firstEntryInView() const;

    int rows_ = 1;
    int columns_ = 1;
    Size cell_{1, 1};
    Vec2 padding_{1, 1};
    Size gap_{1, 1};
    bool autoResize_ = false;

    Weak<QorClippingScrollNode> view_;
    std::vector<LiveCell> liveCells_;
    CellFiller fill_;
    int entryCount_ = 0;
    bool fillPending_ = false;
};

}  // namespace pennant
