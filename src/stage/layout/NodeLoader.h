#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "stage/Node.h"
#include "stage/layout/Property.h"

namespace pennant {

/// How layout files make one node type and which properties they may set on it.
struct NodeLoader {
    struct Setter {
        PropertyKind kind;
        std::function<void(Node&, const PropertyValue&, const PropertyContext&)> apply;
        std::vector<std::string> choices;
    };

    std::string className;
    const NodeLoader* base = nullptr;
    std::function<Node*()> create;
    std::map<std::string, Setter, std::less<>> properties;
    /// Kinds of property that never reach the base loader.
    std::bitset<kPropertyKindCount> sealedKinds;

    /// The setter of this loader or of its nearest base; null when the type takes no such property.
    const Setter* find(std::string_view property) const;
    bool derivesFrom(std::string_view ancestor) const;
};

/// Declares the properties of node type `T`. A setter is a member function, a public field, or any
/// callable taking `(T&, value)`.
template <class T>
class PropertyTable {
public:
    explicit PropertyTable(NodeLoader& loader) : loader_(loader) {}

    /// A float; a setter that takes an int gets it truncated.
    PropertyTable& number(std::string name, auto set) {
        return add<Measure>(
            std::move(name), PropertyKind::Float, set,
            [](const Measure& value, const PropertyContext& at) { return value.resolve(at.parentSize); });
    }
    PropertyTable& check(std::string name, auto set) {
        return add<bool>(std::move(name), PropertyKind::Check, set, kAsStored);
    }
    PropertyTable& integer(std::string name, auto set) {
        return add<int>(std::move(name), PropertyKind::Integer, set, kAsStored);
    }
    PropertyTable& byte(std::string name, auto set) {
        return add<int>(std::move(name), PropertyKind::Byte, set, kAsStored);
    }
    PropertyTable& color(std::string name, auto set) {
        return add<Color>(std::move(name), PropertyKind::Color, set, kAsStored);
    }
    PropertyTable& string(std::string name, auto set) {
        return add<std::string>(std::move(name), PropertyKind::String, set, kAsStored);
    }
    /// A labelled integer: layouts write one of `labels`, the setter gets its position as an `Enum`.
    template <class Enum = int>
    PropertyTable& choice(std::string name, std::vector<std::string> labels, auto set) {
        add<int>(name, PropertyKind::Choice, set,
                 [](int value, const PropertyContext&) { return static_cast<Enum>(value); });
        loader_.properties.at(name).choices = std::move(labels);
        return *this;
    }
    PropertyTable& point(std::string name, auto set) {
        return add<MeasurePair>(
            std::move(name), PropertyKind::Point, set,
            [](const MeasurePair& value, const PropertyContext& at) { return value.resolve(at.parentSize); });
    }
    PropertyTable& size(std::string name, auto set) {
        return add<MeasurePair>(std::move(name), PropertyKind::Size, set,
                                [](const MeasurePair& value, const PropertyContext& at) {
                                    return Size{value.x.resolve(at.parentSize), value.y.resolve(at.parentSize)};
                                });
    }
    /// A text in four languages; the setter gets the one of the load's language.
    PropertyTable& text(std::string name, auto set) {
        return add<Translations>(
            std::move(name), PropertyKind::Text, set,
            [](const Translations& value, const PropertyContext& at) { return value.at(at.textLanguage); });
    }
    /// An image path; the setter gets it localized.
    PropertyTable& image(std::string name, auto set) {
        return add<std::string>(
            std::move(name), PropertyKind::Image, set,
            [](const std::string& path, const PropertyContext& at) { return localizedPath(path, at.language); });
    }
    /// Keeps every other property of this kind from the base loader.
    PropertyTable& seal(PropertyKind kind) {
        loader_.sealedKinds.set(static_cast<std::size_t>(kind));
        return *this;
    }

private:
    static constexpr auto kAsStored = [](const auto& value, const PropertyContext&) { return value; };

    template <class Stored, class Set, class Convert>
    PropertyTable& add(std::string name, PropertyKind kind, Set set, Convert convert) {
        auto apply = [set, convert](Node& node, const PropertyValue& stored, const PropertyContext& context) {
            T& target = static_cast<T&>(node);
            auto value = convert(std::get<Stored>(stored), context);
            if constexpr (std::is_member_object_pointer_v<Set>)
                target.*set = static_cast<std::remove_reference_t<decltype(target.*set)>>(std::move(value));
            else
                std::invoke(set, target, std::move(value));
        };
        loader_.properties.insert_or_assign(std::move(name), NodeLoader::Setter{kind, std::move(apply), {}});
        return *this;
    }

    NodeLoader& loader_;
};

/// The node types that layout files may name. The layout compiler checks sources against the same tables.
///
///     library.add<Ticker>("Ticker", "Node").number("speed", &Ticker::setSpeed).check("loop", &Ticker::loops);
class LoaderLibrary {
public:
    /// Starts with the standard types: Node, Layer, ColorLayer, GradientLayer, Sprite, BitmapLabel, Label,
    /// NineSlice, ScrollView, SubLayout, Menu, ImageMenuItem, ControlButton and ParticleSystem. "MenuItem"
    /// serves as a base only.
    LoaderLibrary();

    /// Registers `T` under a class name. What its table lacks goes to the loader named `base`, whose type `T` derives
    /// from.
    template <class T>
    PropertyTable<T> add(std::string className, std::string_view base) {
        return add<T>(std::move(className), base, [] { return make<T>(); });
    }
    template <class T>
    PropertyTable<T> add(std::string className, std::string_view base, std::function<Node*()> create) {
        return PropertyTable<T>(insert(std::move(className), base, std::move(create)));
    }

    /// Lets a class name that is not known yet load as a plain layer.
    void addPlainLayer(const std::string& className);

    const NodeLoader* find(std::string_view className) const;
    /// Every class name that can be loaded, in order of registration.
    const std::vector<std::string>& classNames() const { return classNames_; }

private:
    NodeLoader& insert(std::string className, std::string_view base, std::function<Node*()> create);

    std::map<std::string, NodeLoader, std::less<>> loaders_;
    std::vector<std::string> classNames_;
};

}  // namespace pennant
