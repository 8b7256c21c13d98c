#include "stage/Zip.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Log.h"

namespace pennant {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;
constexpr zip_uint64_t kMaxTotalBytes = 1 << 30;

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        return std::nullopt;
    // The checksum is verified by the read that meets the end.
    char surplus = 0;
    if (zip_fread(file.get(), &surplus, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

UnzipResult extractZip(const std::filesystem::path& archivePath, const std::filesystem::path& folder) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) return UnzipResult::Unreadable;

    zip_uint64_t totalBytes = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return UnzipResult::Unreadable;
        const std::string_view name = entry.name;
        const auto path = safeJoin(folder, name);
        if (!path) {
            logWarning("Skipped entry {} of {}: its name leads outside the folder", index, archivePath.string());
            continue;
        }
        if (name.ends_with('/')) {
            std::error_code error;
            std::filesystem::create_directories(*path, error);
            if (error) return UnzipResult::Unwritable;
            continue;
        }
        if (entry.size > kMaxEntryBytes || (totalBytes += entry.size) > kMaxTotalBytes) return UnzipResult::Unreadable;
        const auto bytes = readEntry(archive.get(), entry);
        if (!bytes) return UnzipResult::Unreadable;
        if (!writeFile(*path, *bytes, FileAccess::OwnerOnly)) return UnzipResult::Unwritable;
    }
    return UnzipResult::Done;
}

}  // namespace pennant
