/*
 * Keeps a resource version for each language, and the highest one, as text in the user defaults.
 * The start-up check also settles the language when none is given, and has to store it before code
 * that asks for the current language's version can find the right key.
 */
#include "services/ResourceVersionController.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/QorUserDefault.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/SettingKeys.h"

namespace pennant::ResourceVersionController {
namespace {

/// Versions are stored as text, as they need 64 bits.
std::int64_t storedVersion(const std::string& key) {
    return JSONNode(QorUserDefault::getStringForKey(key)).asInt64();
}

std::string languageOfDevice() {
    const std::string code = QorUtils::getLanguage();
    if (code == "zh" || code == "zh-Hans") return "TW";
    // The result is one of the codes that LanguageController knows: "ko" gives "KO", and a
    // language without a table entry, such as "fr", gives "EN".
    return code == "ko" || code == "ja" || code == "tw" ? toUpper(code) : "EN";
}

}  // namespace

std::int64_t getResourceVersionByLanguage(const std::string& language) {
    return storedVersion(LanguageController::getLanguageKey(language));
}

std::int64_t getCurrentLanguageResourceVersion() {
    return getResourceVersionByLanguage(LanguageController::getCurrentLanguage());
}

void setResourceVersion(const std::string& language, std::int64_t version) {
    QorUserDefault::setStringForKey(LanguageController::getLanguageKey(language), std::to_string(version));
}

std::int64_t getMaxResourceVersion() {
    return storedVersion(SettingKeys::kMaxResVersion);
}

void setMaxResourceVersion(std::int64_t version) {
    // The stored maximum only ever rises; an equal or lower version leaves it untouched.
    if (version > getMaxResourceVersion()) {
        QorUserDefault::setStringForKey(SettingKeys::kMaxResVersion, std::to_string(version));
    }
}

void checkResourceVersion(std::string language) {
    if (language.empty()) {
        language = languageOfDevice();
        LanguageController::setCurrentLanguage(language);
    }
    const std::int64_t version = getResourceVersionByLanguage(language);
    // Writes an explicit "0", so that the language's key exists from now on.
    if (version == 0) setResourceVersion(language, 0);
    // Seeds the maximum from this language's version; if that is 0 too, setMaxResourceVersion
    // writes nothing.
    if (getMaxResourceVersion() == 0) setMaxResourceVersion(version);
}

}  // namespace pennant::ResourceVersionController
