#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// One file on the storage server.
struct ResourceFile {
    explicit ResourceFile(const JSONNode& json);

    int priority;
    /// Relative to the writable folder.
    std::string filename;
    /// In bytes; nothing when the list does not say.
    std::optional<std::int64_t> filesize;
    /// Its folder on the storage server.
    std::string ver;
};

/// The files that bring a device's resources up to a version: an answer's "resList".
struct Resources {
    explicit Resources(const JSONNode& json);

    std::string urlOf(const ResourceFile& file) const;
    /// Rounded down.
    std::int64_t totalMegabytes() const;

    std::int64_t version;
    std::string urlStorage;
    std::string lang;
    std::vector<ResourceFile> files;
};

}  // namespace pennant
