#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennant {

/// A JSON value. Copies are cheap and independent, members keep their order, and no read can fail:
/// whatever is absent, null or of an unusable type gives the fallback.
class JSONNode {
public:
    enum class Type { Absent, Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    /// The absent value: what a missing key reads as.
    JSONNode();
    JSONNode(const JSONNode& other);
    JSONNode(JSONNode&& other) noexcept;
    JSONNode& operator=(JSONNode other) noexcept;
    ~JSONNode();

    JSONNode(std::nullptr_t);
    template <std::same_as<bool> Bool>
    JSONNode(Bool value) : JSONNode(Type::Bool, value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) JSONNode(Integer value)
        : JSONNode(Type::Integer, static_cast<int64_t>(value)) {}
    JSONNode(double value);
    JSONNode(const char* value);
    JSONNode(std::string_view value);
    JSONNode(const std::string& value);

    /// Absent values are left out of both.
    static JSONNode object(std::initializer_list<Member> members = {});
    static JSONNode array(std::initializer_list<JSONNode> elements = {});

    /// Nothing for a text that is not JSON or nests deeper than any real answer.
    static std::optional<JSONNode> parse(std::string_view text);
    /// Compact text.
    std::string write() const;

    Type type() const;
    /// Anything but absent; null is present.
    bool isPresent() const { return type() != Type::Absent; }
    /// Neither absent nor null.
    bool hasValue() const { return type() > Type::Null; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    /// Numbers, bools and numeric texts convert; fractions are cut and what does not fit is clamped.
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    /// Bools, numbers (not 0) and the texts "true" and "false".
    bool asBool(bool fallback = false) const;
    /// Numbers and bools read as they are written, and null as "null".
    std::string asString(std::string_view fallback = {}) const;
    /// Like `asString`, but null gives the fallback too: for whatever is shown to the player.
    std::string asText(std::string_view fallback = {}) const;
    /// The server's "Y" or "N" flags.
    bool isYes() const;

    /// Whether the key is there, even with null.
    bool has(std::string_view key) const;
    JSONNode operator[](std::string_view key) const;
    /// An array's element or an object's member by position.
    JSONNode at(std::size_t index) const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// An array's elements or an object's values, in order; anything else has none.
    const JSONNode* begin() const;
    const JSONNode* end() const;
    /// `for (const auto& [key, value] : json.members())`.
    std::vector<Member> members() const;

    /// Adds or replaces a member, making this an object if it is not; an absent value removes the member.
    JSONNode& set(std::string_view key, JSONNode value);
    /// Sets every member of `other`.
    JSONNode& merge(const JSONNode& other);
    /// Appends an element, making this an array if it is not.
    JSONNode& push(JSONNode element);

    bool operator==(const JSONNode& other) const;

private:
    struct Data;
    class Builder;

    /// Texts this long or shorter are held in the value itself.
    static constexpr std::size_t kShortText = 16;
    union Scalar {
        int64_t integer;
        double real;
        char text[kShortText];
    };

    JSONNode(Type type, int64_t integer);
    const Data& data() const;
    /// This value's own copy of its data, as a container of the given type.
    Data& edit(Type type);
    /// A text's characters; empty for anything else.
    std::string_view text() const;

    // Numbers, bools, null and short texts are held here; longer texts, arrays and objects share their data until
    // one is changed.
    Type type_ = Type::Absent;
    uint8_t shortLength_ = 0;
    Scalar scalar_{};
    std::shared_ptr<Data> data_;
};

struct JSONNode::Member {
    Member(std::string_view key, JSONNode value);
    Member(const char* key, JSONNode value);

    std::string key;
    JSONNode value;
};

/// One model per element: `listOf<Player>(json["players"])`.
template <class Model>
std::vector<Model> listOf(const JSONNode& elements) {
    std::vector<Model> models;
    models.reserve(elements.size());
    for (const JSONNode& element : elements) models.emplace_back(element);
    return models;
}

template <class Model>
std::vector<std::shared_ptr<Model>> sharedListOf(const JSONNode& elements) {
    std::vector<std::shared_ptr<Model>> models;
    for (const JSONNode& element : elements) models.push_back(std::make_shared<Model>(element));
    return models;
}

/// The model of an object, or nothing for any other value.
template <class Model>
std::optional<Model> optionalOf(const JSONNode& value) {
    return value.isObject() ? std::optional<Model>(std::in_place, value) : std::nullopt;
}

template <class Model>
std::shared_ptr<Model> sharedOf(const JSONNode& value) {
    return value.isObject() ? std::make_shared<Model>(value) : nullptr;
}

std::vector<int> intsOf(const JSONNode& elements);
std::vector<std::string> stringsOf(const JSONNode& elements);

}  // namespace pennant
