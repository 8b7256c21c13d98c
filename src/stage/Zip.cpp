/*
 * Unpacks a zip archive into a folder through libzip, in two passes. The first lists the entries
 * and checks their names, their declared sizes and the room on the device, so that an archive
 * refused there leaves nothing on disk. The second reads each file whole into memory and writes
 * it; if one fails, the files written before it are removed.
 */
#include "stage/Zip.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/Log.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;

// 64 MiB for one entry, which also bounds the buffer that `readEntry` allocates, and 1 GiB for all
// together. Sizes equal to a limit pass.
constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;
constexpr zip_uint64_t kMaxTotalBytes = 1 << 30;

struct Entry {
    zip_uint64_t index;
    std::string name;
    fs::path path;
    zip_uint64_t size;
    // Zip has no other mark for a folder here than the slash that ends its name.
    bool isFolder() const { return name.ends_with('/'); }
};

std::optional<std::string> readEntry(zip_t* archive, const Entry& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    // A short read and an error, which is negative, both fail this comparison.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        return std::nullopt;
    // The checksum is verified by the read that meets the end.
    char surplus = 0;
    // Only 0, the end of the data, is accepted: 1 means that the entry holds more than it
    // declared, and a negative result is an error.
    if (zip_fread(file.get(), &surplus, 1) != 0) return std::nullopt;
    return bytes;
}

std::uintmax_t sizeOnDisk(const fs::path& path) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    // On failure `file_size` gives the largest value there is, which would spoil the sum, so a
    // file not there yet counts as 0.
    return missing ? 0 : size;
}

/// What the entries add to the folder fits in the room left; a folder whose room cannot be told is given the benefit.
bool fits(const fs::path& folder, const std::vector<Entry>& entries) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error) return true;
    std::uintmax_t added = 0;
    std::uintmax_t replaced = 0;
    for (const Entry& entry : entries) {
        added += entry.size;
        replaced += sizeOnDisk(entry.path);
    }
    // Files to be replaced count as room: 300 MB to add fit where 250 are free and 100 are
    // replaced. Adding on the right avoids an unsigned subtraction that could wrap.
    return added <= space.available + replaced;
}

/// The entries to unpack, in archive order; nothing when the archive is damaged or declares too much.
std::optional<std::vector<Entry>> listEntries(zip_t* archive, const fs::path& archivePath, const fs::path& folder) {
    std::vector<Entry> entries;
    zip_uint64_t totalBytes = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // Without a declared size the limits cannot be applied, so the whole archive is refused.
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
        const std::string_view name = stat.name ? stat.name : "";
        const auto path = safeJoin(folder, name);
        if (!path) {
            logWarning("Skipped entry {} of {}: its name leads outside the folder", index, archivePath.string());
            continue;
        }
        Entry entry{static_cast<zip_uint64_t>(index), std::string(name), *path, name.ends_with('/') ? 0 : stat.size};
        // The single limit must be tested first: it keeps a huge claim out of the sum, which
        // therefore never exceeds 1 GiB plus 64 MiB and cannot overflow.
        if (entry.size > kMaxEntryBytes || (totalBytes += entry.size) > kMaxTotalBytes) {
            logWarning("Refused {}: its entries claim {} bytes or more", archivePath.string(), totalBytes);
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

UnzipResult extractZip(const fs::path& archivePath, const fs::path& folder, std::vector<UnpackedFile>* unpacked) {
    // Closed by discarding, as nothing in the archive is changed.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) return UnzipResult::Unreadable;
    const std::optional<std::vector<Entry>> entries = listEntries(archive.get(), archivePath, folder);
    if (!entries) return UnzipResult::Unreadable;
    if (!fits(folder, *entries)) {
        logWarning("Refused {}: the device has no room for it", archivePath.string());
        return UnzipResult::Unwritable;
    }

    // Points into `entries`, which must stay unchanged until the end. Folders are not recorded, so
    // they are neither removed on failure nor reported.
    std::vector<const Entry*> written;
    const auto takeBack = [&](UnzipResult result) {
        // A file that cannot be removed does not hide the failure that led here.
        std::error_code ignored;
        for (const Entry* entry : written) fs::remove(entry->path, ignored);
        return result;
    };
    for (const Entry& entry : *entries) {
        if (entry.isFolder()) {
            std::error_code error;
            fs::create_directories(entry.path, error);
            if (error) return takeBack(UnzipResult::Unwritable);
            continue;
        }
        const auto bytes = readEntry(archive.get(), entry);
        if (!bytes) return takeBack(UnzipResult::Unreadable);
        if (!writeFile(entry.path, *bytes, FileAccess::OwnerOnly)) return takeBack(UnzipResult::Unwritable);
        written.push_back(&entry);
    }
    // Filled only once everything is written, and appended to what the caller's list already
    // holds.
    if (unpacked) {
        for (const Entry* entry : written) unpacked->push_back({entry->name, entry->size});
    }
    return UnzipResult::Done;
}

}  // namespace pennant
