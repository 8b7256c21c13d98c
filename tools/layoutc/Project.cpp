/*
 * Turns a folder of sources into compiled layouts and language packs, or into headers of tag
 * names. Both public entry points first read the sources, then walk the layouts found there,
 * expanding each and handing its root to a NodeBuilder. While a layout is compiled, the files it
 * touches gather in inputs_, and their time stamps go into the ledger, which decides on the next
 * run whether it is compiled again. Mistakes are caught step by step and gathered in the report.
 * Sources pile up in members and the report is moved out at the end, so a Project serves for one
 * run.
 */
#include "tools/layoutc/Project.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "base/Files.h"
#include "base/Text.h"
#include "stage/Texture.h"
#include "tools/layoutc/NodeBuilder.h"
#include "tools/layoutc/TimelineBuilder.h"

namespace layoutc {

namespace fs = std::filesystem;
using pennant::JSONNode;

namespace {

// The time of last writing, as text. A file that is not there gives a fixed value instead of an
// exception, so appearing or vanishing changes the stamp just as an edit does.
std::string stampOf(const fs::path& path) {
    std::error_code missing;
    return std::to_string(fs::last_write_time(path, missing).time_since_epoch().count());
}

/// A name made fit for a C++ namespace.
std::string identifierOf(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    // A C++ name cannot begin with a digit: "2x-menu" is "2x_menu" by now and leaves as
    // "_2x_menu".
    return std::isdigit(static_cast<unsigned char>(name[0])) ? "_" + name : name;
}

/// The namespace of a layout's tag names, unless it names one: the name of its file.
std::string namespaceOf(const std::string& path) {
    // "shop/Big-Sale.ccbi" gives "Big_Sale". The folder is dropped, so files of one name in two
    // folders get the same namespace, which writeTagHeaders rejects.
    return identifierOf(fs::path(path).stem().string());
}

// "closeButton" gives "kCloseButton". The name must not be empty, or substr(1) throws.
std::string enumeratorOf(const std::string& name) {
    return "k" + pennant::toUpper(name.substr(0, 1)) + name.substr(1);
}

/// The tag names of one layout or component.
struct Named {
    /// What the namespace is of.
    std::string title;
    std::string space;
    TagNames names;
};

std::string headerOf(const fs::path& source, const std::vector<Named>& spaces) {
    std::string text = fmt::format("// The tags that the layouts of {} name. Made by pennant-layoutc.\n#pragma once\n",
                                   source.generic_string());
    // A source without tag names still gets a header, so that an #include of it keeps working when
    // its last name goes.
    if (spaces.empty()) return text;
    text += "\nnamespace pennant::layouts {\n";
    for (const auto& [title, space, names] : spaces) {
        std::vector<std::string> enumerators;
        for (const TagName& name : names)
            enumerators.push_back(fmt::format("{} = {}", enumeratorOf(name.name), name.number));
        text += fmt::format("\n/// {}\nnamespace {} {{\nenum Tags : int {{ {} }};\n}}\n", title, space,
                            pennant::join(enumerators, ", "));
    }
    return text + "\n}  // namespace pennant::layouts\n";
}

// A layout that is new, or whose last compilation failed, has no stamps and so counts as out of
// date.
bool isUpToDate(const JSONNode& stamps) {
    return !stamps.empty() && std::ranges::all_of(stamps.members(), [](const auto& input) {
        return input.value.asString() == stampOf(input.key);
    });
}

}  // namespace

Project::Project(Folders folders, const pennant::LoaderLibrary& nodeTypes)
    : folders_(std::move(folders)), nodeTypes_(nodeTypes) {}

// Catches SourceError alone; other exceptions end the run. What the step did before its mistake
// stays done.
bool Project::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const SourceError& error) {
        // A mistake in a component shows in every layout that uses it.
        if (!std::ranges::count(report_.errors, error.what())) report_.errors.push_back(error.what());
        return false;
    }
}

void Project::readSources() {
    theme_.readIconNames(pennant::readFile(folders_.iconNames).value_or(""));
    // The tool's own executable counts as a shared input, so a rebuilt tool compiles all layouts
    // anew.
    sharedStamps_ = stampOf("/proc/self/exe");
    // A directory iterator promises no order, so the set sorts the paths. sharedStamps_ is joined
    // in this order, and a later theme entry replaces an earlier one of its name.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folders_.sources), {})) {
        if (path.extension() != ".xml" && path.extension() != ".texts" && path.extension() != ".json") continue;
        files_.push_back(
            {path, *path.lexically_relative(folders_.sources).begin(), pennant::readFile(path).value_or("")});
        attempt([&] { readSource(files_.back()); });
    }
    // Layouts are looked for once all sources are read, so they may use values, lists and shared
    // components from files that sort after their own.
    for (const Element& document : documents_) {
        if (document.name == "components") continue;
        localComponents_.push_back({&components_});
        attempt([&] { findLayouts(document, theme_.values(), localComponents_.back()); });
    }
}

// Sorts a source by its extension and root element. What any layout may depend on adds to
// sharedStamps_; a document of layouts returns before that, as expand notes it as an input of just
// the layouts that use it.
void Project::readSource(const SourceFile& file) {
    if (file.path.extension() == ".texts") {
        int line = 0;
        for (const std::string& text : pennant::split(file.text, '\n'))
            attempt([&] { texts_.readLine(text, {&file, ++line}); });
    } else if (file.path.extension() == ".json") {
        if (file.feature == "data") lists_.merge(JSONNode::parse(file.text).value_or(JSONNode()));
    } else if (Element document = parseXml(file); document.name == "theme") {
        theme_.read(document);
    } else if (documents_.emplace_back(std::move(document)).name == "components") {
        for (const Element& definition : documents_.back().children) attempt([&] { components_.add(definition); });
    } else {
        return;
    }
    sharedStamps_ += stampOf(file.path);
}

// Walks down from a document's root. The body of a loop is walked once a turn, so one <layout>
// element can yield several layouts, which need a different path each turn.
void Project::findLayouts(const Element& element, const Scope& scope, Components& components) {
    const auto findInChildren = [&](const Scope& inner) {
        for (const Element& child : element.children) attempt([&] { findLayouts(child, inner, components); });
    };
    if (element.name == "layouts") {
        findInChildren(scope);
    } else if (element.name == "for") {
        Expander(components, theme_.values(), lists_).forEachTurn(element, scope, findInChildren);
    } else if (element.name == "component") {
        components.add(element);
    } else if (element.name == "layout") {
        const std::string path = substitute(element.require("path"), scope).value;
        const Attribute* names = element.find("names");
        element.rejectUnusedAttributes();
        if (!path.ends_with(".ccbi") || !pennant::safeJoin(folders_.package, path))
            throw SourceError(element.place, "\"{}\" is not a relative path that ends in .ccbi", path);
        // Points into documents_ and localComponents_, which are deques because those do not move
        // their elements as they grow.
        LayoutSource layout{&element, &components};
        if (names) {
            layout.names = substitute(*names, scope).value;
            if (layout.names.empty() || identifierOf(layout.names) != layout.names)
                throw SourceError(names->place, "\"{}\" is not a name for the tags of a layout", layout.names);
        }
        // The scopes of the loops are gone once the walk returns, so their variables are copied
        // into one flat scope, innermost first.
        for (const Scope* level = &scope; level; level = level->outer)
            std::ranges::copy(level->variables, std::back_inserter(layout.scope.variables));
        if (const auto [entry, isNew] = layouts_.emplace(path, std::move(layout)); !isNew) {
            const Place first = entry->second.element->place;
            throw SourceError(element.place, "{} is already defined at {}:{}", path, first.file->path.string(),
                              first.line);
        }
    } else {
        throw SourceError(element.place, "expected <layout>, <component> or <for>, not <{}>", element.name);
    }
}

std::vector<Element> Project::expand(const LayoutSource& layout) {
    // rootOf comes through here too, so the file of an embedded layout becomes an input of the
    // layout that embeds it.
    inputs_.insert(layout.element->place.file->path);
    auto parts = Expander(*layout.components, theme_.values(), lists_).expandChildren(*layout.element, layout.scope);
    // Timeline, root, timeline becomes root, timeline, timeline. The distance to the first
    // timeline is then the number of roots, here 1.
    const auto timelines =
        std::ranges::stable_partition(parts, [](const Element& part) { return part.name != "timeline"; });
    if (timelines.begin() - parts.begin() != 1)
        throw SourceError(layout.element->place, "a layout has exactly one root element");
    return parts;
}

// Only the root is kept; the other layout's timelines are dropped.
Element Project::rootOf(const Attribute& layoutPath) {
    const auto layout = layouts_.find(layoutPath.value);
    if (layout == layouts_.end()) throw SourceError(layoutPath.place, "unknown layout \"{}\"", layoutPath.value);
    return std::move(expand(layout->second).front());
}

// The prefix stays in the path: "server/a.ccbi" becomes server/a.ccbi below folders_.server.
fs::path Project::outputOf(const std::string& path) const {
    return (path.starts_with("server/") ? folders_.server : folders_.package) / path;
}

void Project::requireFile(const Attribute& path) {
    // Inserting comes first, so a required file is an input whose change compiles the layout
    // again. The disk is asked only when the path is new to the set.
    if (inputs_.insert(outputOf(path.value)).second && !fs::is_regular_file(outputOf(path.value)))
        throw SourceError(path.place, "nothing makes \"{}\"", path.value);
}

pennant::Size Project::imageSize(const Attribute& path) {
    requireFile(path);
    constexpr int kWidthOffset = 16;
    std::ifstream png(outputOf(path.value), std::ios::binary);
    png.seekg(kWidthOffset);
    // Each side is four bytes, the most significant first: 0, 0, 1, 44 is 1 * 256 + 44 = 300
    // pixels, which are then turned into points.
    const auto nextSide = [&] {
        float pixels = 0;
        for (int byte = 0; byte < 4; ++byte) pixels = pixels * 256 + static_cast<float>(png.get());
        return pixels / pennant::Texture::kPixelsPerPoint;
    };
    // Braces evaluate from left to right, so the first call reads the width and the second the
    // height after it.
    return {nextSide(), nextSide()};
}

void Project::write(const std::string& path, const pennant::LayoutFile& file) {
    writeText(outputOf(path), file.encode());
}

void Project::writeText(const fs::path& path, const std::string& text) {
    if (pennant::readFile(path) != text && !pennant::writeFile(path, text))
        report_.errors.push_back("cannot write " + path.string());
}

void Project::compile(const std::string& path, const LayoutSource& layout) {
    auto parts = expand(layout);
    NodeBuilder nodes(*this);
    pennant::LayoutFile file{nodes.build(std::move(parts.front()))};
    // Only the timelines are left for addTimelines, which needs the facts that build gathered
    // about the nodes. Writing comes last, so a mistake before it leaves the former output as it
    // was.
    parts.erase(parts.begin());
    addTimelines(parts, nodes.facts(), *this, file);
    write(path, file);
    report_.compiled.push_back(path);
}

BuildReport Project::build() {
    readSources();
    const JSONNode old = JSONNode::parse(pennant::readFile(folders_.ledger).value_or("")).value_or(JSONNode());
    const JSONNode oldLayouts = old["layouts"];
    const bool sharedChanged = old["shared"].asString() != sharedStamps_;

    JSONNode ledger = JSONNode::object();
    for (const auto& [path, layout] : layouts_) {
        JSONNode stamps = oldLayouts[path];
        if (sharedChanged || !isUpToDate(stamps)) {
            stamps = JSONNode::object();
            // The output counts as an input of its own, so deleting or altering it also has the
            // layout compiled again.
            inputs_ = {outputOf(path)};
            if (attempt([&] { compile(path, layout); })) {
                // Taken after compile has written the output, whose stamp is among them. After a
                // mistake the stamps stay empty, so the next run tries again and reports it again.
                for (const fs::path& input : inputs_) stamps.set(input.string(), stampOf(input));
            }
        }
        ledger.set(path, std::move(stamps));
    }
    // The old ledger tells which outputs earlier runs made; those that no layout has as its path
    // now are removed.
    for (const auto& [path, stamps] : oldLayouts.members()) {
        if (!layouts_.contains(path)) fs::remove(outputOf(path));
    }
    for (const auto& [path, pack] : texts_.languagePacks()) write(path, pack);

    const JSONNode current = JSONNode::object({{"shared", sharedStamps_}, {"layouts", ledger}});
    if (!folders_.ledger.empty() && current != old && !pennant::writeFile(folders_.ledger, current.write()))
        report_.errors.push_back("cannot write " + folders_.ledger.string());
    return std::move(report_);
}

BuildReport Project::writeTagHeaders() {
    readSources();
    std::map<const SourceFile*, std::vector<Named>> named;
    std::map<std::string, std::string> namespaces;
    const auto claim = [&](const std::string& space, const std::string& title, Place place) {
        if (const auto [other, isNew] = namespaces.emplace(space, title); !isNew)
            throw SourceError(place, "the tags of {} and {} would share the name {}", other->second, title, space);
    };
    // Several layouts can use one component, so its names are gathered over all of them before its
    // enum is made.
    std::map<const Element*, TagNames> components;
    for (const auto& [path, layout] : layouts_) {
        attempt([&] {
            NodeBuilder nodes(*this, Pass::TagsOnly);
            nodes.build(std::move(expand(layout).front()));
            for (const auto& [definition, names] : nodes.componentTagNames()) {
                for (const TagName& name : names) addTagName(components[definition], name);
            }
            if (nodes.tagNames().empty()) return;
            const std::string space = layout.names.empty() ? namespaceOf(path) : layout.names;
            // Comes before the layout enters named, so one whose namespace is taken is reported
            // and gets no enum.
            claim(space, path, layout.element->place);
            named[layout.element->place.file].push_back({path, space, nodes.tagNames()});
        });
    }
    // Components come after the layouts of their file, by name.
    std::multimap<std::string, const Element*> byName;
    // The map above is ordered by address, which can differ between runs; ordering by id keeps the
    // headers the same. Being a multimap, it lets two definitions of one id both reach claim,
    // which rejects the second.
    for (const auto& [definition, names] : components) byName.emplace(definition->require("id").value, definition);
    for (const auto& [id, definition] : byName) {
        attempt([&] {
            const std::string title = "the component " + id;
            claim(identifierOf(id), title, definition->place);
            named[definition->place.file].push_back({title, identifierOf(id), components[definition]});
        });
    }
    std::set<fs::path> headers;
    for (const SourceFile& file : files_) {
        if (file.path.extension() != ".xml") continue;
        const fs::path source = file.path.lexically_relative(folders_.sources);
        const fs::path header = (folders_.tagHeaders / source).replace_extension(".h");
        writeText(header, headerOf(source, named[&file]));
        headers.insert(header);
    }
    std::error_code none;
    // All paths are gathered before one is removed, so that removing does not disturb the walk.
    // Given an error code, a folder that does not exist yields no paths instead of an exception.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(folders_.tagHeaders, none), {})) {
        if (path.extension() == ".h" && !headers.contains(path)) fs::remove(path);
    }
    return std::move(report_);
}

}  // namespace layoutc
