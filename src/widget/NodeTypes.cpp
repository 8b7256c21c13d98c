/*
 * Tells the layout loader which widget class stands behind each type name, and which setter or
 * field receives each property. The small helpers at the top build setters for what a plain member
 * pointer can't express: one field of a struct, or several check boxes that choose one value. The
 * `add...` functions below use them in long chains, one chain for each type, and
 * `registerWidgetTypes` runs them all on the same library. Nothing here creates a node; the
 * setters work on whatever node they are later given.
 */
#include "widget/NodeTypes.h"

#include <string>
#include <vector>

#include "stage/layout/NodeLoader.h"
#include "widget/ActionNodes.h"
#include "widget/ArrangingNodes.h"
#include "widget/ConditionalNodes.h"
#include "widget/Qor3DWorld.h"
#include "widget/QorAreaGraph.h"
#include "widget/QorBarGraph.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorCompositeLabel.h"
#include "widget/QorCoverPageScroll.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorExtToggleButton.h"
#include "widget/QorFlipActionNode.h"
#include "widget/QorFlowLayer.h"
#include "widget/QorFrameAnimation.h"
#include "widget/QorGridLayer.h"
#include "widget/QorMaskNode.h"
#include "widget/QorPageScrollLayer.h"
#include "widget/QorPriorityMenu.h"
#include "widget/QorProgress.h"
#include "widget/QorSprite.h"
#include "widget/QorTextField.h"
#include "widget/QorTicker.h"

namespace pennant {

namespace {

/// The setter of a property that layouts may carry but that has no effect.
constexpr auto kIgnored = [](Node&, auto) {};

/// The setter of one field of a struct that the node holds or hands out.
constexpr auto within(auto holder, auto field) {
    // `std::invoke` accepts a data member as well as a member function. Such a function must
    // return a reference, because a number in a temporary struct can't be assigned to.
    return [=](auto& node, auto value) { std::invoke(holder, node).*field = value; };
}

/// The setter of one field of a struct that the node has a getter and a setter for.
constexpr auto partOf(auto get, auto set, auto field) {
    // Works on a copy and hands the whole struct back, so the fields not named keep their values
    // and the node's own setter sees the change. A layout that gives both `cellWidth` 80 and
    // `cellHight` 60 calls `setItemSize` twice, the first time with one new side and one old, so a
    // setter used here must cope with a half-updated value.
    return [=](auto& node, float value) {
        auto whole = std::invoke(get, node);
        whole.*field = value;
        std::invoke(set, node, whole);
    };
}

// For a type with a public `sizeLimit`. The switch and the maximum of each side are separate
// fields, so the four properties may come in any order. It returns nothing, so it has to wrap the
// finished chain of a type's own properties.
template <class T>
void addSizeLimit(PropertyTable<T> table) {
    table.check("bMaxContentSizeW", within(&T::sizeLimit, &SizeLimit::limitsWidth))
        .check("bMaxContentSizeH", within(&T::sizeLimit, &SizeLimit::limitsHeight))
        .number("maxContentSizeW", within(&T::sizeLimit, &SizeLimit::maxWidth))
        .number("maxContentSizeH", within(&T::sizeLimit, &SizeLimit::maxHeight));
}

// Three check boxes share one field. A cleared box writes nothing, since otherwise it would undo
// its neighbour: with left off, center on and right off the result is `Center`. If several are on,
// the one set last wins; if none is, the node keeps the alignment it started with.
template <class T>
void addAlignment(PropertyTable<T> table) {
    const auto choose = [](Alignment alignment) {
        return [alignment](T& node, bool chosen) {
            if (chosen) node.alignment = alignment;
        };
    };
    table.check("m_align_left", choose(Alignment::Left))
        .check("m_align_center", choose(Alignment::Center))
        .check("m_align_right", choose(Alignment::Right));
}

// Returns the table, unlike the two helpers above, so that a type with more properties can go on
// adding them after the position.
template <class T>
PropertyTable<T> add3DNode(LoaderLibrary& library, std::string className) {
    return library.add<T>(std::move(className), "Node")
        .number("m_object_x", within(&T::object, &zbvec::x))
        .number("m_object_y", within(&T::object, &zbvec::y))
        .number("m_object_z", within(&T::object, &zbvec::z))
        .seal(PropertyKind::Float);
}

void addContainers(LoaderLibrary& library) {
    library.add<QorClippingNode>("QorClippingNode", "Node").number("m_widthRatio", &QorClippingNode::widthRatio);

    using Grid = QorGridLayer;
    // Padding, cell size and gap arrive one coordinate at a time but are set as pairs, hence
    // `partOf`. The property names are the layouts' own keys and must keep their spelling,
    // "pading" and "cellHight" included.
    addSizeLimit(library.add<Grid>("QorGridLayer", "Node")
                     .number("row", &Grid::setRow)
                     .number("col", &Grid::setCol)
                     .number("padingLeft", partOf(&Grid::getPadding, &Grid::setPadding, &Vec2::x))
                     .number("padingTop", partOf(&Grid::getPadding, &Grid::setPadding, &Vec2::y))
                     .number("cellWidth", partOf(&Grid::getItemSize, &Grid::setItemSize, &Size::width))
                     .number("cellHight", partOf(&Grid::getItemSize, &Grid::setItemSize, &Size::height))
                     .number("gapX", partOf(&Grid::getGap, &Grid::setGap, &Size::width))
                     .number("gapY", partOf(&Grid::getGap, &Grid::setGap, &Size::height))
                     .check("autoResize", &Grid::setIsAutoResize)
                     .check("bAddWidth", &Grid::growsSideways));

    addAlignment(library.add<QorCompositeLabel>("QorCompositeLabel", "Node").number("gapX", &QorCompositeLabel::gapX));

    // Takes the same padding keys as the grid, but writes straight into `inset`, without a setter
    // being told.
    addAlignment(library.add<QorFlowLayer>("QorFlowLayer", "Node")
                     .number("padingLeft", within(&QorFlowLayer::inset, &Vec2::x))
                     .number("padingTop", within(&QorFlowLayer::inset, &Vec2::y))
                     .number("gapY", &QorFlowLayer::gapY));

    // The four names come without enum values, so only their position can tie "left" or "down" to
    // a `Direction`. Reordering either the list or the enum would change what existing layouts
    // mean.
    library.add<QorTicker>("QorTicker", "Node")
        .choice<QorTicker::Direction>("moveDir", {"left", "right", "up", "down"}, &QorTicker::moveDir)
        .number("speed", &QorTicker::speed)
        .number("stopDelay", &QorTicker::stopDelay);

    // The priority is accepted and dropped here, while the scroll node and the priority menu among
    // the controls pass theirs on.
    library.add<QorPageScrollLayer>("QorPageScrollLayer", "Layer").number("priority", kIgnored);
}

void addControls(LoaderLibrary& library) {
    library.add<QorTextField>("QorTextField", "Node").integer("maxLength", &QorTextField::setMaxLength);

    using List = QorClippingScrollNode;
    // Two names stand for a bool here: "vertical" at position 0 gives false and "horizontal" at
    // position 1 gives true.
    addSizeLimit(library.add<List>("QorClippingScrollNode", "Layer")
                     .choice("scrollDir", {"vertical", "horizontal"}, &List::horizontal)
                     .check("resetPositionLock", &List::setResetPositionLock)
                     .number("m_priority", &List::setPriority));

    library.add<QorExtMenu>("QorExtMenu", "Menu");

    // The callback's name comes as `m_selector` here but as `m_cbFunc` for toggle and radio
    // buttons; all three end in `MenuItem::setCallbackName`. The click sound needs the class to
    // derive from `LayoutButton`.
    library.add<QorExtMenuItem>("QorExtMenuItem", "MenuItem")
        .string("btnId", &QorExtMenuItem::setBtnId)
        .string("clickEffect", &LayoutButton::setClickEffect)
        .string("m_selector", &MenuItem::setCallbackName);

    library.add<QorPriorityMenu>("QorPriorityMenu", "Menu")
        .number("priority", &QorPriorityMenu::setPriority)
        .check("swallowTouches", &Layer::setSwallowsTouches)
        .check("checkParent", &QorPriorityMenu::setCheckParent);

    // The `selected` box gives only the state to begin with, here and for the radio button,
    // through a setter of its own.
    library.add<QorExtToggleButton>("QorExtToggleButton", "MenuItem")
        .check("selected", &QorExtToggleButton::setInitiallyOn)
        .string("clickEffect", &LayoutButton::setClickEffect)
        .string("m_cbFunc", &MenuItem::setCallbackName);

    library.add<QorExtRadioButton>("QorExtRadioButton", "MenuItem")
        .check("selected", &QorExtRadioButton::setInitiallySelected)
        .string("clickEffect", &LayoutButton::setClickEffect)
        .string("m_cbFunc", &MenuItem::setCallbackName);
}

void addConditionals(LoaderLibrary& library) {
    // `bTrue` and `bFalse` are two boxes for one condition, and only a ticked one writes. With
    // `bTrue` off and `bFalse` on the condition becomes false; with both off it stays true, the
    // value a `vt_if` starts with.
    const auto fixBranch = [](bool branch) {
        return [branch](vt_if& node, bool value) {
            if (value) node.setCondition(branch);
        };
    };
    library.add<vt_if>("vt_if", "Node")
        .check("bTrue", fixBranch(true))
        .check("bFalse", fixBranch(false))
        .seal(PropertyKind::Check);
    // The branches have no properties of their own. `vt_if` tells them apart by their class alone,
    // which is why each needs its own type.
    library.add<vt_if_true>("vt_if_true", "Node");
    library.add<vt_if_false>("vt_if_false", "Node");
    // Must go to `setLayoutValue` and not to `setValue`: only the former marks the value as given,
    // and without that mark no case ever matches.
    library.add<vt_switch>("vt_switch", "Node").string("value_string", &vt_switch::setLayoutValue);
    // Shares its key with the switch, and the two strings are compared exactly, so "2" matches "2"
    // but not "02".
    library.add<vt_switch_case>("vt_switch_case", "Node").string("value_string", &vt_switch_case::setValue);
    library.add<vt_switch_default>("vt_switch_default", "Node");
}

void addEffects(LoaderLibrary& library) {
    library.add<QorNode>("QorNode", "Node");

    library.add<QorFrameAnimation>("QorFrameAnimation", "Node")
        .check("bLoop", &QorFrameAnimation::loop)
        .number("m_fps", &QorFrameAnimation::framesPerSecond);

    // As with the ticker's directions, the order of the names has to follow the order of
    // `BlendType`.
    library.add<QorSprite>("QorSprite", "Sprite")
        .choice<BlendType>("blendType", {"normal", "additive", "screen", "multiply"}, &QorSprite::setBlendType);

    library.add<QorMaskNode>("QorMaskNode", "Node");

    // Of the two direction boxes only `right` reaches the node, so ticking `left` alone leaves the
    // direction at its default.
    library.add<QorFlipActionNode>("QorFlipActionNode", "Node")
        .integer("_nRepeat", &QorFlipActionNode::repeatCount)
        .number("_fTime", &QorFlipActionNode::flipTime)
        .check("left", kIgnored)
        .check("right", &QorFlipActionNode::turnsRight);
}

void add3DView(LoaderLibrary& library) {
    add3DNode<Qor3DNode>(library, "Qor3DNode");

    using World = Qor3DWorld;
    // The camera's three numbers are one point, the eye, and each of them calls `setEye` with the
    // other two as they stand at that moment.
    library.add<World>("Qor3DWorld", "Node")
        .number("m_camera_a", partOf(&World::getEye, &World::setEye, &zbvec::x))
        .number("m_camera_b", partOf(&World::getEye, &World::setEye, &zbvec::y))
        .number("m_camera_c", partOf(&World::getEye, &World::setEye, &zbvec::z))
        .number("m_screen_s", &World::setScreen)
        .number("objMaxScale", &World::objMaxScale)
        .number("objMinScale", &World::objMinScale)
        .number("gridStartX", &World::gridStartX)
        .number("gridStartY", &World::gridStartY)
        .number("gridWidth", &World::gridWidth)
        .number("gridHeight", &World::gridHeight)
        .number("gridDepth", &World::gridDepth)
        .seal(PropertyKind::Float);

    // Adds its four throw values to the position that `add3DNode` has already registered.
    add3DNode<Qor3DBall>(library, "Qor3DBall")
        .number("tmpPower", &Qor3DBall::tmpPower)
        .number("tmpAngle", &Qor3DBall::tmpAngle)
        .number("tmpAngleZ", &Qor3DBall::tmpAngleZ)
        .number("tmpG", &Qor3DBall::tmpG);

    add3DNode<Qor3DPlayer>(library, "Qor3DPlayer");
}

void addArrangers(LoaderLibrary& library) {
    library.add<QorScale9SpriteNode>("QorScale9SpriteNode", "Node");
    library.add<QorScaleSpriteNode>("QorScaleSpriteNode", "Node");
    library.add<QorSameIntervalNode>("QorSameIntervalNode", "Node");
    // The only one of these arranging nodes with properties; the three above work from their own
    // size alone.
    addSizeLimit(library.add<QorMultiNode>("QorMultiNode", "Node"));

    library.add<QorProgress>("QorProgress", "Node")
        .string("progressCallback", &QorProgress::progressCallback)
        .choice<QorProgress::Start>("startPosition", {"left", "right"}, &QorProgress::startPosition)
        .number("progressTime", &QorProgress::progressTime)
        .number("lastValue", &QorProgress::lastValue);

    library.add<QorStencilNode>("QorStencilNode", "Node");

    using Settings = CarouselSettings;
    // Saves naming the `settings` holder for each field. The values are stored as they come: a
    // show count of 4 stays 4 here, and it is `CarouselWheel::start` that makes it 5 and clamps
    // the default page to the pages there are.
    const auto setting = [](auto field) { return within(&QorCoverPageScroll::settings, field); };
    library.add<QorCoverPageScroll>("QorCoverPageScroll", "Node")
        .integer("m_iDefaultCur", setting(&Settings::defaultPage))
        .integer("m_iShowCnt", setting(&Settings::showCount))
        .check("m_bLoop", setting(&Settings::loop))
        .check("m_bAutoScroll", setting(&Settings::autoScroll))
        .number("m_fAngle", setting(&Settings::tilt))
        .number("m_fLen", setting(&Settings::radius))
        .number("m_fMaxSize", setting(&Settings::maxSize))
        .number("m_fMinSize", setting(&Settings::minSize))
        .number("m_fScrollSpeed", setting(&Settings::scrollSpeed))
        .number("m_fAngleToMove", setting(&Settings::angleToMove))
        .number("m_fMinAlpha", setting(&Settings::minAlpha))
        .number("m_fAutoScrollSpeed", setting(&Settings::autoScrollSpeed))
        .number("m_fMoveY", setting(&Settings::moveY));
}

void addGraphs(LoaderLibrary& library) {
    using Area = QorAreaGraph;
    // Colours and their opacities are separate properties, so changing a colour never touches its
    // alpha. Looping and auto-scrolling are accepted without effect.
    library.add<Area>("QorAreaGraph", "Node")
        .color("m_backColor", &Area::backColor)
        .color("m_pointColor", &Area::pointColor)
        .color("m_lineColor", &Area::lineColor)
        .integer("m_iHeight", &Area::graphHeight)
        .integer("m_iMarginUp", &Area::marginUp)
        .integer("m_iMarginDown", &Area::marginDown)
        .integer("m_iLenPointToPoint", &Area::pointDistance)
        .integer("m_iCntPoint", &Area::pointLimit)
        .integer("m_iPointSegs", &Area::pointSegments)
        .check("m_bLoop", kIgnored)
        .check("m_bAutoScroll", kIgnored)
        .number("m_fSpeed", &Area::speed)
        .number("m_fBackA", &Area::backAlpha)
        .number("m_fLineA", &Area::lineAlpha)
        .number("m_fLineWidth", &Area::lineWidth)
        .number("m_fPointA", &Area::pointAlpha)
        .number("m_fPointSize", &Area::pointSize);

    using Bars = QorBarGraph;
    // Shares many keys with the area graph, but not their meaning, so the two chains can't be
    // merged: `m_fLineWidth` sets the inset here, `m_iCntPoint` the designed number of bars, and
    // `m_fSpeed`, `m_lineColor` and `m_fLineA` do nothing.
    library.add<Bars>("QorBarGraph", "Node")
        .color("m_backColor", &Bars::backColor)
        .color("m_barColor", &Bars::barColor)
        .color("m_lineColor", kIgnored)
        .color("m_centerLineColor", &Bars::centerLineColor)
        .integer("m_iHeight", &Bars::graphHeight)
        .integer("m_iWidth", &Bars::designedWidth)
        .integer("m_iCenterHeight", &Bars::centerHeight)
        .integer("m_iMargin", &Bars::gap)
        .integer("m_iCntPoint", &Bars::designedBarCount)
        .integer("m_iScrollW", &Bars::scrollWidth)
        .check("m_bRight", &Bars::alignsRight)
        .check("m_bScroll", &Bars::scrolls)
        .number("m_fSpeed", kIgnored)
        .number("m_fBackA", &Bars::backAlpha)
        .number("m_fLineA", kIgnored)
        .number("m_fLineWidth", &Bars::inset)
        .number("m_fBarA", &Bars::barAlpha)
        .number("m_fCenterLineA", &Bars::centerLineAlpha)
        .number("m_fCenterLineWidth", &Bars::centerLineWidth);
}

}  // namespace

// A new type belongs in one of these groups, because a class that no group adds stays unknown to
// the library. The action nodes register themselves through their own function.
void registerWidgetTypes(LoaderLibrary& library) {
    addContainers(library);
    addControls(library);
    addConditionals(library);
    addEffects(library);
    registerActionNodes(library);
    add3DView(library);
    addArrangers(library);
    addGraphs(library);
}

}  // namespace pennant
