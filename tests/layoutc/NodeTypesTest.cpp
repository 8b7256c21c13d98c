/*
 * Loads small layouts through the compiler and the reader and checks what comes of them: the class
 * of each node, the state an action ends in, the pixels on screen, the taps that arrive. load()
 * compiles markup into main.ccbi and reads it back, and open() wraps the markup in a node of the
 * screen's size and puts it on stage. From there a test moves time on with runSeconds or sends
 * touches, then looks at the nodes or at pixels. Pixels are read from a drawn frame, so render()
 * has to come between a change and the pixelAt that looks for it.
 */
#include <typeinfo>

#include "stage/ControlButton.h"
#include "tests/layoutc/CompiledLayoutTest.h"
#include "widget/QorPageScrollLayer.h"
#include "widget/View.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pure primaries, so that one sampled pixel tells which image or page is drawn there. A sample of
// 0 means that nothing covers the spot.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

/// Every widget type in the order of registration, with every property, as layout files spell them.
constexpr std::string_view kEveryType = R"(
<QorClippingNode m_widthRatio='1'/>
<QorGridLayer row='2' col='2' padingLeft='1' padingTop='1' cellWidth='9' cellHight='9' gapX='1' gapY='1'
    maxContentSizeW='50' maxContentSizeH='50' autoResize='true' bMaxContentSizeW='true' bMaxContentSizeH='true'
    bAddWidth='true'/>
<QorCompositeLabel gapX='1' m_align_left='true' m_align_center='false' m_align_right='false'/>
<QorFlowLayer padingLeft='1' padingTop='1' gapY='1' m_align_left='false' m_align_center='false' m_align_right='true'/>
<QorTicker moveDir='3' speed='1' stopDelay='1'/>
<QorPageScrollLayer priority='1'/>
<QorTextField maxLength='4'/>
<QorClippingScrollNode scrollDir='1' bMaxContentSizeW='true' bMaxContentSizeH='true' resetPositionLock='true'
    m_priority='-3' maxContentSizeW='50' maxContentSizeH='50'/>
<QorExtMenu/>
<QorExtMenuItem btnId='a' clickEffect='b' m_selector='c'/>
<QorPriorityMenu priority='-3' swallowTouches='false' checkParent='true'/>
<QorExtToggleButton selected='true' clickEffect='a' m_cbFunc='b'/>
<QorExtRadioButton selected='true' clickEffect='a' m_cbFunc='b'/>
<vt_if bTrue='false' bFalse='true'/> <vt_if_true/> <vt_if_false/>
<vt_switch value_string='a'/> <vt_switch_case value_string='a'/> <vt_switch_default/>
<QorNode/>
<QorFrameAnimation bLoop='true' m_fps='5'/>
<QorSprite blendType='3'/>
<QorMaskNode/>
<QorFlipActionNode _nRepeat='2' _fTime='1' left='false' right='true'/>
<actMoveTo m_time='1' m_x='1' m_y='1'/>
<actDelayTime m_time='1'/>
<actPlace m_x='1' m_y='1'/>
<actJumpTo m_time='1' m_x='1' m_y='1' m_height='1' m_jumps='1'/>
<actBezierTo m_time='1' m_point1_x='1' m_point1_y='1' m_point2_x='1' m_point2_y='1' m_endPoint_x='1' m_endPoint_y='1'/>
<actCardinalSplineTo m_time='1' m_tension='1' m_points='(1, 1)'/>
<actCatmullRomTo m_time='1' m_tension='1' m_points='(1, 1)'/>
<actScaleTo m_time='1' m_scale_x='1' m_scale_y='1'/>
<actZNode/>
<actSkewTo m_time='1' m_skew_x='1' m_skew_y='1'/>
<actRotationTo m_time='1' m_angle_x='1' m_angle_y='1'/>
<actBlink m_time='1' m_blinkCount='1'/>
<actShow/> <actHide/> <actToggleVisibility/>
<actFadeIn m_time='1'/> <actFadeOut m_time='1'/> <actFadeTo m_time='1' m_opacity='1'/>
<actTintTo m_time='1' m_r='1' m_g='1' m_b='1'/>
<actOrbitCamera m_time='1' m_radius='1' m_deltaRadius='1' m_angleZ='1' m_deltaAngleZ='1' m_angleX='1' m_deltaAngleX='1'/>
<Qor3DNode m_object_x='1' m_object_y='1' m_object_z='1'/>
<Qor3DWorld m_camera_a='1' m_camera_b='1' m_camera_c='1' m_screen_s='1' objMaxScale='1' objMinScale='1' gridStartX='1'
    gridStartY='1' gridWidth='1' gridHeight='1' gridDepth='1'/>
<Qor3DBall m_object_x='1' m_object_y='1' m_object_z='1' tmpPower='1' tmpAngle='1' tmpAngleZ='1' tmpG='1'/>
<Qor3DPlayer m_object_x='1' m_object_y='1' m_object_z='1'/>
<QorScale9SpriteNode/> <QorScaleSpriteNode/> <QorSameIntervalNode/>
<QorMultiNode bMaxContentSizeW='true' bMaxContentSizeH='true' maxContentSizeW='50' maxContentSizeH='50'/>
<QorProgress progressCallback='a' startPosition='1' progressTime='1' lastValue='1'/>
<QorStencilNode/>
<QorCoverPageScroll m_iDefaultCur='1' m_iShowCnt='3' m_bLoop='true' m_bAutoScroll='true' m_fAngle='1' m_fLen='1'
    m_fMaxSize='1' m_fMinSize='1' m_fScrollSpeed='1' m_fAngleToMove='1' m_fMinAlpha='1' m_fAutoScrollSpeed='1' m_fMoveY='1'/>
<QorAreaGraph m_backColor='sky' m_pointColor='sky' m_lineColor='sky' m_iHeight='9' m_iMarginUp='1' m_iMarginDown='1'
    m_iLenPointToPoint='1' m_iCntPoint='1' m_iPointSegs='8' m_bLoop='true' m_bAutoScroll='true' m_fSpeed='1' m_fBackA='1'
    m_fLineA='1' m_fLineWidth='1' m_fPointA='1' m_fPointSize='1'/>
<QorBarGraph m_backColor='sky' m_barColor='sky' m_lineColor='sky' m_centerLineColor='sky' m_iHeight='9' m_iWidth='9'
    m_iCenterHeight='1' m_iMargin='1' m_iCntPoint='1' m_iScrollW='1' m_bRight='true' m_bScroll='true' m_fSpeed='1'
    m_fBackA='1' m_fLineA='1' m_fLineWidth='1' m_fBarA='1' m_fCenterLineA='1' m_fCenterLineWidth='1'/>
)";

// Gives the tests one solid image of 100 by 100 for each colour, made anew for each test because
// GoogleTest builds a fixture per test.
class NodeTypesTest : public CompiledLayoutTest {
protected:
    NodeTypesTest() {
        addImage("red.png", {100, 100}, Color::hex(kRed));
        addImage("green.png", {100, 100}, Color::hex(kGreen));
        addImage("blue.png", {100, 100}, Color::hex(kBlue));
    }

    /// Puts a layout as large as the screen on stage.
    View open(std::string_view children) {
        // With its left and bottom at 0, the wrapper makes a child's x and y the same numbers that
        // pixelAt, drag and tap take. A sprite given x alone sits at half height, which is why so
        // many samples are taken at y 320.
        return show(load(fmt::format("<Node size='960 640' left='0' bottom='0'>{}</Node>", children)));
    }
};

TEST_F(NodeTypesTest, EveryWidgetLoadsFromAFileWithAllItsProperties) {
    // In a menu, so that the compiler gives no button a menu of its own.
    load(fmt::format("<Menu>{}</Menu>", kEveryType));
    // load() has already read the file once, but the properties that no type took are listed by
    // the reader that met them. Hence a second reader of the same main.ccbi, whose list can be
    // asked for.
    LayoutReader reader(library_);
    const Node* root = reader.read("main.ccbi", &bind_, kScreen);
    ASSERT_TRUE(root);
    // A property that a type does not take is kept in this list instead of failing the load. Empty
    // means that each attribute spelled in kEveryType was known to its type and of the right kind.
    EXPECT_THAT(reader.customProperties(), testing::IsEmpty());

    // kEveryType has 57 elements, matched by index with the last 57 registered names. The widgets
    // must therefore be registered after the other types and in the order of the markup; a new
    // widget needs an element at its place there and a higher number here.
    const auto names = std::span(library_.classNames()).last(57);
    // Stops before the loop, which indexes the children by name and would run past the end if an
    // element were lost.
    ASSERT_EQ(root->children().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The action steps share one class, ActionNode, whatever their tag. actZNode begins with
        // the same letters but is the holder of steps and has a class of its own.
        const bool isStep = names[i].starts_with("act") && names[i] != "actZNode";
        const Node& node = *root->children()[i];
        // typeid looks through the reference at the dynamic type. Its name is mangled on some
        // compilers, so the class name is searched for inside it and not compared whole.
        EXPECT_THAT(typeid(node).name(), HasSubstr(isStep ? "ActionNode" : names[i]));
    }
}

TEST_F(NodeTypesTest, EachActionStepTakesItsTimeAndReachesItsGoal) {
    // A step is the tag with its attributes, without brackets or time, which the loop below adds.
    // The checks capture nothing, so that they convert to plain function pointers.
    struct Case {
        const char* step;
        bool (*reached)(const Node&);
    };
    // Positions come out of float arithmetic along a curve, so a hundredth of a pixel is allowed.
    // The checks of scale, skew and rotation compare exactly.
    const auto arrived = [](const Node& node) { return (node.position() - Vec2{30, 40}).length() < 0.01f; };
    // Goals are chosen to differ from the state a node starts in, or the first look would already
    // find them reached. The 2.9 jumps must count as a whole number: a parabola of height 9 cut
    // off at 0.9 of a jump would leave the node 9 * 4 * 0.9 * 0.1 = 3.24 above its goal. The
    // opacity of 0.2 is a share of 255, which gives 51.
    const Case cases[] = {
        {"actMoveTo m_x='30' m_y='40'", arrived},
        {"actJumpTo m_x='30' m_y='40' m_height='9' m_jumps='2.9'", arrived},
        {"actBezierTo m_point1_x='5' m_point2_y='5' m_endPoint_x='30' m_endPoint_y='40'", arrived},
        {"actCardinalSplineTo m_tension='0.5' m_points='(0, 0) (30, 40)'", arrived},
        {"actCatmullRomTo m_points='(0, 0) (30, 40)'", arrived},
        {"actScaleTo m_scale_x='2' m_scale_y='3'",
         [](const Node& node) {
             return node.scale() == Vec2{2, 3};
         }},
        {"actSkewTo m_skew_x='2' m_skew_y='3'",
         [](const Node& node) {
             return node.skew() == Vec2{2, 3};
         }},
        {"actRotationTo m_angle_x='2' m_angle_y='3'",
         [](const Node& node) {
             return node.rotationXY() == Vec2{2, 3};
         }},
        {"actFadeOut", [](const Node& node) { return node.opacity() == 0; }},
        {"actFadeTo m_opacity='0.2'", [](const Node& node) { return node.opacity() == 51; }},
        {"actTintTo m_r='1' m_g='2' m_b='3'",
         [](const Node& node) {
             return node.color() == Color{1, 2, 3};
         }},
        {"actOrbitCamera m_radius='1' m_deltaRadius='1' m_angleZ='10' m_deltaAngleZ='20' m_angleX='4' "
         "m_deltaAngleX='5'",
         [](const Node& node) {
             // Start plus delta for radius, angle z and angle x: 1 + 1, 10 + 20 and 4 + 5.
             return node.camera() == OrbitCamera{2, 30, 9};
         }},
    };
    std::string nodes;
    // One node per case, in the order of the cases, so that root.at(i) is the node of case i. The
    // steps act on the node around the actZNode, and that is the one examined.
    for (const Case& test : cases)
        nodes += fmt::format("<Node><actZNode><{} m_time='1'/></actZNode></Node>", test.step);
    const View root = open(nodes);

    // Looks twice, at 0.6 and at 1.2 seconds, while the steps take 1. At the first look no goal
    // may be reached, which shows that m_time counts; at the second each one must be.
    for (const bool ended : {false, true}) {
        runSeconds(0.6f);
        for (int i = 0; const Case& test : cases) EXPECT_EQ(test.reached(*root.at(i++).node()), ended) << test.step;
    }
}

TEST_F(NodeTypesTest, APagerShowsOnePageAndTurnsToTheNext) {
    // The clip spans x 280 to 680, the width of one page.
    const View root = open(R"(
        <QorClippingNode size='400 200' left='280' bottom='220'><QorPageScrollLayer member='pager'>
          <Fill color='#FF0000'/><Fill color='#00FF00'/><Fill color='#0000FF'/>
        </QorPageScrollLayer></QorClippingNode>)");
    // Samples 5 pixels outside and inside both edges of the clip, so that a page drawn beyond it
    // or not filling it shows up.
    const auto across = [&] {
        render();
        return std::array{pixelAt(275, 320), pixelAt(285, 320), pixelAt(675, 320), pixelAt(685, 320)};
    };
    EXPECT_THAT(across(), ElementsAre(0, kRed, kRed, 0));
    // Half a page to the left is enough to turn it; the 0.4 seconds let the page slide into place
    // before it is sampled.
    drag({640, 320}, {440, 320});
    runSeconds(0.4f);
    EXPECT_THAT(across(), ElementsAre(0, kGreen, kGreen, 0));
    EXPECT_EQ(root.member("pager").as<QorPageScrollLayer>()->getCurrentScreen(), 1);

    // The finger stays down, so the pager rests between two pages. If the content follows all 190
    // pixels from 640 to 450, the seam lies at 680 - 190 = 490, with green at 285 and blue at 675.
    press({640, 320});
    for (const float x : {600.f, 450.f}) moveTo({x, 320});
    EXPECT_THAT(across(), ElementsAre(0, kGreen, kBlue, 0));
}

TEST_F(NodeTypesTest, AFrameAnimationDrawsOneFrameAtATime) {
    // The frames stand side by side and not on top of each other, so that one left visible by
    // mistake would be seen.
    open(R"(<QorFrameAnimation m_fps='2' bLoop='true'>
              <Sprite image='red.png' x='380'/><Sprite image='green.png' x='480'/><Sprite image='blue.png' x='580'/>
            </QorFrameAnimation>)");
    using Frames = std::array<uint32_t, 3>;
    // At 2 frames a second each lasts 0.5 seconds. Looking at 0, 0.55, 1.1 and 1.65 seconds falls
    // inside frames 0, 1, 2 and, after the loop, 0 again; the extra 0.05 keeps the looks off the
    // moments of change.
    for (const Frames& expected : {Frames{kRed, 0, 0}, {0, kGreen, 0}, {0, 0, kBlue}, {kRed, 0, 0}}) {
        render();
        EXPECT_EQ((Frames{pixelAt(380, 320), pixelAt(480, 320), pixelAt(580, 320)}), expected);
        runSeconds(0.55f);
    }
}

TEST_F(NodeTypesTest, EachBlendTypeMixesInItsOwnWay) {
    addImage("tint.png", {100, 100}, Color::hex(0x804020));
    // The index counts from 0, which puts the sprites at x 180, 380, 580 and 780, with bare
    // backdrop between them.
    open(R"(<Fill color='#408080'/>
            <for each='type' in='normal additive screen multiply'>
              <QorSprite image='tint.png' blendType='{type}' x='{180 + index * 200}'/>
            </for>)");
    render();
    // Worked per channel over the backdrop 0x408080. In red, 0x40 under 0x80 gives 0x80 for
    // normal, 0x40 + 0x80 = 0xC0 for additive, 64 + 128 - 64 * 128 / 255 = 160 = 0xA0 for screen,
    // and 64 * 128 / 255 = 32 = 0x20 for multiply.
    EXPECT_THAT((std::array{pixelAt(180, 320), pixelAt(380, 320), pixelAt(580, 320), pixelAt(780, 320)}),
                ElementsAre(IsColor(0x804020), IsColor(0xC0C0A0), IsColor(0xA0A090), IsColor(0x202010)));
}

TEST_F(NodeTypesTest, TheStandardControlsWorkFromAFile) {
    // The window of the scroll view is 100 wide and its strip 200, so red fills the window at
    // first and green waits to the right of it.
    const View root = open(R"(
        <ScrollView direction='horizontal' size='100' left='100' bottom='100'>
          <Row member='strip' width='200' left='0'><Sprite image='red.png'/><Sprite image='green.png'/></Row>
        </ScrollView>
        <ImageMenuItem member='item' image='red.png' selectedImage='green.png' disabledImage='blue.png' callback='a'
                       size='100' left='300' bottom='100'/>
        <ControlButton member='control' image='blue.png' title='=Go' callback='b' size='160 100' left='500' bottom='100'/>
        <BitmapLabel member='label' text='=1234' fontSize='60' size='200 100' left='700' bottom='100'/>)");
    std::string taps;
    root.member("item").onTap({this, [&] { taps += 'a'; }});
    root.member("control").as<ControlButton>()->item().setCallback({this, [&] { taps += 'b'; }});

    // Goes 170 to the left and 40 up. The view scrolls sideways alone: had the strip risen too,
    // the sample at y 105 would find nothing.
    drag({190, 150}, {20, 190});
    press({350, 150});
    // Drawn while the item is held, so that the frame sampled below shows its selected image,
    // green and not red.
    render();
    release({350, 150});
    // The button spans x 500 to 660, wider than its image of 100. This tap near the right edge and
    // the sample at 510 near the left one both need the image stretched over the full size.
    tap({650, 110});
    EXPECT_EQ(taps, "ab");
    EXPECT_THAT((std::array{pixelAt(50, 150), pixelAt(105, 105), pixelAt(350, 150), pixelAt(510, 110)}),
                ElementsAre(0, kGreen, kGreen, kBlue));
    // The leading = marks the text as literal and is not part of what the label shows.
    EXPECT_EQ(root.member("label").text(), "1234");
}

}  // namespace
}  // namespace pennant
