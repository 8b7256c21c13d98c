#pragma once

#include <filesystem>

#include "base/Json.h"
#include "platform/Host.h"

namespace pennant {

/// Settings in a JSON file that only its owner can read, replaced in one step at every change.
class SettingsFile : public HostSettings {
public:
    /// A damaged file is moved aside and gives no values.
    explicit SettingsFile(std::filesystem::path path);

    /// Whether nothing has been stored yet.
    bool isEmpty() const { return values_.empty(); }
    /// Stores every member of an object.
    void setAll(const JSONNode& values);

    bool getBool(const std::string& key) override { return values_[key].asBool(); }
    void setBool(const std::string& key, bool value) override { set(key, value); }
    int getInteger(const std::string& key) override { return values_[key].asInt(); }
    void setInteger(const std::string& key, int value) override { set(key, value); }
    std::string getString(const std::string& key) override { return values_[key].asText(); }
    void setString(const std::string& key, const std::string& value) override { set(key, value); }

private:
    void set(const std::string& key, const JSONNode& value);
    void moveAside() const;

    std::filesystem::path path_;
    JSONNode values_ = JSONNode::object();
};

}  // namespace pennant
