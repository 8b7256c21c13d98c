/*
 * Builds a tree of nodes from a compiled layout. A read takes the decoded file from those held
 * ahead or decodes its bytes; then a Load creates the nodes, builds sub-layouts in place, resolves
 * each file's timelines against the nodes just made, and offers the named nodes to the owner's
 * Bindings at the very end. A LoadFailure travels up to LayoutReader::build, which reports a
 * content fault and returns null. imagesOf and holdAhead go through a layout and its sub-layouts
 * without creating nodes, to list images or to keep the files decoded while a HeldLayout lives.
 */
#include "stage/layout/LayoutReader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ContentFault.h"
#include "base/Singleton.h"
#include "stage/FileSearch.h"
#include "stage/Label.h"
#include "stage/Sprite.h"
#include "stage/layout/Bindings.h"
#include "stage/layout/LayoutFile.h"
#include "stage/layout/NodeLoader.h"

namespace pennant {
namespace {

// The outermost file counts as the first, so a layout that includes itself fails at the ninth
// level instead of recursing without end.
constexpr int kMaxNesting = 8;
// Counted over the outer file and its sub-layouts together; a sub-layout node and the root that
// replaces it count as two.
constexpr int kMaxNodes = 50'000;

/// Ends a load; the root is given up, and the nodes made so far go with the frame.
struct LoadFailure {
    std::string reason;
};

// Null both when the node has no property of that name and when the first one holds another type.
template <class Value>
const Value* findValue(const LayoutNode& node, std::string_view name) {
    const auto property = std::ranges::find(node.properties, name, &Property::name);
    return property == node.properties.end() ? nullptr : std::get_if<Value>(&property->value);
}

/// The area that a node's children are placed in: what the layout declares, whatever size the node then takes.
Size declaredSize(const LayoutNode& node, Size parentSize) {
    const auto* size = findValue<MeasurePair>(node, "size");
    return size ? Size{size->x.resolve(parentSize), size->y.resolve(parentSize)} : parentSize;
}

/// The files that held layouts decoded ahead, by path; the latest hold of a path serves.
struct HeldFiles : MySingleton<HeldFiles> {
    std::vector<std::pair<std::string, std::weak_ptr<const LayoutFile>>> files;

    std::shared_ptr<const LayoutFile> find(const std::string& path) const {
        for (auto held = files.rbegin(); held != files.rend(); ++held) {
            // An expired hold yields null, and the caller then reads the file afresh. The registry
            // has weak pointers only; the HeldLayout objects keep the files alive.
            if (held->first == path) return held->second.lock();
        }
        return nullptr;
    }
};

std::shared_ptr<const LayoutFile> decodeLayout(const std::string& path) {
    if (auto held = HeldFiles::GetInstance()->find(path)) return held;
    const auto bytes = FileSearch::GetInstance()->read(path);
    if (!bytes) throw LoadFailure{path + " is missing"};
    auto file = LayoutFile::decode(*bytes);
    if (!file) throw LoadFailure{path + " is damaged"};
    return std::make_shared<const LayoutFile>(std::move(*file));
}

/// One read: a file with all its sub-layouts.
class Load {
public:
    Load(const LoaderLibrary& library, int language, Bindings* bindings, std::vector<Property>& customProperties)
        : library_(library), language_(language), bindings_(bindings), customProperties_(customProperties) {}

    /// Members are bound last, so that a failed load leaves the owner's fields as they were.
    Node* run(const LayoutFile& file, const std::string& path, Size parentSize) {
        Node* root = buildFile(file, path, parentSize, [](Node&) {});
        if (bindings_) {
            // The list includes the named nodes of sub-layouts. Nodes that share a name are
            // offered one after another, so a single field is left with what the last one gives.
            for (const auto& [name, node] : members_) bindings_->assignMember(name, node, path);
        }
        return root;
    }

private:
    /// `place` has its say on the root before the timelines take its values as the ones to return to.
    Node* buildFile(const LayoutFile& file, const std::string& path, Size parentSize,
                    const std::function<void(Node&)>& place) {
        if (++nesting_ > kMaxNesting) throw LoadFailure{"its sub-layouts nest too deep"};
        // Each file has its own list, because track numbers count the nodes of one file.
        std::vector<Node*> nodes;
        Node* root = build(file.root, parentSize, nodes);
        --nesting_;
        place(*root);

        TimelinePlayer& player = root->attachTimelines(path);
        // Resolving reads the position and scale that the nodes have now, so it has to follow the
        // whole build and the call to place.
        for (const LayoutTimeline& timeline : file.timelines) player.add(resolve(timeline, nodes, path));
        if (!file.autoplay.empty()) player.play(file.autoplay);
        return root;
    }

    Node* build(const LayoutNode& source, Size parentSize, std::vector<Node*>& nodes) {
        const NodeLoader* loader = library_.find(source.className);
        if (!loader) throw LoadFailure{"unknown node type " + source.className};
        if (++nodeCount_ > kMaxNodes) throw LoadFailure{"it has too many nodes"};

        Node* node =
            source.className == "SubLayout" ? buildSubLayout(source, parentSize) : create(*loader, source, parentSize);
        // Noted before the children are built, in the order that decode counted them, so that a
        // track's number finds its node. A sub-layout adds one entry here, its root; the nodes
        // inside it go to its own list.
        nodes.push_back(node);
        if (!source.member.empty()) {
            node->setName(source.member);
            members_.emplace_back(source.member, node);
        }
        const Size size = declaredSize(source, parentSize);
        for (const LayoutNode& child : source.children) node->addChild(build(child, size, nodes));
        return node;
    }

    Node* create(const NodeLoader& loader, const LayoutNode& source, Size parentSize) {
        Node* node = loader.create();
        PropertyContext context{.parentSize = parentSize, .textLanguage = language_};
        // Only these two classes follow the language; types derived from them count as English.
        if (source.className == "Sprite") static_cast<Sprite*>(node)->setLanguageIndex(context.language = language_);
        if (source.className == "Label") static_cast<Label*>(node)->setLanguageIndex(context.language = language_);
        for (const Property& property : source.properties) apply(loader, *node, property, context);
        return node;
    }

    /// The other file's root takes the place of the node that names it, but keeps its own size.
    Node* buildSubLayout(const LayoutNode& source, Size parentSize) {
        const auto* path = findValue<std::string>(source, "path");
        if (!path) throw LoadFailure{"a sub-layout names no file"};
        // The inner file is laid out in the size declared here, while the properties below resolve
        // against the parent's size. The temporary pointer from decodeLayout lives until buildFile
        // returns and keeps the file valid meanwhile.
        return buildFile(*decodeLayout(*path), *path, declaredSize(source, parentSize), [&](Node& root) {
            for (const Property& property : source.properties) {
                // Path and size have been used by now. The rest is matched against the setters of
                // the plain Node, whatever class the inner root has, so the library must know that
                // class.
                if (property.name != "path" && property.name != "size")
                    apply(*library_.find("Node"), root, property,
                          {.parentSize = parentSize, .textLanguage = language_});
            }
        });
    }

    void apply(const NodeLoader& loader, Node& node, const Property& property, const PropertyContext& context) {
        const NodeLoader::Setter* setter = loader.find(property.name);
        // An unknown name or a kind other than the setter's does not fail the load: the property
        // is set aside in customProperties_. Past this line the value's kind fits the setter.
        if (!setter || setter->kind != property.kind) return customProperties_.push_back(property);
        // The cast turns a negative choice into a huge number, so one comparison refuses -1 as
        // well as an index past the end.
        if (property.kind == PropertyKind::Choice &&
            static_cast<std::size_t>(std::get<int>(property.value)) >= setter->choices.size())
            throw LoadFailure{property.name + " is out of range"};
        setter->apply(node, property.value, context);
    }

    Timeline resolve(const LayoutTimeline& source, const std::vector<Node*>& nodes, const std::string& path) const {
        Timeline timeline{.name = source.name, .duration = source.duration, .next = source.next};
        // The index is in range because decode has checked it against the file's node count, and
        // build has made one entry for each of those nodes.
        for (const LayoutTrack& track : source.tracks) timeline.tracks.push_back(resolve(track, *nodes[track.node]));
        for (const LayoutCue& cue : source.sounds) timeline.sounds.push_back({cue.time, cue.name});
        // Without bindings there is no owner to call, so callbacks are dropped while tracks and
        // sounds stay.
        if (bindings_) {
            for (const LayoutCue& cue : source.callbacks)
                timeline.callbacks.push_back({cue.time, handlerOf(cue.name, path)});
        }
        return timeline;
    }

    Track resolve(const LayoutTrack& source, Node& node) const {
        // The keyframes are copied and changed here, because the file may be held and serve later
        // reads.
        Track track{&node, source.property, source.keyframes};
        for (Keyframe& key : track.keyframes) {
            if (track.property == AnimatedProperty::Position) {
                // A key of (10, 0) on a node at (100, 50) becomes (110, 50).
                std::get<Vec2>(key.value) += node.position();
            } else if (track.property == AnimatedProperty::Scale) {
                Vec2& scale = std::get<Vec2>(key.value);
                // On a node scaled by 2, a key of 0.5 becomes 1. An axis at zero keeps the key as
                // it is, since multiplying would pin it to zero.
                if (node.scale().x != 0) scale.x *= node.scale().x;
                if (node.scale().y != 0) scale.y *= node.scale().y;
            } else if (track.property == AnimatedProperty::Image) {
                // Image keys follow the animated node's own language, as its image property does.
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                key.value = localizedPath(std::get<std::string>(key.value), sprite ? sprite->languageIndex() : 0);
            }
        }
        return track;
    }

    /// A layout may serve owners that never play some of its timelines, so a missing handler is a fault only when due.
    Bindings::Handler handlerOf(const std::string& name, const std::string& path) const {
        if (const Bindings::Handler* handler = bindings_->findTimeline(name)) return *handler;
        return {bindings_->owner(),
                [name, path] { contentFault("{}: its owner has no timeline callback {}", path, name); }};
    }

    const LoaderLibrary& library_;
    int language_;
    Bindings* bindings_;
    std::vector<Property>& customProperties_;
    std::vector<std::pair<std::string, Node*>> members_;
    int nesting_ = 0;
    int nodeCount_ = 0;
};

}  // namespace

// A language without an entry in Translations falls back to index 0.
LayoutReader::LayoutReader(const LoaderLibrary& library, int language)
    : library_(library), language_(language >= 0 && language < std::ssize(Translations()) ? language : 0) {}

Node* LayoutReader::read(const std::string& path, Bindings* bindings, Size parentSize) {
    // The shared pointer stays in scope during the build, so the file survives even if its
    // HeldLayout goes meanwhile.
    if (const auto held = HeldFiles::GetInstance()->find(path)) return build(*held, path, bindings, parentSize);
    if (const auto bytes = FileSearch::GetInstance()->read(path)) return readBytes(*bytes, path, bindings, parentSize);
    contentFault("layout {} is missing", path);
    return nullptr;
}

Node* LayoutReader::readBytes(std::string_view bytes, const std::string& path, Bindings* bindings, Size parentSize) {
    const auto file = LayoutFile::decode(bytes);
    if (!file) {
        // This path does not reach build, which otherwise clears them; the properties of the
        // previous read would remain.
        customProperties_.clear();
        contentFault("layout {} does not load: {} is damaged", path, path);
        return nullptr;
    }
    return build(*file, path, bindings, parentSize);
}

Node* LayoutReader::build(const LayoutFile& file, const std::string& path, Bindings* bindings, Size parentSize) {
    customProperties_.clear();
    try {
        return Load(library_, language_, bindings, customProperties_).run(file, path, parentSize);
    } catch (const LoadFailure& failure) {
        contentFault("layout {} does not load: {}", path, failure.reason);
        return nullptr;
    }
}

namespace {

/// Adds the images that the node and those below it name, following sub-layouts as far as a read would.
void collectImages(const LayoutNode& node, int language, int nesting, int& nodes, std::vector<std::string>& images) {
    if (++nodes > kMaxNodes) return;
    if (node.className == "SubLayout") {
        const auto* path = findValue<std::string>(node, "path");
        // The outer file is at nesting 1, so files down to level 8 are followed, as in buildFile.
        if (!path || nesting >= kMaxNesting) return;
        const std::optional<std::string> bytes = FileSearch::GetInstance()->read(*path);
        const std::optional<LayoutFile> file = bytes ? LayoutFile::decode(*bytes) : std::nullopt;
        // A missing or damaged file is passed over without a report here; a read of the layout
        // reports it.
        if (file) collectImages(file->root, language, nesting + 1, nodes, images);
    }
    // Has to match create, where the same two class names get the language.
    const bool followsLanguage = node.className == "Sprite" || node.className == "Label";
    for (const Property& property : node.properties) {
        if (property.kind != PropertyKind::Image) continue;
        const auto* path = std::get_if<std::string>(&property.value);
        if (path && !path->empty()) images.push_back(localizedPath(*path, followsLanguage ? language : 0));
    }
    for (const LayoutNode& child : node.children) collectImages(child, language, nesting, nodes, images);
}

}  // namespace

std::vector<std::string> LayoutReader::imagesOf(const std::string& path) const {
    std::vector<std::string> images;
    const std::optional<std::string> bytes = FileSearch::GetInstance()->read(path);
    const std::optional<LayoutFile> file = bytes ? LayoutFile::decode(*bytes) : std::nullopt;
    int nodes = 0;
    if (file) collectImages(file->root, language_, 1, nodes, images);
    // Sorted first, as unique drops only neighbouring duplicates.
    std::ranges::sort(images);
    images.erase(std::ranges::unique(images).begin(), images.end());
    return images;
}

namespace {

/// The files that the node and those below it take in as sub-layouts.
void collectSubLayouts(const LayoutNode& node, std::vector<std::string>& paths) {
    if (node.className == "SubLayout") {
        const auto* path = findValue<std::string>(node, "path");
        // Listing a path once also ends cycles: a file that includes itself is already in the
        // list.
        if (path && std::ranges::find(paths, *path) == paths.end()) paths.push_back(*path);
    }
    for (const LayoutNode& child : node.children) collectSubLayouts(child, paths);
}

}  // namespace

std::unique_ptr<HeldLayout> LayoutReader::holdAhead(const std::string& path) {
    // As many files as a read could nest, each taken once.
    constexpr std::size_t kMostFiles = 64;
    std::unique_ptr<HeldLayout> held(new HeldLayout);
    auto& registry = HeldFiles::GetInstance()->files;
    std::vector<std::string> paths{path};
    // The list grows while it is walked, as each decoded file appends its sub-layouts, so the loop
    // goes by index.
    for (std::size_t next = 0; next < paths.size() && next < kMostFiles; ++next) {
        const std::optional<std::string> bytes = FileSearch::GetInstance()->read(paths[next]);
        std::optional<LayoutFile> file = bytes ? LayoutFile::decode(*bytes) : std::nullopt;
        if (!file) continue;
        auto decoded = std::make_shared<const LayoutFile>(std::move(*file));
        collectSubLayouts(decoded->root, paths);
        // Registered weakly and owned by the result, so dropping the result ends the hold.
        registry.emplace_back(paths[next], decoded);
        held->files_.emplace_back(paths[next], std::move(decoded));
    }
    return held;
}

HeldLayout::~HeldLayout() {
    // Let go first, so that the weak pointers to these files can have expired when the registry is
    // swept; members would otherwise be destroyed only after this body.
    files_.clear();
    if (HeldFiles* held = HeldFiles::existing())
        std::erase_if(held->files, [](const auto& file) { return file.second.expired(); });
}

}  // namespace pennant
