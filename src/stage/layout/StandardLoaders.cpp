/*
 * Fills a loader library with the stage's own node types and the setters for the properties that
 * layouts may give them. A property that a type doesn't declare itself falls back to its base, so
 * redeclaring a name such as "size" replaces the inherited meaning. Bases are looked up by name as
 * types are added, which fixes the order: Node first, Layer before Menu and ScrollView, Menu
 * before ControlButton. Numbers, points and sizes reach the setters already resolved against the
 * parent's size.
 */
#include "stage/layout/StandardLoaders.h"

#include "stage/ColorLayer.h"
#include "stage/ControlButton.h"
#include "stage/ImageMenuItem.h"
#include "stage/Label.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/ParticleSystem.h"
#include "stage/ScrollView.h"
#include "stage/Sprite.h"
#include "stage/layout/NodeLoader.h"

namespace pennant {
namespace {

constexpr int kMaxParticles = 2000;
constexpr float kMaxFontSize = 400;

// Shares its order with blendNames(): a layout stores the label's position, so "screen" is 2 and
// picks kBlends[2]. Reordering the lists changes what already compiled layouts show.
constexpr std::array kBlends{kBlendNormal, kBlendAdditive, kBlendScreen, kBlendMultiply};

std::vector<std::string> blendNames() {
    return {"normal", "additive", "screen", "multiply"};
}

void addNode(LoaderLibrary& library) {
    library.add<Node>("Node", "")
        .point("position", [](Node& node, Vec2 position) { node.setPosition(position); })
        .size("size", &Node::setSize)
        // A layout places every node by its anchor, layers too.
        .point("anchor",
               [](Node& node, Vec2 anchor) {
                   // An anchor applied after "ignoreAnchor" turns that flag off again, so the
                   // order in which the two are applied matters.
                   node.setIgnoresAnchor(false);
                   node.setAnchor(anchor);
               })
        .check("ignoreAnchor", &Node::setIgnoresAnchor)
        .point("scale", [](Node& node, Vec2 scale) { node.setScale(scale); })
        .point("skew", &Node::setSkew)
        .number("rotation", &Node::setRotation)
        .integer("tag", &Node::setTag)
        .integer("z", &Node::setZOrder)
        .check("visible", &Node::setVisible)
        .color("color", &Node::setColor)
        .byte("opacity", &Node::setOpacity);
}

void addLayers(LoaderLibrary& library) {
    library.add<Layer>("Layer", "Node")
        .check("touchEnabled", &Layer::setTouchEnabled)
        .integer("touchPriority", &Layer::setTouchPriority);
    library.add<ColorLayer>("ColorLayer", "Layer")
        .byte("fillOpacity", &ColorLayer::setFillOpacity)
        .choice("blend", blendNames(), [](ColorLayer& layer, int blend) { layer.setBlend(kBlends[blend]); });
    library.add<GradientLayer>("GradientLayer", "ColorLayer")
        .color("endColor", &GradientLayer::setEndColor)
        .byte("endOpacity", &GradientLayer::setEndOpacity)
        .point("direction", &GradientLayer::setDirection);
}

// Here "size" sets the box that the image is fitted to, in place of Node's setter. "fit" passes
// the sprite's current size back as that box, so its result depends on what was applied before it.
// The position of a "flip" label serves as a bit mask: "x" is 1, "y" is 2, and "both" is 3, which
// sets both bits.
void addSprite(LoaderLibrary& library) {
    library.add<Sprite>("Sprite", "Node")
        .image("image", &Sprite::setImage)
        .size("size", [](Sprite& sprite, Size box) { sprite.setFitBox(box); })
        .choice<Fit>("fit", {"contain", "cover", "stretch"},
                     [](Sprite& sprite, Fit fit) { sprite.setFitBox(sprite.size(), fit); })
        .choice("flip", {"none", "x", "y", "both"},
                [](Sprite& sprite, int axes) { sprite.setFlipped(axes & 1, axes & 2); })
        .choice("blend", blendNames(), [](Sprite& sprite, int blend) { sprite.setBlend(kBlends[blend]); });
}

template <class Value>
auto styleField(Value TextStyle::*field) {
    // Copies the whole style, changes one field and sets it back, so style properties applied one
    // after another keep each other's values.
    return [field](Label& label, Value value) {
        TextStyle style = label.style();
        style.*field = value;
        label.setStyle(style);
    };
}

// Serves BitmapLabel and Label alike: both are registered on Node, so neither inherits these
// properties through the other's loader. Choice labels are cast by position to their enum, so
// their order has to match the enumerators. The font size is held between 1 and kMaxFontSize, so 0
// becomes 1.
void declareText(auto table) {
    table.text("text", &Label::setText)
        .string("font", &Label::setFont)
        .number("fontSize", [](Label& label, float size) { label.setFontSize(std::clamp(size, 1.f, kMaxFontSize)); })
        .number("lineSpacing", styleField(&TextStyle::lineSpacing))
        .number("maxWidth", styleField(&TextStyle::maxWidth))
        .template choice<HAlign>("align", {"left", "center", "right"}, styleField(&TextStyle::hAlign))
        .template choice<VAlign>("valign", {"top", "middle", "bottom"}, styleField(&TextStyle::vAlign))
        .template choice<Overflow>("overflow", {"wrap", "shrink", "ellipsis"}, &Label::setOverflow);
}

void addNineSlice(LoaderLibrary& library) {
    library.add<NineSlice>("NineSlice", "Node")
        .image("image", &NineSlice::setImage)
        .number("inset",
                [](NineSlice& slice, float inset) {
                    slice.setInsets({inset, inset, inset, inset});
                })
        .check("hollow", &NineSlice::setHollow)
        .check("antialiasing", &NineSlice::setAntialiasing);
}

void addMenus(LoaderLibrary& library) {
    library.add<Menu>("Menu", "Layer");
    // With no create function, find() returns null for it and classNames() omits it, but insert()
    // still accepts it as a base.
    library.add<MenuItem>("MenuItem", "Node", nullptr)
        .check("enabled", &MenuItem::setEnabled)
        .string("callback", &MenuItem::setCallbackName);
    library.add<ImageMenuItem>("ImageMenuItem", "MenuItem")
        .image("image", &ImageMenuItem::setNormalImage)
        .image("selectedImage", &ImageMenuItem::setSelectedImage)
        .image("disabledImage", &ImageMenuItem::setDisabledImage);
    // These setters forward to the parts inside the button. The inherited "color" still goes to
    // the button node itself, while "backgroundColor" is set on its background.
    library.add<ControlButton>("ControlButton", "Menu")
        .image("image", [](ControlButton& button, const std::string& path) { button.background().setImage(path); })
        .color("backgroundColor", [](ControlButton& button, Color color) { button.background().setColor(color); })
        .text("title", [](ControlButton& button, const std::string& title) { button.title().setText(title); })
        .check("enabled", [](ControlButton& button, bool enabled) { button.item().setEnabled(enabled); })
        .string("callback",
                [](ControlButton& button, const std::string& name) { button.item().setCallbackName(name); });
}

using Particles = ParticleSystem::Settings;

template <class Value>
auto setting(Value Particles::*field) {
    return [field](ParticleSystem& system, Value value) { system.settings().*field = value; };
}

/// Layouts write a value and its spread as a pair.
auto varying(ParticleSystem::Varying Particles::*field) {
    // A "life" of (2, 0.5) becomes the value 2 with the spread 0.5.
    return [field](ParticleSystem& system, Vec2 pair) { system.settings().*field = {pair.x, pair.y}; };
}

auto tint(Rgba Particles::*field) {
    return [field](ParticleSystem& system, Color color) {
        // The layout's color replaces only the color part; the alpha already in the settings is
        // passed back in and kept.
        system.settings().*field = Rgba::of(color, (system.settings().*field).a);
    };
}

// Sealing Check hides Node's "visible" and "ignoreAnchor", while "active" still works because
// find() looks at a type's own properties before any seal. "size" here changes the spread of
// starting positions and doesn't call setSize().
void addParticles(LoaderLibrary& library) {
    library.add<ParticleSystem>("ParticleSystem", "Node")
        .image("image", &ParticleSystem::setImage)
        // The box of a particle system is where its particles start.
        .size("size", [](ParticleSystem& system, Size box) { system.settings().positionSpread = box.center(); })
        .integer("maxParticles",
                 [](ParticleSystem& system, int count) {
                     // A count of 5000 becomes 2000, and -1 becomes 0.
                     system.settings().maxParticles = std::clamp(count, 0, kMaxParticles);
                 })
        .number("rate", setting(&Particles::emissionRate))
        .number("duration", setting(&Particles::duration))
        .point("gravity", setting(&Particles::gravity))
        .point("life", varying(&Particles::life))
        .point("angle", varying(&Particles::angle))
        .point("speed", varying(&Particles::speed))
        .point("startSize", varying(&Particles::startSize))
        .point("endSize", varying(&Particles::endSize))
        .point("spin", varying(&Particles::spin))
        .color("startColor", tint(&Particles::startColor))
        .color("endColor", tint(&Particles::endColor))
        .choice("blend", blendNames(),
                [](ParticleSystem& system, int blend) { system.settings().blend = kBlends[blend]; })
        .check("active", &ParticleSystem::setActive)
        .seal(PropertyKind::Check);
}

}  // namespace

void registerStandardTypes(LoaderLibrary& library) {
    addNode(library);
    addLayers(library);
    addSprite(library);
    declareText(library.add<BitmapLabel>("BitmapLabel", "Node"));
    declareText(library.add<Label>("Label", "Node"));
    addNineSlice(library);
    library.add<ScrollView>("ScrollView", "Layer")
        .choice<ScrollView::Direction>("direction", {"horizontal", "vertical", "both"}, &ScrollView::setDirection);
    // The reader puts the named file's root in this node's place.
    library.add<Node>("SubLayout", "Node").string("path", [](Node&, const std::string&) {});
    addMenus(library);
    addParticles(library);
}

}  // namespace pennant
