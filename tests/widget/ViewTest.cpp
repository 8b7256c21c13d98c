/*
 * Checks View, the thin handle on a node, together with the switch, condition, flow and label
 * widgets that are often reached through it. A View may be empty, and calls on it then do nothing,
 * so a chain needs no tests in between. The container tests compare positions or a string with one
 * mark for each child.
 */
#include "stage/Label.h"
#include "tests/support/StageTest.h"
#include "widget/ConditionalNodes.h"
#include "widget/QorCompositeLabel.h"
#include "widget/QorFlowLayer.h"
#include "widget/View.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Views = StageTest;

TEST_F(Views, AMismatchIsReportedOnceAndWhatFollowsDoesNothing) {
    auto* root = make<Node>();
    root->attachTimelines("row.ccbi");
    root->addChild(make<Node>(), 0, 3);
    const View row = root;

    // find is for children that may be absent and reports nothing.
    row.find(9, 1).setText("optional");
    // The path goes by tags: 3 exists, 5 does not. Only that step is reported, and the rest of the
    // chain runs on an empty View.
    row.child(3, 5, 0).setText("lost").select(1).child(0).play("in").remove();
    row.label(3).setNumber(1);
    EXPECT_THAT(takeFaults(), ElementsAre("row.ccbi > 3 has no child with tag 5", HasSubstr("not a pennant::Label")));
}

TEST_F(Views, ASwitchShowsEveryMatchOrElseItsLastDefault) {
    auto* node = make<vt_switch>();
    for (const char* value : {"1", "2", "2", ""}) add(node, make<vt_switch_case>())->setValue(value);
    const View view = node;
    const auto shown = [&] {
        std::string marks;
        for (const View& child : view.children()) marks += child.isVisible() ? '#' : '.';
        return marks;
    };

    EXPECT_FALSE(view.select(1)) << "without a value from the layout nothing matches";
    node->setLayoutValue("2");
    show(node);
    // Both cases with "2" are shown, but the selected one is the last of them.
    EXPECT_EQ(shown(), ".##.");
    EXPECT_EQ(view.selectedCase(), view.at(2));
    // true is matched as "1".
    EXPECT_EQ(view.select(true), view.at(0));
    EXPECT_FALSE(view.select("9"));
    // A value without a match, while there is no default, leaves the earlier selection in place.
    EXPECT_EQ(node->getSelectedChild(), node->childAt(0));

    node->addChild(make<vt_switch_default>());
    node->addChild(make<vt_switch_default>());
    node->addChild(make<Node>());
    EXPECT_EQ(view.select(""), view.at(5));
    // Of two defaults only the last is used. The plain node is no branch of the switch and stays
    // visible.
    EXPECT_EQ(shown(), ".....##");
}

TEST_F(Views, AConditionGovernsOnlyTheLastBranchOfEachKind) {
    auto* node = make<vt_if>();
    auto* first = add(node, make<vt_if_true>());
    auto* last = add(node, make<vt_if_true>());
    auto* otherwise = add(node, make<vt_if_false>());
    node->setCondition(false);
    show(node);
    // The first of the two true branches is not governed at all, so it stays visible although the
    // condition is false.
    EXPECT_THAT((std::array{first->isVisible(), last->isVisible(), otherwise->isVisible()}),
                ElementsAre(true, false, true));
}

TEST_F(Views, AFlowLayerStacksItsRowsDownwards) {
    auto* flow = framed<QorFlowLayer>({0, 0, 200, 0}, Vec2{8, 4}, 5.f);
    const std::array rows{framed({0, 0, 100, 20}), framed({0, 0, 50, 30}), framed({0, 0, 50, 40})};
    flow->addNodes(rows);
    // Rows 20 + 30 + 40, two gaps of 5 and a margin of 4 above and below make 108.
    EXPECT_EQ(flow->height(), 108);
    EXPECT_THAT(rows[0]->position(), IsAt(50, 104));
    flow->alignment = Alignment::Right;
    show(flow);
    // A row's position is its top left corner: x is 200 - 8 - 50 = 142, y is 104 - 20 - 5 - 30 - 5
    // = 44.
    EXPECT_THAT(rows[2]->position(), IsAt(142, 44));
}

TEST_F(Views, ACompositeLabelStaysCentredWhenATextChanges) {
    auto* line = framed<QorCompositeLabel>({0, 0, 200, 40});
    line->gapX = 10;
    auto* icon = add(line, framed({0, 0, 50, 20}));
    auto* unit = add(line, framed({0, 0, 30, 20}));
    // Icon, gap and unit take 50 + 10 + 30 = 90 of the 200, so the icon starts at 55 and the unit
    // at 115.
    EXPECT_THAT(icon->position(), IsAt(55, 20));
    EXPECT_THAT(unit->position(), IsAt(115, 20));

    const View price = add(line, make<Label>());
    price.setNumber(12500);
    EXPECT_GT(price.size().width, 0);
    // With the label and a second gap the content is 100 wide plus the text, and half of what
    // remains lies to the left. Setting the number is enough to move the icon; no other call is
    // made.
    EXPECT_THAT(icon->position(), IsAt(50 - price.size().width / 2, 20));
}

}  // namespace
}  // namespace pennant
