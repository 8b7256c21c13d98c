/*
 * Reads the server's list of resource files and derives their download addresses and total size.
 */
#include "screens/startup/Resources.h"

#include "base/Json.h"
#include "base/Text.h"

namespace pennant {

ResourceFile::ResourceFile(const JSONNode& json)
    : priority(json["priority"].asInt()), filename(json["filename"].asText()), ver(json["ver"].asText()) {
    // A missing size reads as -1 and leaves filesize empty, while a listed 0 is kept as a real
    // size.
    if (const int size = json["filesize"].asInt(-1); size >= 0) filesize = size;
}

Resources::Resources(const JSONNode& json)
    : version(json["version"].asInt64()), urlStorage(json["urlStorage"].asText()), lang(json["lang"].asText()) {
    if (json["files"].isArray()) files = listOf<ResourceFile>(json["files"]);
}

std::string Resources::urlOf(const ResourceFile& file) const {
    return fillText("%s/%s/%s", urlStorage, file.ver, file.filename);
}

std::int64_t Resources::totalMegabytes() const {
    constexpr std::int64_t kMegabyte = 1 << 20;
    std::int64_t bytes = 0;
    // Files without a listed size add nothing, so the total can be too low.
    for (const ResourceFile& file : files) bytes += file.filesize.value_or(0);
    return bytes / kMegabyte;
}

}  // namespace pennant
