/*
 * Keeps the current and the pending language code in the user defaults and translates codes
 * through one table. Nothing is cached, so a stored change shows in the very next call.
 */
#include "services/LanguageController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/QorUserDefault.h"

namespace pennant::LanguageController {

namespace {

constexpr const char* kCurrentKey = "curr_lang";
constexpr const char* kPendingKey = "change_lang";

struct Language {
    std::string_view code;
    int number;
    int layoutIndex;
    bool asianOrder;
};

// The first row doubles as the fallback of languageBy, so English has to stay in front.
constexpr std::array<Language, 4> kLanguages{{
    {"EN", 0, 0, false},
    {"KO", 7, 1, true},
    {"JA", 8, 2, true},
    {"TW", 1, 3, true},
}};

// Searches by whichever member `field` points to, so one function serves codes and button numbers:
// 7 finds "KO", while 3 or an empty code falls back to "EN".
const Language& languageBy(auto field, const auto& value) {
    const auto found = std::ranges::find(kLanguages, value, field);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

}  // namespace

std::string getCurrentLanguage() {
    return QorUserDefault::getStringForKey(kCurrentKey);
}

void setCurrentLanguage(const std::string& code) {
    QorUserDefault::setStringForKey(kCurrentKey, code);
}

std::string getChangeLanguage() {
    return QorUserDefault::getStringForKey(kPendingKey);
}

void setChangeLanguage(const std::string& code) {
    QorUserDefault::setStringForKey(kPendingKey, code);
}

std::string getLanguageKey(const std::string& code) {
    return "lang_" + code;
}

int getConvertStrToIntLanguage(const std::string& code) {
    return languageBy(&Language::code, code).number;
}

std::string getConvertIntToStrLanguage(int number) {
    return std::string(languageBy(&Language::number, number).code);
}

// A pending language wins over the current one here, whereas isEnglish and usesAsianOrder look at
// the current one alone.
int getLanguageForCCBFile() {
    const std::string pending = getChangeLanguage();
    return languageBy(&Language::code, pending.empty() ? getCurrentLanguage() : pending).layoutIndex;
}

bool isEnglish() {
    return getConvertStrToIntLanguage(getCurrentLanguage()) == 0;
}

bool usesAsianOrder() {
    return languageBy(&Language::code, getCurrentLanguage()).asianOrder;
}

}  // namespace pennant::LanguageController
