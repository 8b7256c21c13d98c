/*
 * Turns a LayoutFile into bytes and back through one description, Format, which walks the fields
 * in a fixed order and passes them to a coder. With an Encoder the walk writes the values; with a
 * Decoder it overwrites them, so both directions stay in step. The Decoder checks limits as it
 * reads and throws Damaged at the first breach, which decode turns into an empty result. Nodes
 * come before timelines, because tracks are checked against the number of nodes counted so far.
 */
#include "stage/layout/LayoutFile.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace pennant {
namespace {

constexpr std::string_view kSignature = "PNLY\x01";
// The root is at depth 1 and a Decoder refuses depth 65, which bounds the recursion over nested
// nodes.
constexpr int kMaxDepth = 64;
constexpr float kMaxMagnitude = 1e7f;
/// Bounds what a small file can make of its string table by naming one long string many times.
constexpr std::size_t kMaxTextBytes = 16 << 20;

class Encoder {
public:
    void number(std::uint32_t value) { append(body_, value); }
    void string(const std::string& text) {
        // The number is the size of the table before the insertion, so the strings a, b, a become
        // 0, 1, 0 and the table holds a and b once each, in that order.
        const auto [entry, isNew] = numbers_.try_emplace(text, numbers_.size());
        if (isNew) {
            append(strings_, text.size());
            strings_ += text;
        }
        number(entry->second);
    }
    void count(const auto& list) { number(list.size()); }
    // The limits apply on reading only, so encode also writes values that decode would refuse.
    void require(bool) {}

    std::string finish() const {
        std::string bytes(kSignature);
        append(bytes, numbers_.size());
        return bytes + strings_ + body_;
    }

private:
    static void append(std::string& bytes, std::uint32_t value) {
        // Seven bits go out at a time, lowest first, and the top bit says that more follow: 300
        // becomes 0xAC 0x02.
        for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
        bytes += static_cast<char>(value);
    }

    std::unordered_map<std::string, std::uint32_t> numbers_;
    std::string strings_;
    std::string body_;
};

struct Damaged {};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest_(bytes) {
        require(take(kSignature.size()) == kSignature);
        count(strings_);
        // The table holds views into the input, which must therefore outlive the decoder; string()
        // copies the text out.
        for (std::string_view& text : strings_) text = take(next());
    }

    void number(std::uint32_t& value) { value = next(); }
    void string(std::string& text) {
        const std::uint32_t index = next();
        require(index < strings_.size());
        text = strings_[index];
        require((textBytes_ += text.size()) <= kMaxTextBytes);
    }
    /// Every element of every list takes a byte at least, so all counts together cannot exceed the file's size.
    void count(auto& list) {
        const std::uint32_t size = next();
        require(size <= elementsLeft_);
        elementsLeft_ -= size;
        list.resize(size);
    }
    void require(bool holds) {
        if (!holds) throw Damaged();
    }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view take(std::size_t size) {
        require(size <= rest_.size());
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }
    std::uint32_t next() {
        std::uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts run 0, 7, 14, 21 and 28, so a number takes five bytes at most, and a sixth
            // counts as damage.
            require(shift < 32);
            const auto byte = static_cast<std::uint8_t>(take(1)[0]);
            value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
    }

    std::string_view rest_;
    // Starts at the size of the whole input, as it is set before the constructor takes the
    // signature. It relies on rest_ being declared above it.
    std::size_t elementsLeft_ = rest_.size();
    std::size_t textBytes_ = 0;
    std::vector<std::string_view> strings_;
};

/// The one description of the format: it writes its arguments to an Encoder, and fills them from a Decoder.
template <class Coder>
class Format {
public:
    explicit Format(Coder& coder) : coder_(coder) {}

    void code(LayoutFile& file) { fields(file.root, file.timelines, file.autoplay); }

private:
    void fields(auto&... values) { (code(values), ...); }

    template <class Small>
    void upTo(Small& value, Small last) {
        // An Encoder leaves raw as it is and a Decoder replaces it. The check comes before the
        // cast back, so no value past the last one gets into an enum.
        auto raw = static_cast<std::uint32_t>(value);
        coder_.number(raw);
        coder_.require(raw <= static_cast<std::uint32_t>(last));
        value = static_cast<Small>(raw);
    }
    template <class Held>
    void holding(auto& variant) {
        // Picks the alternative that a Decoder is to fill; on writing, a value of the right type
        // stays untouched.
        if (!std::holds_alternative<Held>(variant)) variant = Held();
        code(std::get<Held>(variant));
    }

    void code(bool& value) { upTo(value, true); }
    void code(std::uint8_t& value) { upTo<std::uint8_t>(value, 255); }
    void code(std::string& text) { coder_.string(text); }
    /// The sign goes into the lowest bit, which keeps small negative numbers short.
    void code(int& value) {
        // 0, -1, 1, -2 become 0, 1, 2, 3.
        auto raw = static_cast<std::uint32_t>(value) << 1 ^ (value < 0 ? ~0u : 0u);
        coder_.number(raw);
        value = static_cast<int>(raw >> 1 ^ (raw & 1 ? ~0u : 0u));
    }
    /// Round numbers end in zero bytes; reversing the bytes keeps them short.
    void code(float& value) {
        // 1.0f is 0x3F800000, which reversed is 0x0000803F and takes three bytes instead of five.
        std::uint32_t raw = __builtin_bswap32(std::bit_cast<std::uint32_t>(value));
        coder_.number(raw);
        value = std::bit_cast<float>(__builtin_bswap32(raw));
        // Also refuses infinity, and NaN, for which the comparison is false.
        coder_.require(std::abs(value) <= kMaxMagnitude);
    }
    template <class Element>
    void code(std::vector<Element>& list) {
        coder_.count(list);
        for (Element& element : list) code(element);
    }

    void code(Vec2& point) { fields(point.x, point.y); }
    void code(Color& color) { fields(color.r, color.g, color.b); }
    void code(Measure& measure) { fields(measure.offset, measure.ofWidth, measure.ofHeight); }
    void code(MeasurePair& pair) { fields(pair.x, pair.y); }
    void code(Translations& texts) { fields(texts[0], texts[1], texts[2], texts[3]); }

    void code(Property& property) {
        code(property.name);
        // The kind has to come before the value, since it selects the type to read. After
        // decoding, kind and held type agree.
        upTo(property.kind, PropertyKind::Image);
        switch (property.kind) {
            case PropertyKind::Float: return holding<Measure>(property.value);
            case PropertyKind::Check: return holding<bool>(property.value);
            case PropertyKind::Integer:
            case PropertyKind::Choice:
            case PropertyKind::Byte: return holding<int>(property.value);
            case PropertyKind::String:
            case PropertyKind::Image: return holding<std::string>(property.value);
            case PropertyKind::Color: return holding<Color>(property.value);
            case PropertyKind::Point:
            case PropertyKind::Size: return holding<MeasurePair>(property.value);
            case PropertyKind::Text: return holding<Translations>(property.value);
        }
    }

    void code(LayoutNode& node) {
        coder_.require(++depth_ <= kMaxDepth);
        // Counted before the children are walked, which gives each node the number that tracks
        // use.
        ++nodeCount_;
        fields(node.className, node.member, node.properties, node.children);
        --depth_;
    }

    void keyValue(AnimatedProperty property, AnimatedValue& value) {
        switch (property) {
            case AnimatedProperty::Position:
            case AnimatedProperty::Scale:
            case AnimatedProperty::Skew: return holding<Vec2>(value);
            case AnimatedProperty::Rotation:
            case AnimatedProperty::Opacity: return holding<float>(value);
            case AnimatedProperty::Color: return holding<Color>(value);
            case AnimatedProperty::Visible: return holding<bool>(value);
            case AnimatedProperty::Image: return holding<std::string>(value);
        }
    }

    void code(LayoutTrack& track) {
        upTo(track.node, nodeCount_ - 1);
        upTo(track.property, AnimatedProperty::Image);
        coder_.count(track.keyframes);
        coder_.require(!track.keyframes.empty());
        // Times start at zero or later and may repeat but not fall: 0, 0.5, 0.5 passes and 0.5,
        // 0.2 is refused.
        float previous = 0;
        for (Keyframe& key : track.keyframes) {
            code(key.time);
            coder_.require(key.time >= std::exchange(previous, key.time));
            upTo(key.ease, Ease::BounceOut);
            keyValue(track.property, key.value);
        }
    }

    void code(LayoutCue& cue) {
        fields(cue.time, cue.name);
        coder_.require(cue.time >= 0);
    }

    void code(LayoutTimeline& timeline) {
        fields(timeline.name, timeline.next, timeline.duration, timeline.tracks, timeline.callbacks, timeline.sounds);
        coder_.require(timeline.duration >= 0);
    }

    Coder& coder_;
    int depth_ = 0;
    int nodeCount_ = 0;
};

}  // namespace

std::string LayoutFile::encode() const {
    Encoder encoder;
    // Format needs fields it can write to, so the walk runs over a copy.
    LayoutFile copy = *this;
    Format(encoder).code(copy);
    return encoder.finish();
}

std::optional<LayoutFile> LayoutFile::decode(std::string_view bytes) {
    try {
        Decoder decoder(bytes);
        LayoutFile file;
        Format(decoder).code(file);
        // Bytes left over after the last field count as damage.
        decoder.require(decoder.atEnd());
        return file;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

}  // namespace pennant
