#pragma once

#include <vector>

#include "stage/Zip.h"

/// The files that downloaded archives unpacked into the writable folder, with their sizes, kept in a list beside them.
/// A crash, a full disk or a bad card may later cut or remove one; the next start then fetches the archives again.
namespace pennant::InstalledFiles {

/// Adds an archive's files to the list; a file unpacked again takes its new size.
void add(const std::vector<UnpackedFile>& files);
/// False when a listed file is missing or has another size, or when the list itself is damaged. No list, as before
/// the first download, is whole.
bool areWhole();

}  // namespace pennant::InstalledFiles
