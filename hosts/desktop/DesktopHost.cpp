/*
 * Answers the game's questions about its device, preferring a stored or configured value to the
 * system's own, and notes each opened address in the journal before handing it to the opener from
 * the setup.
 */
#include "hosts/desktop/DesktopHost.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include "base/Text.h"

namespace pennant {

// Members are built in the order of their declaration: setup_ comes first because the others read
// it, and deviceState_ comes before activity_ and accounts_, which are given it.
DesktopHost::DesktopHost(Setup setup)
    : setup_(std::move(setup)),
      settings_(setup_.dataFolder / kSettingsFile),
      deviceState_(setup_.dataFolder / kDeviceFile),
      activity_(deviceState_, setup_.coupon, setup_.journal),
      accounts_(deviceState_, setup_.account, setup_.accountOverride) {}

// Not the machine's architecture, which the title screen would refuse.
std::string DesktopHost::model() {
    const std::string preset = deviceState_.getString("model");
    return preset.empty() ? "desktop" : preset;
}

std::string DesktopHost::osVersion() {
    utsname system{};
    return uname(&system) == 0 ? system.release : "";
}

std::string DesktopHost::language() {
    // "TW" becomes "zh", while the others only change case, as "KO" to "ko".
    if (!setup_.language.empty()) return setup_.language == "TW" ? "zh" : toLower(setup_.language);
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void DesktopHost::openUrl(const std::string& url) {
    setup_.journal("open " + url);
    setup_.openUrl(url);
}

}  // namespace pennant
