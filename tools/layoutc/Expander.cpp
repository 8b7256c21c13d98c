/*
 * Rewrites an element tree until no component use, slot, loop, condition or brace is left. expand
 * decides how many copies of an element there are and in which scope; fillIn makes one copy,
 * substituting its attributes and expanding its children; resolve swaps a component's name for its
 * body through instantiate, which calls fillIn and resolve again. Children given to a component
 * are thus expanded in the scope of the place that uses it, before the component's body is.
 * Definitions are held by pointer, so their elements must outlive the expansion.
 */
#include "tools/layoutc/Expander.h"

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "tools/layoutc/Values.h"

namespace layoutc {
namespace {

// Uses nested deeper than this are taken for a component that contains itself, which would
// otherwise recurse without end.
constexpr int kMaxComponentDepth = 32;

/// Numbers every use of a component, in every layout, apart from the others.
int lastUse = 0;

// Looks at any depth of the definition as written, but not into the bodies of other components it
// uses.
bool containsSlot(const Element& element) {
    return element.name == "slot" || std::ranges::any_of(element.children, containsSlot);
}

bool isDirective(const Attribute& attribute) {
    return attribute.name == "if" || attribute.name == "unless" || attribute.name == "repeat";
}

// With neither attribute the element stays; with both, "if" must hold and "unless" must not.
bool isKept(const Element& source, const Scope& scope) {
    const Attribute* wanted = source.find("if");
    const Attribute* unwanted = source.find("unless");
    return (!wanted || isTrue(substitute(*wanted, scope).value)) &&
           !(unwanted && isTrue(substitute(*unwanted, scope).value));
}

/// A timeline may carry the attributes of one `<animate>` itself.
Element takeOwnAnimation(Element& timeline) {
    static const std::set<std::string> kOwn{"name", "next", "autoplay", "length", "callback", "callbackAt"};
    Element animation{.name = "animate", .place = timeline.place, .writtenName = timeline.name};
    const auto isOwn = [](const Attribute& attribute) { return kOwn.contains(attribute.name); };
    // Copy first, then erase: the moved attributes are gone from the timeline afterwards. With
    // length="2" preset="fade" the timeline keeps the length and the new animation gets the
    // preset.
    std::ranges::remove_copy_if(timeline.attributes, std::back_inserter(animation.attributes), isOwn);
    std::erase_if(timeline.attributes, std::not_fn(isOwn));
    return animation;
}

}  // namespace

void Components::add(const Element& definition) {
    const std::string& id = definition.require("id").value;
    if (definition.children.size() != 1)
        throw SourceError(definition.place, "a component has exactly one root element");
    // emplace leaves an existing entry alone, so on a duplicate the entry still leads to the first
    // definition, which the message cites.
    const auto [entry, isNew] = definitions.emplace(id, &definition);
    if (!isNew) {
        const Place first = entry->second->place;
        throw SourceError(definition.place, "{} is already defined at {}:{}", id, first.file->path.string(),
                          first.line);
    }
}

// A file's own definition hides a shared one of the same id; add refuses duplicates only within
// one set.
const Element* Components::find(std::string_view id) const {
    const auto entry = definitions.find(id);
    if (entry != definitions.end()) return entry->second;
    return shared ? shared->find(id) : nullptr;
}

std::vector<Element> Expander::expandChildren(const Element& parent, const Scope& scope) {
    std::vector<Element> children;
    for (const Element& child : parent.children) expand(child, scope, {}, children);
    return children;
}

void Expander::forEachTurn(const Element& loop, const Scope& scope,
                           const std::function<void(const Scope&)>& body) const {
    // Each word of "in" is a range, the name of a list of objects, or a plain value. "1..3" gives
    // 1, 2 and 3, and "3..1" gives no turn. With each="club", a record's key "name" becomes the
    // variable "club.name". With each="x y", the word "4:7" sets x to 4 and y to 7.
    const auto names = wordsOf(loop.require("each"));
    const Attribute items = substitute(loop.require("in"), scope);
    if (names.empty()) throw SourceError(loop.place, "\"each\" names no variable");
    int index = 0;
    const auto turn = [&](std::vector<Attribute> variables) {
        // The index runs on across all words of "in". It is added last and Scope::find takes the
        // first match, so a loop variable that is itself called "index" wins.
        variables.push_back({"index", std::to_string(index++)});
        body(Scope{&scope, std::move(variables)});
    };
    for (const Attribute& item : wordsOf(items)) {
        if (const auto dots = item.value.find(".."); dots != std::string::npos) {
            const int last = integerOf({"in", item.value.substr(dots + 2), item.place});
            for (int n = integerOf({"in", item.value.substr(0, dots), item.place}); n <= last; ++n)
                turn({{names[0].value, std::to_string(n)}});
        } else if (lists_[item.value].at(0).isObject()) {
            for (const pennant::JSONNode& record : lists_[item.value]) {
                std::vector<Attribute> fields;
                for (const auto& [key, value] : record.members())
                    fields.push_back({names[0].value + "." + key, value.asString()});
                turn(std::move(fields));
            }
        } else {
            // With a single name the word is not split, so a value such as 12:30 may contain a
            // colon.
            const auto values = names.size() > 1 ? pennant::split(item.value, ':') : std::vector{item.value};
            if (values.size() != names.size())
                throw SourceError(loop.place, "\"{}\" has not {} parts", item.value, names.size());
            std::vector<Attribute> variables;
            for (std::size_t i = 0; i < names.size(); ++i) variables.push_back({names[i].value, values[i], item.place});
            turn(std::move(variables));
        }
    }
}

void Expander::expand(const Element& source, const Scope& scope, const Use& use, std::vector<Element>& into) {
    const auto expandOnce = [&](const Scope& turn) {
        if (isKept(source, turn)) into.push_back(resolve(fillIn(source, turn, use)));
    };
    if (source.name == "for") {
        // A loop's condition is judged once, outside the loop, and cannot see its variables. With
        // "repeat" it is judged at every turn: repeat="3" unless="{i == 1}" leaves copies 0 and 2.
        if (!isKept(source, scope)) return;
        forEachTurn(source, scope, [&](const Scope& turn) {
            for (const Element& child : source.children) expand(child, turn, use, into);
        });
    } else if (source.name == "slot") {
        if (!use.element) throw SourceError(source.place, "<slot> belongs in a component");
        // The given children were expanded before the component was instantiated, so they are
        // copied as they stand. A slot without a name takes the children that name no slot.
        for (const Element& given : use.element->children) {
            if (given["slot"] == source["name"]) into.push_back(given);
        }
    } else if (const Attribute* repeat = source.find("repeat")) {
        const int count = integerOf(substitute(*repeat, scope));
        for (int i = 0; i < count; ++i) expandOnce(Scope{&scope, {{"i", std::to_string(i)}}});
    } else {
        expandOnce(scope);
    }
}

Element Expander::fillIn(const Element& source, const Scope& scope, const Use& use) {
    Element element{.name = source.name,
                    .place = use.element ? use.element->place : source.place,
                    .writtenName = source.name,
                    .isDecoration = use.hasSlot};
    for (const Attribute& attribute : source.attributes) {
        if (isDirective(attribute)) continue;
        Attribute filled = substitute(attribute, scope);
        filled.owner = use.owner;
        // An expression that yields an empty text leaves the attribute out altogether.
        if (!filled.value.empty()) element.attributes.push_back(std::move(filled));
    }
    if (element.name == "timeline") {
        Element animation = takeOwnAnimation(element);
        if (!animation.attributes.empty()) element.children.push_back(resolve(std::move(animation)));
    }
    for (const Element& child : source.children) expand(child, scope, use, element.children);
    return element;
}

Element Expander::resolve(Element element) {
    if (const Attribute* preset = element.name == "animate" ? element.find("preset") : nullptr) {
        const Element* definition = components_.find("preset." + preset->value);
        if (!definition) throw SourceError(preset->place, "unknown preset \"{}\"", preset->value);
        // The preset attribute has to go before instantiate, which hands leftover attributes to
        // the new root; an animation at that root would then be resolved as the same preset again.
        std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.name == "preset"; });
        return instantiate(*definition, std::move(element));
    }
    const Element* definition = components_.find(element.name);
    return definition ? instantiate(*definition, std::move(element)) : element;
}

Element Expander::instantiate(const Element& definition, Element element) {
    if (++depth_ > kMaxComponentDepth) throw SourceError(element.place, "<{}> is made of itself", element.name);
    // The body sees its parameters and the globals, not the variables around the use. Parameters
    // are added in order, so a default may name an earlier one.
    Scope scope{&globals_};
    for (const Attribute& parameter : definition.attributes) {
        if (parameter.name == "id") continue;
        const Attribute* given =
            parameter.value == "required" ? &element.require(parameter.name) : element.find(parameter.name);
        scope.variables.push_back(given ? *given : substitute(parameter, scope));
    }

    const Use use{&element, containsSlot(definition), {&definition, ++lastUse}};
    Element root = fillIn(definition.children.front(), scope, use);
    root.writtenName = element.writtenName;
    root.isDecoration = element.isDecoration;
    if (element.find("size") && !definition.find("size"))
        std::erase_if(root.attributes,
                      [](const Attribute& own) { return own.name == "width" || own.name == "height"; });
    for (Attribute& attribute : element.attributes) {
        // The lookups above may have marked these as used. Clearing the mark lets a later check
        // notice an attribute that the root has no use for.
        attribute.used = false;
        const bool isParameter =
            attribute.name != "id" && std::ranges::count(definition.attributes, attribute.name, &Attribute::name);
        if (!isParameter) root.set(std::move(attribute));
    }
    if (!use.hasSlot) std::ranges::move(element.children, std::back_inserter(root.children));
    // The root may itself be the use of a component; depth_ is still raised here, so a chain of
    // such roots is counted too.
    root = resolve(std::move(root));
    --depth_;
    return root;
}

}  // namespace layoutc
