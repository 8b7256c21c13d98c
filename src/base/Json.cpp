#include "base/Json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "base/Utf8.h"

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

constexpr int kMaxDepth = 64;

/// Shortest digits that read back as the same double, written as the server's own tools write them:
/// plain up to 15 integral digits or 4 leading zeros, with ".0" on whole numbers, and with an exponent beyond.
void writeReal(std::string& out, double value) {
    constexpr int kMostIntegralDigits = 15;
    constexpr int kMostLeadingZeros = 4;
    char buffer[32];
    const auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, stop - buffer);
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    if (digits == "0") {
        out += "0.0";
        return;
    }
    const int length = static_cast<int>(digits.size());
    const int point = exponent + 1;
    if (length <= point && point <= kMostIntegralDigits) {
        out.append(digits).append(static_cast<std::size_t>(point - length), '0').append(".0");
    } else if (0 < point && point <= kMostIntegralDigits) {
        out.append(digits, 0, static_cast<std::size_t>(point))
            .append(".")
            .append(digits, static_cast<std::size_t>(point));
    } else if (-kMostLeadingZeros < point && point <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else {
        out += digits.front();
        if (length > 1) out.append(".").append(digits, 1);
        const int shown = std::abs(exponent);
        out += exponent < 0 ? "e-" : "e+";
        if (shown < 10) out += '0';
        out += std::to_string(shown);
    }
}

/// Quoted, with what JSON forbids escaped and bytes that belong to no character as U+FFFD.
void writeString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t offset = 0; offset < text.size();) {
        const auto byte = static_cast<unsigned char>(text[offset]);
        if (byte >= 0x80) {
            const std::size_t first = offset;
            utf8::next(text, offset);
            if (offset - first == 1) {
                out += utf8::encode(utf8::kReplacement);
            } else {
                out.append(text, first, offset - first);
            }
            continue;
        }
        ++offset;
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    constexpr std::string_view kHex = "0123456789abcdef";
                    out.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
                } else {
                    out += static_cast<char>(byte);
                }
        }
    }
    out += '"';
}

/// Bytes that a surrogate's escape decodes to: never a character, so never in valid text.
bool holdsSurrogate(std::string_view text) {
    for (std::size_t at = text.find('\xED'); at != std::string_view::npos; at = text.find('\xED', at + 1)) {
        if (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0xA0) return true;
    }
    return false;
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

/// Builds our nodes straight from the reader's events, in one pass over the text.
class JSONNode::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add(JSONNode(nullptr)); }
    bool Bool(bool value) { return add(JSONNode(value)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return add(number({text, length})); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view value(text, length);
        return !holdsSurrogate(value) && add(JSONNode(value));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view key(text, length);
        if (holdsSurrogate(key)) return false;
        open_.back().data_->keys.emplace_back(key);
        return true;
    }
    bool StartObject() { return open(Type::Object); }
    bool StartArray() { return open(Type::Array); }
    bool EndObject(rapidjson::SizeType) {
        keepLastOfEachKey(*open_.back().data_);
        return close();
    }
    bool EndArray(rapidjson::SizeType) { return close(); }

    JSONNode root;

private:
    static JSONNode number(std::string_view text) {
        const char* end = text.data() + text.size();
        if (text.find_first_of(".eE") == std::string_view::npos) {
            int64_t whole = 0;
            if (std::from_chars(text.data(), end, whole).ec == std::errc()) return whole;
            uint64_t large = 0;
            if (std::from_chars(text.data(), end, large).ec == std::errc()) {
                return static_cast<int64_t>(std::min<uint64_t>(large, std::numeric_limits<int64_t>::max()));
            }
        }
        // The reader refuses what is too large for a double; what is too small to tell from zero reads as zero.
        double real = 0;
        std::from_chars(text.data(), end, real);
        return real;
    }

    /// A key given twice keeps its first place and its last value.
    static void keepLastOfEachKey(Data& object) {
        constexpr std::size_t kMostScanned = 16;
        const std::size_t count = object.keys.size();
        if (count < 2) return;
        std::vector<std::size_t> firstOf(count);
        bool repeated = false;
        if (count <= kMostScanned) {
            for (std::size_t i = 0; i < count; ++i) {
                firstOf[i] =
                    std::find(object.keys.begin(), object.keys.begin() + i, object.keys[i]) - object.keys.begin();
                repeated = repeated || firstOf[i] != i;
            }
        } else {
            std::unordered_map<std::string_view, std::size_t> seen;
            seen.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                firstOf[i] = seen.try_emplace(object.keys[i], i).first->second;
                repeated = repeated || firstOf[i] != i;
            }
        }
        if (!repeated) return;
        std::vector<std::size_t> placeOf(count);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (firstOf[i] != i) {
                object.values[placeOf[firstOf[i]]] = std::move(object.values[i]);
                continue;
            }
            placeOf[i] = kept;
            if (kept != i) {
                object.keys[kept] = std::move(object.keys[i]);
                object.values[kept] = std::move(object.values[i]);
            }
            ++kept;
        }
        object.keys.resize(kept);
        object.values.resize(kept);
    }

    bool add(JSONNode value) {
        if (open_.empty()) {
            root = std::move(value);
        } else {
            open_.back().data_->values.push_back(std::move(value));
        }
        return true;
    }
    bool open(Type type) {
        if (open_.size() >= kMaxDepth) return false;
        open_.push_back(JSONNode(type, 0));
        return true;
    }
    bool close() {
        JSONNode done = std::move(open_.back());
        open_.pop_back();
        return add(std::move(done));
    }

    std::vector<JSONNode> open_;
};

std::optional<JSONNode> JSONNode::parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    constexpr unsigned kFlags = rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    rapidjson::Reader reader;
    if (reader.Parse<kFlags>(stream, builder).IsError()) return std::nullopt;
    // The reader takes a NUL byte for the end of the text, so whatever follows the value is checked here.
    const std::size_t rest = stream.Tell();
    if (text.find_first_not_of(" \t\n\r", rest) != std::string_view::npos) return std::nullopt;
    return std::move(builder.root);
}

namespace {

void writeNode(std::string& out, const JSONNode& node) {
    switch (node.type()) {
        case JSONNode::Type::Bool: out += node.asBool() ? "true" : "false"; break;
        case JSONNode::Type::Integer: out += std::to_string(node.asInt64()); break;
        case JSONNode::Type::Real: writeReal(out, node.asDouble()); break;
        case JSONNode::Type::String: writeString(out, node.asString()); break;
        case JSONNode::Type::Array: {
            out += '[';
            for (bool first = true; const JSONNode& element : node) {
                if (!std::exchange(first, false)) out += ',';
                writeNode(out, element);
            }
            out += ']';
            break;
        }
        case JSONNode::Type::Object: {
            out += '{';
            for (bool first = true; const auto& [key, value] : node.members()) {
                if (!std::exchange(first, false)) out += ',';
                writeString(out, key);
                out += ':';
                writeNode(out, value);
            }
            out += '}';
            break;
        }
        default: out += "null";
    }
}

}  // namespace

std::string JSONNode::write() const {
    std::string out;
    writeNode(out, *this);
    return out;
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
