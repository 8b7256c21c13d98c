#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "stage/Geometry.h"
#include "stage/layout/Property.h"

namespace pennant {

class Bindings;
class LoaderLibrary;
class Node;
struct LayoutFile;

/// A file and its sub-layouts, read and decoded ahead of the load that needs them. While it is kept, loads of those
/// paths build from it rather than read them again; once it goes, they read the files as they are then.
class HeldLayout {
public:
    ~HeldLayout();
    HeldLayout(const HeldLayout&) = delete;
    HeldLayout& operator=(const HeldLayout&) = delete;

    /// Keeps a tree built from it, that is never shown, for as long as the hold lasts.
    void keep(Node* tree) { kept_.emplace_back(tree); }

private:
    friend class LayoutReader;
    HeldLayout() = default;
    std::vector<std::pair<std::string, std::shared_ptr<const LayoutFile>>> files_;
    std::vector<Ref<Node>> kept_;
};

/// Turns compiled layout files into node trees. The root of every file, sub-layouts included, gets a
/// timeline player of its own.
class LayoutReader {
public:
    /// `language` is 0 English, 1 Korean, 2 Japanese or 3 Traditional Chinese; anything else reads as English.
    explicit LayoutReader(const LoaderLibrary& library, int language = 0);

    /// Loads the file at `path`. Positions and sizes that follow the parent take `parentSize` for the root's.
    /// `bindings` may be null. A missing or damaged file, or an unknown class, is a content fault and gives no root.
    Node* read(const std::string& path, Bindings* bindings, Size parentSize);
    /// The same for a file's bytes; `path` names it in reports.
    Node* readBytes(std::string_view bytes, const std::string& path, Bindings* bindings, Size parentSize);

    /// The images that the file at `path` and its sub-layouts name, each once, without building anything; for
    /// decoding them ahead. Whatever cannot be read names none, and no fault: the read itself reports it.
    std::vector<std::string> imagesOf(const std::string& path) const;

    /// Reads and decodes the file at `path` and its sub-layouts now, for a load to come that would otherwise pay for
    /// it in its frame. Whatever cannot be read is left to that load, which reports it.
    static std::unique_ptr<HeldLayout> holdAhead(const std::string& path);

    /// The properties of the last read that their node's type does not take.
    const std::vector<Property>& customProperties() const { return customProperties_; }

private:
    Node* build(const LayoutFile& file, const std::string& path, Bindings* bindings, Size parentSize);

    const LoaderLibrary& library_;
    int language_;
    std::vector<Property> customProperties_;
};

}  // namespace pennant
