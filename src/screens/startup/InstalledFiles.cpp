/*
 * Keeps a JSON list of unpacked files and their sizes, and compares it with what is on disk.
 * Adding merges into the stored list and rewrites it whole; checking stops at the first mismatch.
 * Sizes alone are compared, so changed content of equal length goes unnoticed.
 */
#include "screens/startup/InstalledFiles.h"

#include <map>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "stage/FileSearch.h"

namespace pennant::InstalledFiles {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListName = "installed-files.json";

using Sizes = std::map<std::string, std::uint64_t>;

fs::path listPath() {
    return FileSearch::GetInstance()->writableFolder() / kListName;
}

/// Nothing when the list is there but damaged.
std::optional<Sizes> readList() {
    Sizes sizes;
    std::error_code missing;
    // No list gives an empty map, which differs from the nullopt for damage: areWhole accepts the
    // first and rejects the second.
    if (!fs::exists(listPath(), missing)) return sizes;
    const std::optional<JSONNode> list = JSONNode::parse(readFile(listPath()).value_or(""));
    if (!list || !list->isArray()) return std::nullopt;
    for (const JSONNode& file : *list) {
        const JSONNode name = file.at(0);
        const JSONNode size = file.at(1);
        // Each entry is a pair such as ["a.png", 120]; one bad pair condemns the whole list.
        if (!name.isString() || !size.isNumber() || size.asInt64(-1) < 0) return std::nullopt;
        sizes[name.asText()] = static_cast<std::uint64_t>(size.asInt64());
    }
    return sizes;
}

}  // namespace

void add(const std::vector<UnpackedFile>& files) {
    // A damaged list is started afresh and then holds just this archive's files.
    Sizes sizes = readList().value_or(Sizes{});
    for (const UnpackedFile& file : files) sizes[file.name] = file.size;
    JSONNode list = JSONNode::array();
    for (const auto& [name, size] : sizes) list.push(JSONNode::array({name, static_cast<std::int64_t>(size)}));
    if (!writeFile(listPath(), list.write(), FileAccess::OwnerOnly))
        logWarning("Cannot keep the list of installed files");
}

bool areWhole() {
    const std::optional<Sizes> sizes = readList();
    if (!sizes) {
        logWarning("The list of installed files is damaged");
        return false;
    }
    const fs::path& folder = FileSearch::GetInstance()->writableFolder();
    for (const auto& [name, size] : *sizes) {
        const std::optional<fs::path> path = safeJoin(folder, name);
        std::error_code error;
        // The size is read first, so error is already set when it is tested at the end.
        if (!path || fs::file_size(*path, error) != size || error) {
            logWarning("The installed file {} is missing or damaged", name);
            return false;
        }
    }
    return true;
}

}  // namespace pennant::InstalledFiles
