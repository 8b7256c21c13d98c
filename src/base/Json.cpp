/*
 * Implements a JSON value that can be parsed, read, edited and written. In parse, a streaming
 * reader feeds Builder, which assembles containers from the inside out; write walks the tree back
 * into text. Scalars and short texts sit in the node itself, while long texts and the contents of
 * arrays and objects live in a Data block that copies of a node share until edit separates them.
 * Reading a missing or unsuitable value gives a fallback or a default node instead of an error, so
 * lookups can be chained.
 */
#include "base/Json.h"

// The reader's own vector code skips spaces and copies texts sixteen bytes at a time.
#define RAPIDJSON_SSE2
#include <rapidjson/reader.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/Utf8.h"

namespace pennant {

// The part of a node that lies on the heap. In an object, the value at an index belongs to the key
// at the same index, so both lists must change together. Arrays leave the keys null.
struct JSONNode::Data {
    using Keys = std::vector<std::string>;

    /// A text longer than `kShortText`.
    std::string text;
    /// An object's keys, which the objects of an answer that have the same keys in the same order share.
    std::shared_ptr<Keys> keys;
    std::vector<JSONNode> values;

    const Keys& keyList() const {
        static const Keys none;
        return keys ? *keys : none;
    }
    /// The keys, to be changed.
    Keys& ownKeys() {
        if (!keys) {
            keys = std::make_shared<Keys>();
        } else if (keys.use_count() > 1) {
            // Other objects or another copy of this Data hold the same list, and changing it in
            // place would change their keys as well.
            keys = std::make_shared<Keys>(*keys);
        }
        return *keys;
    }
    // A missing key gives the number of keys, one past the last valid index. Callers rely on that
    // to detect it.
    std::size_t indexOf(std::string_view key) const { return std::ranges::find(keyList(), key) - keyList().begin(); }
};

namespace {

// The 65th container open at once makes parsing fail, which bounds the recursion of the reader and
// of writeNode over a parsed tree.
constexpr int kMaxDepth = 64;

/// Shortest digits that read back as the same double, written as the server's own tools write them:
/// plain up to 15 integral digits or 4 leading zeros, with ".0" on whole numbers, and with an exponent beyond.
void writeReal(std::string& out, double value) {
    constexpr int kMostIntegralDigits = 15;
    constexpr int kMostLeadingZeros = 4;
    char buffer[32];
    // The scientific form has one layout for all sizes, one digit, a fraction and an exponent:
    // 1234.5 gives "1.2345e+03". Digits and exponent can then be taken apart without special
    // cases.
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
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // The sign is already written, so negative zero comes out as "-0.0".
    if (digits == "0") {
        out += "0.0";
        return;
    }
    const int length = static_cast<int>(digits.size());
    // How many digits stand before the decimal point: 1234.5 has the digits "12345", exponent 3
    // and point 4.
    const int point = exponent + 1;
    if (length <= point && point <= kMostIntegralDigits) {
        // 1200 has the digits "12" and point 4, so two zeros and ".0" follow.
        out.append(digits).append(static_cast<std::size_t>(point - length), '0').append(".0");
    } else if (0 < point && point <= kMostIntegralDigits) {
        out.append(digits, 0, static_cast<std::size_t>(point))
            .append(".")
            .append(digits, static_cast<std::size_t>(point));
    } else if (-kMostLeadingZeros < point && point <= 0) {
        // 0.00012 has point -3 and stays plain with three zeros after the dot. 0.000012 has point
        // -4 and falls to the exponent form, "1.2e-05".
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else {
        out += digits.front();
        if (length > 1) out.append(".").append(digits, 1);
        const int shown = std::abs(exponent);
        out += exponent < 0 ? "e-" : "e+";
        // The exponent has at least two digits: 1e15 is written "1e+15", and an exponent of 5 as
        // "05".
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
            // A character beyond ASCII takes at least two bytes, so an advance of one byte marks a
            // byte that belongs to no character.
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
                    // The two hex digits are the byte's halves: 0x1F gives "1" and "f".
                    out.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
                } else {
                    out += static_cast<char>(byte);
                }
        }
    }
    out += '"';
}

/// Whether every byte belongs to a character. Checked on the whole text at once, which is nearly all ASCII.
bool isUtf8(std::string_view text) {
    // The top bit of each of eight bytes. A word with none of them set is all ASCII and is skipped
    // in one step.
    constexpr uint64_t kHighBits = 0x8080808080808080;
    for (std::size_t offset = 0; offset < text.size();) {
        for (uint64_t word = 0; offset + sizeof word <= text.size(); offset += sizeof word) {
            // Copied rather than read through a cast pointer, because the text need not be aligned
            // for a 64-bit read.
            std::memcpy(&word, text.data() + offset, sizeof word);
            if (word & kHighBits) break;
        }
        if (offset == text.size()) break;
        // Reached at a word with a non-ASCII byte and for the last bytes that fill no word. One
        // character is checked, then the word steps resume. A genuine U+FFFD takes three bytes, so
        // its length tells it from a bad byte.
        const std::size_t first = offset;
        // A byte of no character reads as U+FFFD and moves on by one.
        if (utf8::next(text, offset) == utf8::kReplacement && offset - first == 1 &&
            static_cast<unsigned char>(text[first]) >= 0x80) {
            return false;
        }
    }
    return true;
}

/// Whether a text decoded from the JSON holds a surrogate, which only an escape can put there.
bool holdsSurrogate(std::string_view text) {
    // Surrogates, U+D800 to U+DFFF, encode as 0xED followed by a byte from 0xA0 up. Valid
    // characters from U+D000 to U+D7FF also start with 0xED, but their second byte is lower.
    for (std::size_t at = text.find('\xED'); at != std::string_view::npos; at = text.find('\xED', at + 1)) {
        if (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0xA0) return true;
    }
    return false;
}

// The whole text must be the number: "12" is read, while "12px", " 12" and an empty text give
// nothing. So do values out of range, and "inf" or "nan" for a double.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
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

// The parameter is already a separate node, so assigning a node to itself or to one of its own
// elements works. The old data leaves in the parameter and is released when that is destroyed.
JSONNode& JSONNode::operator=(JSONNode other) noexcept {
    type_ = other.type_;
    shortLength_ = other.shortLength_;
    scalar_ = other.scalar_;
    data_.swap(other.data_);
    return *this;
}

JSONNode::JSONNode(Type type, int64_t integer) : type_(type), scalar_{.integer = integer} {}
JSONNode::JSONNode(std::nullptr_t) : JSONNode(Type::Null, 0) {}
JSONNode::JSONNode(const char* value) : JSONNode(std::string_view(value)) {}
JSONNode::JSONNode(const std::string& value) : JSONNode(std::string_view(value)) {}

// JSON has no way to write infinity or NaN, so these become null.
JSONNode::JSONNode(double value) : JSONNode(std::isfinite(value) ? Type::Real : Type::Null, 0) {
    if (std::isfinite(value)) scalar_.real = value;
}

JSONNode::JSONNode(std::string_view value) : JSONNode(Type::String, 0) {
    // A short text leaves data_ null, which is how text() tells the two forms apart.
    if (value.size() <= kShortText) {
        shortLength_ = static_cast<uint8_t>(value.size());
        std::ranges::copy(value, scalar_.text);
    } else {
        data_ = std::make_shared<Data>();
        data_->text = value;
    }
}

// The view lasts no longer than the node and its present value, since a short text lies inside the
// node itself. Other types give an empty view.
std::string_view JSONNode::text() const {
    if (type_ != Type::String) return {};
    return data_ ? std::string_view(data_->text) : std::string_view(scalar_.text, shortLength_);
}

// Goes through set, so a key given twice keeps its first place with the later value, and a value
// that is not present adds no key.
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

/// Builds our nodes straight from the reader's events, in one pass over the text. The values and keys of the
/// containers still open wait on two stacks, and each container takes its own at its end, in one allocation.
class JSONNode::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add(JSONNode(nullptr)); }
    // Stored as the integer 0 or 1, which lets asInt64 and asDouble read it like a number.
    bool Bool(bool value) { return add(JSONNode(Type::Bool, value)); }
    bool Int(int value) { return add(JSONNode(Type::Integer, value)); }
    bool Uint(unsigned value) { return add(JSONNode(Type::Integer, value)); }
    bool Int64(int64_t value) { return add(JSONNode(Type::Integer, value)); }
    bool Uint64(uint64_t value) {
        // A value beyond the signed range stops at its end: 18446744073709551615 becomes
        // 9223372036854775807.
        return add(JSONNode(Type::Integer, static_cast<int64_t>(std::min<uint64_t>(value, kLargestInteger))));
    }
    bool Double(double value) { return add(JSONNode(value)); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view value(text, length);
        // False makes the reader stop with an error, and parse then returns nothing.
        return !(escapesSurrogates && holdsSurrogate(value)) && add(JSONNode(value));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view key(text, length);
        if (escapesSurrogates && holdsSurrogate(key)) return false;
        keys_.push_back(key);
        return true;
    }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }
    bool EndObject(rapidjson::SizeType) { return close(Type::Object); }
    bool EndArray(rapidjson::SizeType) { return close(Type::Array); }

    // Needs a successful parse, after which the one value left on the stack is the whole document.
    JSONNode root() { return std::move(values_.front()); }

    /// Whether the text has escapes of surrogates, which decode to bytes of no character unless paired.
    bool escapesSurrogates = true;

private:
    static constexpr uint64_t kLargestInteger = std::numeric_limits<int64_t>::max();

    // Heights of the two stacks when the container began. What lies above them at its end is its
    // own content.
    struct Open {
        std::size_t firstValue;
        std::size_t firstKey;
    };

    /// A key given twice keeps its first place and its last value.
    static void keepLastOfEachKey(Data::Keys& keys, std::vector<JSONNode>& values) {
        constexpr std::size_t kMostScanned = 16;
        const std::size_t count = keys.size();
        if (count < 2) return;
        // For each key, the index of the first key equal to it, which is its own index if none
        // came earlier.
        std::vector<std::size_t> firstOf(count);
        bool repeated = false;
        if (count <= kMostScanned) {
            // Keys are told apart by their length and ends first, which nearly always settles it.
            std::array<uint32_t, kMostScanned> marks{};
            for (std::size_t i = 0; i < count; ++i) {
                const std::string& key = keys[i];
                // "id" gives 0x26964: length 2, then 0x69 and 0x64. Equal marks do not prove equal
                // keys, so the texts are still compared.
                marks[i] = key.empty() ? 0
                                       : static_cast<uint32_t>(key.size()) << 16 |
                                             static_cast<unsigned char>(key.front()) << 8 |
                                             static_cast<unsigned char>(key.back());
                firstOf[i] = i;
                for (std::size_t j = 0; j < i; ++j) {
                    if (marks[j] == marks[i] && keys[j] == key) {
                        firstOf[i] = j;
                        repeated = true;
                        break;
                    }
                }
            }
        } else {
            // Its views point into the keys, so the map must be gone before keys are moved below.
            // The end of this block sees to that.
            std::unordered_map<std::string_view, std::size_t> seen;
            seen.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                // An entry already there is left alone and returned, which yields the first index.
                firstOf[i] = seen.try_emplace(keys[i], i).first->second;
                repeated = repeated || firstOf[i] != i;
            }
        }
        if (!repeated) return;
        // Where each kept key ends up. Keys a, b, a with values 1, 2, 3 end as a with 3 and b with
        // 2: the third value overwrites place 0, and the lists shrink to two.
        std::vector<std::size_t> placeOf(count);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (firstOf[i] != i) {
                values[placeOf[firstOf[i]]] = std::move(values[i]);
                continue;
            }
            placeOf[i] = kept;
            // Before the first repeat each key is in its place already, and moving an element onto
            // itself could lose it.
            if (kept != i) {
                keys[kept] = std::move(keys[i]);
                values[kept] = std::move(values[i]);
            }
            ++kept;
        }
        keys.resize(kept);
        values.resize(kept);
    }

    bool add(JSONNode value) {
        values_.push_back(std::move(value));
        return true;
    }
    bool open() {
        if (open_.size() >= kMaxDepth) return false;
        open_.push_back({values_.size(), keys_.size()});
        return true;
    }
    // Takes everything above the container's marks off the stacks and puts the finished container
    // back as a single value, which then belongs to the container around it or is the root.
    bool close(Type type) {
        const Open begun = open_.back();
        open_.pop_back();
        JSONNode node(type, 0);
        node.data_ = std::make_shared<Data>();
        Data& own = *node.data_;
        const auto firstValue = values_.begin() + static_cast<std::ptrdiff_t>(begun.firstValue);
        own.values.assign(std::make_move_iterator(firstValue), std::make_move_iterator(values_.end()));
        values_.erase(firstValue, values_.end());
        if (type == Type::Object) {
            const auto firstKey = keys_.begin() + static_cast<std::ptrdiff_t>(begun.firstKey);
            // Runs once the values are in place, because repeated keys make it shorten that list
            // too, and before the keys leave their stack, because it reads them there.
            own.keys = sharedKeys({firstKey, keys_.end()}, own.values);
            keys_.erase(firstKey, keys_.end());
        }
        return add(std::move(node));
    }

    /// The keys of an object as a list that objects before it have, or else as a new one.
    std::shared_ptr<Data::Keys> sharedKeys(std::span<const std::string_view> keys, std::vector<JSONNode>& values) {
        if (keys.empty()) return nullptr;
        for (std::size_t tried = 0; tried < recentKeys_.size(); ++tried) {
            // Starts with the slot matched or filled last and goes backwards round the ring: from
            // 2 the order is 2, 1, 0, 7, 6 and so on. In a list of similar objects the first try
            // usually fits.
            const std::size_t slot = (lastKeys_ + recentKeys_.size() - tried) % recentKeys_.size();
            const std::shared_ptr<Data::Keys>& recent = recentKeys_[slot];
            // The order counts: the same keys in another order get their own list, since values
            // are found by position.
            if (recent && std::ranges::equal(*recent, keys)) {
                lastKeys_ = slot;
                return recent;
            }
        }
        auto made = std::make_shared<Data::Keys>(keys.begin(), keys.end());
        keepLastOfEachKey(*made, values);
        // Only a list without repeats stands for others, which must then have none either.
        if (made->size() == keys.size()) recentKeys_[lastKeys_ = (lastKeys_ + 1) % recentKeys_.size()] = made;
        return made;
    }

    std::vector<JSONNode> values_;
    /// In the text's own bytes, where the reader decodes them.
    std::vector<std::string_view> keys_;
    std::vector<Open> open_;
    // A new list takes the slot after lastKeys_, replacing what was there. Objects that use the
    // replaced list keep it alive.
    std::array<std::shared_ptr<Data::Keys>, 8> recentKeys_;
    std::size_t lastKeys_ = 0;
};

std::optional<JSONNode> JSONNode::parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Past the end, room for the reader's sixteen-byte steps, all NULs, which end its reading.
    constexpr std::size_t kPadding = 16;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Checked up front, because the flags below do not ask the reader to validate the encoding.
    if (!isUtf8(text)) return std::nullopt;
    // Read in place: the reader decodes each text into the copy's own bytes.
    std::string copy;
    // Reserved in full, so that the text and its padding need one allocation.
    copy.reserve(text.size() + kPadding);
    copy.append(text).append(kPadding, '\0');
    // Full precision gives the nearest double for each real, so a number written by writeReal
    // reads back unchanged.
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseFullPrecisionFlag;
    rapidjson::InsituStringStream stream(copy.data());
    Builder builder;
    // A quick look at the raw text saves searching every decoded one. It may also hit an ordinary
    // character such as U+D7A3, which holdsSurrogate then lets pass.
    builder.escapesSurrogates =
        text.find("\\ud") != std::string_view::npos || text.find("\\uD") != std::string_view::npos;
    rapidjson::Reader reader;
    // Fails on an empty text, on a syntax error, and when a Builder event returned false, as for
    // nesting that is too deep.
    if (reader.Parse<kFlags>(stream, builder).IsError()) return std::nullopt;
    // The reader takes a NUL byte for the end of the text, so whatever follows the value is checked here.
    if (text.find_first_not_of(" \t\n\r", stream.Tell()) != std::string_view::npos) return std::nullopt;
    return builder.root();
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
                // The exchange yields true just once, so a comma precedes every element but the
                // first.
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
        // Takes Null and any other type without a case above.
        default: out += "null";
    }
}

}  // namespace

std::string JSONNode::write() const {
    std::string out;
    writeNode(out, *this);
    return out;
}

// A node without a block reads from one shared empty one, so size, iteration and lookup work on
// scalars and new containers without a check.
const JSONNode::Data& JSONNode::data() const {
    static const Data none;
    return data_ ? *data_ : none;
}

// Every change to a container's contents passes through here first. A node of another type loses
// its value and becomes an empty container of the requested type, so pushing onto a text turns it
// into an array.
JSONNode::Data& JSONNode::edit(Type type) {
    if (type_ != type || !data_) {
        *this = JSONNode(type, 0);
        data_ = std::make_shared<Data>();
    } else if (data_.use_count() > 1) {
        // Leaves the other holders their contents. The children are copied as nodes and go on
        // sharing their own data until they are edited in turn.
        data_ = std::make_shared<Data>(*data_);
    }
    return *data_;
}

JSONNode::Type JSONNode::type() const {
    return type_;
}

int JSONNode::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped instead of wrapped: 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

int64_t JSONNode::asInt64(int64_t fallback) const {
    // Slightly below 2^63, because converting a double outside the range of int64_t is undefined.
    constexpr double kLargestSafe = 9.2e18;
    if (type() == Type::Integer || isBool()) return scalar_.integer;
    if (isString()) {
        // Tried before the detour over double, which is exact only up to 2^53: "9007199254740993"
        // would lose its last digit there.
        if (const auto whole = parseNumber<int64_t>(text())) return *whole;
    }
    // NaN stands for "no number", since neither a stored real nor a parsed text can be NaN.
    // Otherwise the fraction is cut off, so "12.7" gives 12.
    const double real = asDouble(std::nan(""));
    return std::isnan(real) ? fallback : static_cast<int64_t>(std::clamp(real, -kLargestSafe, kLargestSafe));
}

float JSONNode::asFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // A double beyond the range of float must not be cast, so 1e300 gives the largest float.
    return static_cast<float>(std::clamp(asDouble(fallback), -kLargest, kLargest));
}

double JSONNode::asDouble(double fallback) const {
    switch (type()) {
        case Type::Bool:
        case Type::Integer: return static_cast<double>(scalar_.integer);
        case Type::Real: return scalar_.real;
        case Type::String: return parseNumber<double>(text()).value_or(fallback);
        default: return fallback;
    }
}

bool JSONNode::asBool(bool fallback) const {
    if (isBool() || isNumber()) return asDouble() != 0;
    // Among texts, exactly "true" and "false" count. "Y" gives the fallback here and is left to
    // isYes.
    if (text() == "true") return true;
    return text() == "false" ? false : fallback;
}

std::string JSONNode::asString(std::string_view fallback) const {
    if (isString()) return std::string(text());
    // Scalars come out in their JSON form, so null gives "null" and a real 2 gives "2.0". Arrays
    // and objects give the fallback.
    return isNull() || isBool() || isNumber() ? write() : std::string(fallback);
}

// Differs from asString for null alone, which gives the fallback here.
std::string JSONNode::asText(std::string_view fallback) const {
    return isNull() ? std::string(fallback) : asString(fallback);
}

bool JSONNode::isYes() const {
    return text() == "Y";
}

bool JSONNode::has(std::string_view key) const {
    // Asks about the key, not its value: a parsed key that holds null counts.
    return data().indexOf(key) < data().keyList().size();
}

// Gives a copy that shares its data, so editing the result leaves this node as it was; a change
// has to go back in through set. A missing key's index equals size(), for which at gives a default
// node.
JSONNode JSONNode::operator[](std::string_view key) const {
    return isObject() ? at(data().indexOf(key)) : JSONNode();
}

JSONNode JSONNode::at(std::size_t index) const {
    return index < size() ? data().values[index] : JSONNode();
}

std::size_t JSONNode::size() const {
    return data().values.size();
}

// These pointers lead into the data block, so they must not be kept across a change to the node.
const JSONNode* JSONNode::begin() const {
    return data().values.data();
}

const JSONNode* JSONNode::end() const {
    return begin() + size();
}

// Builds a list of copies, which stays valid while the node itself is changed.
std::vector<JSONNode::Member> JSONNode::members() const {
    std::vector<Member> members;
    const Data::Keys& keys = data().keyList();
    members.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) members.emplace_back(keys[i], data().values[i]);
    return members;
}

// A new key goes to the end and a known one keeps its place. A value that is not present removes
// the key, or does nothing if there is none.
JSONNode& JSONNode::set(std::string_view key, JSONNode value) {
    Data& own = edit(Type::Object);
    const std::size_t index = own.indexOf(key);
    if (index == own.keyList().size()) {
        if (!value.isPresent()) return *this;
        own.ownKeys().emplace_back(key);
        own.values.push_back(std::move(value));
    } else if (value.isPresent()) {
        own.values[index] = std::move(value);
    } else {
        // Key and value go together, or every later value would slip to the wrong key.
        Data::Keys& keys = own.ownKeys();
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
        own.values.erase(own.values.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return *this;
}

JSONNode& JSONNode::merge(const JSONNode& other) {
    // Works on copies, so other may be this very node. Nested objects are replaced whole, not
    // merged.
    for (const auto& [key, value] : other.members()) set(key, value);
    return *this;
}

JSONNode& JSONNode::push(JSONNode element) {
    Data& own = edit(Type::Array);
    // An element that is not present is left out, but the node has become an array by then.
    if (element.isPresent()) own.values.push_back(std::move(element));
    return *this;
}

bool JSONNode::operator==(const JSONNode& other) const {
    // Types must match, so the integer 1 and the real 1.0 are unequal.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Bool:
        case Type::Integer: return scalar_.integer == other.scalar_.integer;
        case Type::Real: return scalar_.real == other.scalar_.real;
        case Type::String: return text() == other.text();
        case Type::Array:
        // Key order matters: objects with the same members in a different order are unequal.
        case Type::Object: return data().keyList() == other.data().keyList() && data().values == other.data().values;
        default: return true;
    }
}

// Keeps one entry for each element, so positions match: an element that cannot be read as a number
// gives asInt's default fallback. A scalar gives an empty list.
std::vector<int> intsOf(const JSONNode& elements) {
    std::vector<int> ints;
    for (const JSONNode& element : elements) ints.push_back(element.asInt());
    return ints;
}

std::vector<std::string> stringsOf(const JSONNode& elements) {
    std::vector<std::string> strings;
    // Uses asText, so null gives the default fallback and not the word "null".
    for (const JSONNode& element : elements) strings.push_back(element.asText());
    return strings;
}

}  // namespace pennant
