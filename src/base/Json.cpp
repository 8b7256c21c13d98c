#include "base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace pennant {

struct JSONNode::Data {
    Type type = Type::Absent;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<std::string> keys;
    std::vector<JSONNode> values;

    std::size_t indexOf(std::string_view key) const { return std::ranges::find(keys, key) - keys.begin(); }
};

namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

JSONNode fromDocument(const Document& document) {
    switch (document.type()) {
        case Document::value_t::boolean: return document.get<bool>();
        case Document::value_t::number_integer: return document.get<int64_t>();
        case Document::value_t::number_unsigned:
            return std::min<uint64_t>(document.get<uint64_t>(), std::numeric_limits<int64_t>::max());
        case Document::value_t::number_float: return document.get<double>();
        case Document::value_t::string: return document.get_ref<const std::string&>();
        case Document::value_t::array: {
            JSONNode array = JSONNode::array();
            for (const Document& element : document) array.push(fromDocument(element));
            return array;
        }
        case Document::value_t::object: {
            JSONNode object = JSONNode::object();
            for (const auto& [key, value] : document.items()) object.set(key, fromDocument(value));
            return object;
        }
        default: return nullptr;
    }
}

Document toDocument(const JSONNode& node) {
    switch (node.type()) {
        case JSONNode::Type::Bool: return node.asBool();
        case JSONNode::Type::Integer: return node.asInt64();
        case JSONNode::Type::Real: return node.asDouble();
        case JSONNode::Type::String: return node.asString();
        case JSONNode::Type::Array: {
            Document array = Document::array();
            for (const JSONNode& element : node) array.push_back(toDocument(element));
            return array;
        }
        case JSONNode::Type::Object: {
            Document object = Document::object();
            auto& members = object.get_ref<Document::object_t&>();
            members.reserve(node.size());
            for (auto& [key, value] : node.members()) members.emplace_back(std::move(key), toDocument(value));
            return object;
        }
        default: return nullptr;
    }
}

template <class Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

}  // namespace

JSONNode::Member::Member(std::string_view key, JSONNode value) : key(key), value(std::move(value)) {}
JSONNode::Member::Member(const char* key, JSONNode value) : key(key), value(std::move(value)) {}

JSONNode::JSONNode() = default;
JSONNode::JSONNode(const JSONNode& other) = default;
JSONNode::JSONNode(JSONNode&& other) noexcept = default;
JSONNode::~JSONNode() = default;

JSONNode& JSONNode::operator=(JSONNode other) noexcept {
    data_.swap(other.data_);
    return *this;
}

JSONNode::JSONNode(Type type, int64_t integer) : data_(std::make_shared<Data>(Data{type, integer})) {}
JSONNode::JSONNode(std::nullptr_t) : JSONNode(Type::Null, 0) {}
JSONNode::JSONNode(const char* value) : JSONNode(std::string_view(value)) {}
JSONNode::JSONNode(const std::string& value) : JSONNode(std::string_view(value)) {}

JSONNode::JSONNode(double value) : JSONNode(std::isfinite(value) ? Type::Real : Type::Null, 0) {
    if (std::isfinite(value)) data_->real = value;
}

JSONNode::JSONNode(std::string_view value) : JSONNode(Type::String, 0) {
    data_->text = value;
}

JSONNode JSONNode::object(std::initializer_list<Member> members) {
    JSONNode node(Type::Object, 0);
    for (const Member& member : members) node.set(member.key, member.value);
    return node;
}

JSONNode JSONNode::array(std::initializer_list<JSONNode> elements) {
    JSONNode node(Type::Array, 0);
    for (const JSONNode& element : elements) node.push(element);
    return node;
}

std::optional<JSONNode> JSONNode::parse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    const Document document = Document::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return fromDocument(document);
}

std::string JSONNode::write() const {
    return toDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const JSONNode::Data& JSONNode::data() const {
    static const Data absent;
    return data_ ? *data_ : absent;
}

JSONNode::Data& JSONNode::edit(Type type) {
    if (this->type() != type) {
        data_ = std::make_shared<Data>(Data{type});
    } else if (data_.use_count() > 1) {
        data_ = std::make_shared<Data>(*data_);
    }
    return *data_;
}

JSONNode::Type JSONNode::type() const {
    return data().type;
}

int JSONNode::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

int64_t JSONNode::asInt64(int64_t fallback) const {
    constexpr double kLargestSafe = 9.2e18;
    if (type() == Type::Integer || isBool()) return data().integer;
    if (isString()) {
        if (const auto whole = parseNumber<int64_t>(data().text)) return *whole;
    }
    const double real = asDouble(std::nan(""));
    return std::isnan(real) ? fallback : static_cast<int64_t>(std::clamp(real, -kLargestSafe, kLargestSafe));
}

float JSONNode::asFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(fallback), -kLargest, kLargest));
}

double JSONNode::asDouble(double fallback) const {
    switch (type()) {
        case Type::Bool:
        case Type::Integer: return static_cast<double>(data().integer);
        case Type::Real: return data().real;
        case Type::String: return parseNumber<double>(data().text).value_or(fallback);
        default: return fallback;
    }
}

bool JSONNode::asBool(bool fallback) const {
    if (isBool() || isNumber()) return asDouble() != 0;
    if (data().text == "true") return true;
    return data().text == "false" ? false : fallback;
}

std::string JSONNode::asString(std::string_view fallback) const {
    if (isString()) return data().text;
    return isNull() || isBool() || isNumber() ? write() : std::string(fallback);
}

std::string JSONNode::asText(std::string_view fallback) const {
    return isNull() ? std::string(fallback) : asString(fallback);
}

bool JSONNode::isYes() const {
    return data().text == "Y";
}

bool JSONNode::has(std::string_view key) const {
    return data().indexOf(key) < data().keys.size();
}

JSONNode JSONNode::operator[](std::string_view key) const {
    return isObject() ? at(data().indexOf(key)) : JSONNode();
}

JSONNode JSONNode::at(std::size_t index) const {
    return index < size() ? data().values[index] : JSONNode();
}

std::size_t JSONNode::size() const {
    return data().values.size();
}

const JSONNode* JSONNode::begin() const {
    return data().values.data();
}

const JSONNode* JSONNode::end() const {
    return begin() + size();
}

std::vector<JSONNode::Member> JSONNode::members() const {
    std::vector<Member> members;
    members.reserve(data().keys.size());
    for (std::size_t i = 0; i < data().keys.size(); ++i) members.emplace_back(data().keys[i], data().values[i]);
    return members;
}

JSONNode& JSONNode::set(std::string_view key, JSONNode value) {
    Data& own = edit(Type::Object);
    const std::size_t index = own.indexOf(key);
    if (index == own.keys.size()) {
        if (!value.isPresent()) return *this;
        own.keys.emplace_back(key);
        own.values.push_back(std::move(value));
    } else if (value.isPresent()) {
        own.values[index] = std::move(value);
    } else {
        own.keys.erase(own.keys.begin() + index);
        own.values.erase(own.values.begin() + index);
    }
    return *this;
}

JSONNode& JSONNode::merge(const JSONNode& other) {
    for (const auto& [key, value] : other.members()) set(key, value);
    return *this;
}

JSONNode& JSONNode::push(JSONNode element) {
    Data& own = edit(Type::Array);
    if (element.isPresent()) own.values.push_back(std::move(element));
    return *this;
}

bool JSONNode::operator==(const JSONNode& other) const {
    const Data& a = data();
    const Data& b = other.data();
    return a.type == b.type && a.integer == b.integer && a.real == b.real && a.text == b.text && a.keys == b.keys &&
           a.values == b.values;
}

std::vector<int> intsOf(const JSONNode& elements) {
    std::vector<int> ints;
    for (const JSONNode& element : elements) ints.push_back(element.asInt());
    return ints;
}

std::vector<std::string> stringsOf(const JSONNode& elements) {
    std::vector<std::string> strings;
    for (const JSONNode& element : elements) strings.push_back(element.asText());
    return strings;
}

}  // namespace pennant
