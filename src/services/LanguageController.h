#pragma once

#include <string>

/// The game's language, by the codes "EN", "KO", "JA" and "TW". Any other code counts as English.
namespace pennant::LanguageController {

/// Empty until the first run has chosen one.
std::string getCurrentLanguage();
void setCurrentLanguage(const std::string& code);
/// The language that takes over with the next resource download; empty when none is pending.
std::string getChangeLanguage();
void setChangeLanguage(const std::string& code);

/// The settings key of a language's resource version.
std::string getLanguageKey(const std::string& code);
/// Between a code and the number that tags its button: EN 0, TW 1, KO 7, JA 8.
int getConvertStrToIntLanguage(const std::string& code);
std::string getConvertIntToStrLanguage(int number);
/// The index with which layouts are read, of the pending language if there is one: EN 0, KO 1, JA 2, TW 3.
int getLanguageForCCBFile();

bool isEnglish();
/// Whether the current language writes dates from the year down to the day.
bool usesAsianOrder();

}  // namespace pennant::LanguageController
