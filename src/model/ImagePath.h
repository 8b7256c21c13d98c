#pragma once

#include <optional>
#include <string>

namespace pennant {

/// The file that a name from the server has in the writable folder, if it is there.
std::optional<std::string> findDownloadedFile(const std::string& name);

/// Where an image named by the server is: its downloaded file if there is one, else the name as it stands.
/// Empty for an empty name and for "null".
std::string getFullImgPath(const std::string& path);

}  // namespace pennant
