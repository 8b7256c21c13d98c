#pragma once

#include <cstdint>
#include <string>

/// The version of the downloaded resources of each language, kept in the settings store; 0 before any download.
namespace pennant::ResourceVersionController {

std::int64_t getResourceVersionByLanguage(const std::string& language);
std::int64_t getCurrentLanguageResourceVersion();
void setResourceVersion(const std::string& language, std::int64_t version);
/// The highest version of any language; it only ever rises.
std::int64_t getMaxResourceVersion();
void setMaxResourceVersion(std::int64_t version);
/// Makes sure that the language's keys exist. An empty code is a first run: the device's language becomes current.
void checkResourceVersion(std::string language);

}  // namespace pennant::ResourceVersionController
