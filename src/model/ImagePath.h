#pragma once

#include <string>

namespace pennant {

/// Where an image named by the server is: its downloaded file if there is one, else the name as it stands.
/// Empty for an empty name and for "null".
std::string getFullImgPath(const std::string& path);

}  // namespace pennant
