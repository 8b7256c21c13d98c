/*
 * Places cells on a grid measured from its top left corner, in one of two modes. While there are
 * no entries, `refresh` lays out the children themselves. With entries, a few live cells are bound
 * to a scroll view, and `update` gives each cell that has left the view an entry that is coming
 * in. `setEntries` has to run before `AddCellNode`, which reads the entry count, and the first
 * fill waits behind `fillPending_` until `Refresh`.
 */
#include "widget/QorGridLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "widget/QorClippingScrollNode.h"

namespace pennant {

namespace {

constexpr int kSpareCells = 2;
/// After the scroll view's update, so that cells are recycled in the frame in which the list moved.
constexpr int kUpdatePriority = 1;

// Gaps lie only between cells: 3 cells of 10 with gap 2 and inset 1 measure 2 + 30 + 4 = 36.
float lengthOf(int cells, float cell, float gap, float inset) {
    return 2 * inset + static_cast<float>(cells) * cell + static_cast<float>(std::max(cells - 1, 0)) * gap;
}

/// The distance from cell to cell when `cells` of them are spread over `length`.
float spreadPitch(int cells, float cell, float length) {
    // Three cells of 20 over 100 are 40 apart, so the last one ends exactly at 100. A single cell
    // has no distance to divide.
    return cells <= 1 ? cell : (length - cell) / static_cast<float>(cells - 1);
}

}  // namespace

void QorGridLayer::onEnter() {
    Node::onEnter();
    refresh();
}

void QorGridLayer::addNodes(const std::vector<Node*>& nodes, bool sort) {
    std::vector<Node*> byArrival = childrenSnapshot();
    for (Node* node : nodes) {
        if (!node) break;
        node->setAnchor({0.5f, 0.5f});
        addChild(node);
        byArrival.push_back(node);
    }
    refresh();
    // `refresh` has just placed the cells in the children's order; this second pass overrides it
    // until the next refresh.
    if (!sort && entryCount_ == 0) placeChildren(byArrival);
}

void QorGridLayer::clear() {
    removeAllChildren();
    setEntries(0, {});
}

QorClippingScrollNode* QorGridLayer::scrollView() const {
    return view_.get() ? view_.get() : dynamic_cast<QorClippingScrollNode*>(parent());
}

Size QorGridLayer::calculateSize() const {
    if (!autoResize_ || rows_ <= 0 || columns_ <= 0) return size();
    const int count = entryCount_ > 0 ? entryCount_ : childCount();
    // Rounds up, so that a partly filled line counts: 7 cells in 3 columns need (7 + 2) / 3 = 3
    // rows.
    const int columns = growsSideways ? (count + rows_ - 1) / rows_ : columns_;
    const int rows = growsSideways ? rows_ : (count + columns_ - 1) / columns_;
    return {lengthOf(columns, cell_.width, gap_.width, padding_.x),
            lengthOf(rows, cell_.height, gap_.height, padding_.y)};
}

void QorGridLayer::refresh() {
    setSize(sizeLimit.applyTo(calculateSize()));
    if (entryCount_ == 0) {
        placeChildren(children());
        return;
    }
    // Each cell keeps its entry but has to move, because rows are measured from the top and the
    // height may have changed.
    for (const LiveCell& cell : liveCells_) {
        if (Node* node = cell.node.get()) node->setPosition(centerOfEntry(cell.entry));
    }
    if (view_.get()) Refresh();
    scheduleUpdate(kUpdatePriority);
}

void QorGridLayer::refreshAndRewind() {
    refresh();
    if (auto* view = scrollView()) view->reset();
}

Vec2 QorGridLayer::centerOf(int column, int row) const {
    const auto x = static_cast<float>(column);
    const auto y = static_cast<float>(row);
    // A limited axis ignores padding and gap, and spreads its cells from edge to edge of the grid.
    const float left =
        sizeLimit.limitsWidth ? x * spreadPitch(columns_, cell_.width, width()) : padding_.x + x * pitch().width;
    const float down =
        sizeLimit.limitsHeight ? y * spreadPitch(rows_, cell_.height, height()) : padding_.y + y * pitch().height;
    return {left + cell_.width / 2, height() - down - cell_.height / 2};
}

Vec2 QorGridLayer::centerOfEntry(int entry) const {
    // A list has one cell to a line, so the entry number serves as the row or the column.
    return growsSideways ? centerOf(entry, 0) : centerOf(0, entry);
}

void QorGridLayer::placeChildren(std::span<Node* const> cells) {
    const bool reversed = reverseOrder && !sizeLimit.limitsWidth && !sizeLimit.limitsHeight;
    const int perLine = std::max(growsSideways ? rows_ : columns_, 1);
    const int count = static_cast<int>(cells.size());
    for (int slot = 0; slot < count; ++slot) {
        const int line = slot / perLine;
        const int place = slot % perLine;
        cells[reversed ? count - 1 - slot : slot]->setPosition(growsSideways ? centerOf(line, place)
                                                                             : centerOf(place, line));
    }
}

// Recycling

void QorGridLayer::recycle(int count, const CellFactory& makeCell, CellFiller fill) {
    removeAllChildren();
    autoResize_ = true;
    setEntries(count, std::move(fill));
    AddCellNode(scrollView(), makeCell);
    refreshAndRewind();
    // Does the first fill when no view was bound, since `refresh` skips it then; otherwise the
    // flag is already down and this does nothing.
    Refresh();
}

void QorGridLayer::setEntries(int count, CellFiller fill) {
    entryCount_ = std::max(count, 0);
    fill_ = std::move(fill);
    liveCells_.clear();
    fillPending_ = true;
}

void QorGridLayer::AddCellNode(QorClippingScrollNode* view, const CellFactory& makeCell) {
    view_ = view;
    int cells = entryCount_;
    if (const float step = growsSideways ? pitch().width : pitch().height; view && step > 0) {
        // A view 400 high with padding 10 and a step of 50 gives 7.8, hence 7 + 2 = 9 cells.
        // Without a view or a positive step, each entry gets a cell of its own.
        const float fitting =
            growsSideways ? (view->width() - padding_.x) / step + 0.5f : (view->height() - padding_.y) / step;
        cells = std::min(cells, static_cast<int>(fitting) + kSpareCells);
    }
    liveCells_.clear();
    for (int entry = 0; entry < cells; ++entry) {
        Node* cell = makeCell();
        if (!cell) break;
        if (cell->parent() != this) addChild(cell);
        liveCells_.push_back({cell, entry});
    }
}

void QorGridLayer::refill() {
    fillPending_ = true;
    Refresh();
}

void QorGridLayer::Refresh() {
    // The flag drops before the fillers run, so one that calls `refresh` does not start the fill
    // again.
    if (!std::exchange(fillPending_, false)) return;
    // By index, because a filler may rebuild the list.
    for (std::size_t i = 0; i < liveCells_.size(); ++i) {
        if (Node* node = liveCells_[i].node.get(); node && node->parent() == this) fill_(node, liveCells_[i].entry);
    }
}

int QorGridLayer::firstEntryInView() const {
    // `passed` is how far the list has moved beyond the end of entry 0. With the grid's top at
    // 1000, a view 400 high, cells of 50, a step of 60 and no padding or margin, it is 550, and
    // 550 / 60 rounds up to entry 10.
    const Rect box = boundingBox();
    const float passed = growsSideways ? margin - box.x - padding_.x - cell_.width
                                       : box.top() - view_.get()->height() - margin - padding_.y - cell_.height;
    const float step = growsSideways ? pitch().width : pitch().height;
    // Keeps the last live cell within the list: with 20 entries and 6 cells the first is at most
    // 14.
    const int lastStart = entryCount_ - static_cast<int>(liveCells_.size());
    if (step <= 0) return 0;
    return static_cast<int>(std::clamp(std::ceil(passed / step), 0.f, static_cast<float>(lastStart)));
}

void QorGridLayer::update(float) {
    if (liveCells_.empty() || !view_.get()) return;
    Refresh();
    const int first = firstEntryInView();
    const int count = static_cast<int>(liveCells_.size());
    // With 4 cells and first entry 6, the cells show 8, 9, 6 and 7; when the first becomes 7, only
    // cell 2 changes, from 6 to 10. The loop stops if a filler changes the number of cells.
    for (int i = 0; i < count && std::cmp_equal(count, liveCells_.size()); ++i) {
        // Cell i shows the entries i, i + count, i + 2 count and so on: whichever of them is in view.
        const int entry = first + (i + count - first % count) % count;
        Node* node = liveCells_[i].node.get();
        if (entry == liveCells_[i].entry || !node || node->parent() != this) continue;
        // Stored before the filler runs, so that `entryOf` already answers with the new entry
        // inside it.
        liveCells_[i].entry = entry;
        node->setPosition(centerOfEntry(entry));
        fill_(node, entry);
    }
}

std::optional<int> QorGridLayer::entryOf(const Node* node) const {
    while (node && node->parent() != this) node = node->parent();
    for (const LiveCell& cell : liveCells_) {
        if (node && cell.node.get() == node) return cell.entry;
    }
    return std::nullopt;
}

Node* QorGridLayer::cellOf(int entry) const {
    const auto found = std::ranges::find(liveCells_, entry, &LiveCell::entry);
    return found == liveCells_.end() ? nullptr : found->node.get();
}

}  // namespace pennant
