/*
 * Loads a developer's numbered page layouts, all hidden, and shows one at a time. The range of
 * numbers is read from two labels of the browser's own layout, so that layout decides which pages
 * take part. Buttons and touches replay timelines of the page on show or turn to another, and the
 * handlers reach that page through page(), which is empty when nothing was loaded.
 */
#include "screens/developer/LayoutBrowser.h"

#include <cstdint>

#include "base/Text.h"
#include "layouts/developer/scenes.h"
#include "stage/DefaultTimeline.h"
#include "stage/FileSearch.h"
#include "stage/Timeline.h"

namespace pennant {

namespace {

constexpr int kMaxPages = 100;
constexpr int kNumberButtons = 5;
constexpr int kPlayerButtons = 4;

/// Sub-layouts of a page, at any depth. The choice of button n is tagged n times the first's.
namespace Browsed = layouts::BrowserPage;
namespace Chooser = layouts::Chooser;

std::string folderOf(const std::string& owner) {
    return "server/test/" + owner + "/ccbi/";
}

std::string pageFile(int number) {
    return fillText("ch_%d.ccbi", number);
}

/// Pages are work in progress, so neither the node nor the timeline need exist.
void playIfPresent(const Node* node, std::string_view timeline) {
    if (node && node->timelines()) node->timelines()->play(timeline);
}

// Visits the whole tree below parent and goes on beneath a match, so figures nested at any depth
// are replayed. The parent's own tag is not tested.
void replayTagged(const Node& parent, int tag) {
    for (const Node* child : parent.children()) {
        if (child->tag() == tag) playIfPresent(child, kDefaultTimeline);
        replayTagged(*child, tag);
    }
}

}  // namespace

LayoutBrowser::LayoutBrowser(const std::string& owner, const std::string& layoutName, Kind kind)
    : DeveloperScene(folderOf(owner) + layoutName), folder_(folderOf(owner)), kind_(kind) {}

void LayoutBrowser::declareBindings(Bindings& bind) {
    bind.member("m_settingNode", settings_);
    bind.member("m_startIdxLabel", firstNumber_);
    bind.member("m_maxCountLabel", pageCount_);
    bind.member("m_fileNameLabel", fileName_);
    bind.member("m_ccbfileNode", holder_);
    bind.button("cbPrev", [this] { turn(-1); });
    bind.button("cbNext", [this] { turn(1); });
    for (int n = 1; n <= kNumberButtons; ++n) bind.button(fillText("cbBtn%d", n), [this, n] { onClickedNumber(n); });
    if (kind_ == Kind::WithPlayerButtons) {
        for (int n = 1; n <= kPlayerButtons; ++n) {
            bind.button(fillText("cbPlayerBtn%d", n), [this, n] { playFigureTimeline(n); });
        }
    }
    if (kind_ == Kind::SlideShow) bind.timeline("cbAniEnd", &LayoutBrowser::onPageEnded);
}

void LayoutBrowser::setUp(const JSONNode& /*answer*/) {
    // A label that holds no number counts as 0, so an unreadable page count leaves the range
    // empty. A start of 10 and a count of 5 give pages 10 to 14.
    const std::int64_t first = parseInt(firstNumber_.text()).value_or(0);
    const std::int64_t end = first + parseInt(pageCount_.text()).value_or(0);
    for (int number = 0; number < kMaxPages; ++number) {
        const std::string path = folder_ + pageFile(number);
        if (number < first || number >= end || !FileSearch::GetInstance()->exists(path)) continue;
        // Missing files leave gaps, so an index into pages_ is not a page number. Each entry keeps
        // its number for the file name shown later.
        if (const View node = loadInto(holder_, path)) pages_.push_back({number, node.hide()});
    }
    settings_.hide();
    if (!pages_.empty()) showPage(0);
}

View LayoutBrowser::page() const {
    return pages_.empty() ? View() : pages_[current_].node;
}

void LayoutBrowser::showPage(std::size_t index) {
    // The old page must be hidden before current_ changes, because page() follows current_. The
    // index must lie within pages_.
    page().hide();
    current_ = index;
    playIfPresent(page().show().node(), kDefaultTimeline);
    fileName_.setText(pageFile(pages_[current_].number));
}

void LayoutBrowser::turn(int step) {
    if (pages_.empty()) return;
    // Adding the size first keeps the unsigned sum from wrapping below zero. With five pages,
    // stepping back from index 0 gives (0 + 5 - 1) % 5 = 4, and stepping on from 4 gives 0.
    showPage((current_ + pages_.size() + step) % pages_.size());
    if (kind_ != Kind::SlideShow) replayFigures();
}

void LayoutBrowser::replayFigures() {
    if (page()) replayTagged(*page().node(), Browsed::kFigure);
}

bool LayoutBrowser::onTouchBegan(const Touch& /*touch*/) {
    replayFigures();
    playIfPresent(page().node(), kDefaultTimeline);
    return true;
}

void LayoutBrowser::onClickedNumber(int number) {
    const Node* shown = page().node();
    if (!shown) return;
    playIfPresent(shown->descendantByTag(Browsed::kChooser), fillText("click%d", number));
    for (int other = 1; other <= kNumberButtons; ++other) {
        // Returns the other choices to their default timeline: pressing 2 plays "click2" on the
        // chooser and resets choices 1, 3, 4 and 5.
        if (other != number) playIfPresent(shown->descendantByTag(other * Chooser::kFirstChoice), kDefaultTimeline);
    }
}

void LayoutBrowser::playFigureTimeline(int index) {
    // Takes a single figure by its tag, whereas replayFigures reaches every node that carries it.
    const Node* figure = page() ? page().node()->descendantByTag(Browsed::kFigure) : nullptr;
    if (figure && figure->timelines()) figure->timelines()->playAt(index);
}

void LayoutBrowser::onPageEnded(const Node* sender) {
    // A page that was turned by hand still plays to its end, unseen.
    if (sender == page().node() && current_ + 1 < pages_.size()) showPage(current_ + 1);
}

}  // namespace pennant
