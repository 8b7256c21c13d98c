/*
 * Keeps all values in memory and writes the whole file again when one changes. Reading happens
 * once, in the constructor.
 */
#include "hosts/desktop/SettingsFile.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"

namespace pennant {

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return;
    const std::optional<JSONNode> stored = JSONNode::parse(readFile(path_).value_or(""));
    // Valid JSON that is no object, such as a list, counts as damaged too.
    if (stored && stored->isObject()) {
        values_ = *stored;
    } else {
        moveAside();
    }
}

void SettingsFile::moveAside() const {
    std::error_code error;
    std::string aside;
    int number = 0;
    // Looks for a free number so that earlier copies survive: with damaged-1 present, the file
    // becomes damaged-2.
    do {
        aside = fmt::format("{}.damaged-{}", path_.string(), ++number);
    } while (std::filesystem::exists(aside, error));
    std::filesystem::rename(path_, aside, error);
    logWarning("{} is damaged; {}", path_.string(), error ? error.message() : "it is kept as " + aside);
}

void SettingsFile::setAll(const JSONNode& values) {
    values_.merge(values);
    // After a failed write the new values still hold in memory.
    if (!writeFile(path_, values_.write(), FileAccess::OwnerOnly)) logError("cannot save {}", path_.string());
}

void SettingsFile::set(const std::string& key, const JSONNode& value) {
    // Setting a value that is already stored does not touch the disk.
    if (values_[key] != value) setAll(JSONNode::object({{key, value}}));
}

}  // namespace pennant
