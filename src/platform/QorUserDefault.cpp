/*
 * Forwards each read and write to the host's settings without caching, so a host must be installed
 * before any of these is called.
 */
#include "platform/QorUserDefault.h"

#include "platform/Host.h"

namespace pennant::QorUserDefault {

bool getBoolForKey(const std::string& key) {
    return host().settings().getBool(key);
}

void setBoolForKey(const std::string& key, bool value) {
    host().settings().setBool(key, value);
}

int getIntegerForKey(const std::string& key) {
    return host().settings().getInteger(key);
}

void setIntegerForKey(const std::string& key, int value) {
    host().settings().setInteger(key, value);
}

std::string getStringForKey(const std::string& key) {
    return host().settings().getString(key);
}

void setStringForKey(const std::string& key, const std::string& value) {
    host().settings().setString(key, value);
}

bool markOnce(const std::string& key) {
    if (getBoolForKey(key)) return false;
    // Written before the caller acts on the result, so a second call with the same key returns
    // false.
    setBoolForKey(key, true);
    return true;
}

}  // namespace pennant::QorUserDefault
