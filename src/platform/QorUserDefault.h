#pragma once

#include <string>

/// The player's choices and the flags that survive a restart. Every call goes straight to the host;
/// a key that was never written reads as false, 0 or the empty string.
namespace pennant::QorUserDefault {

bool getBoolForKey(const std::string& key);
void setBoolForKey(const std::string& key, bool value);
int getIntegerForKey(const std::string& key);
void setIntegerForKey(const std::string& key, int value);
std::string getStringForKey(const std::string& key);
void setStringForKey(const std::string& key, const std::string& value);

/// Sets a flag and tells whether it was clear before: for what is shown only once.
bool markOnce(const std::string& key);

}  // namespace pennant::QorUserDefault
