#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace pennant {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A point or an offset in design points; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

/// The value that lies the fraction `t` of the way from `from` to `to`; exact at both ends.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// The common area; empty when there is none.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (other.isEmpty()) return *this;
        if (isEmpty()) return other;
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }
    bool operator==(const Rect&) const = default;
};

/// So far out that whatever lies in it may show.
constexpr Rect kEverywhere{-1e7f, -1e7f, 2e7f, 2e7f};

/// An affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one after it.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that flattens the plane (scale 0) has none: its stand-in sends every point far outside any node.
    Affine inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// A colour with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Rgba of(Color color, std::uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }
    bool operator==(const Rgba&) const = default;
};

/// Rounds to a colour or opacity channel, clamped to 0..255.
std::uint8_t toChannel(float value);
Color mix(Color from, Color to, float t);

}  // namespace pennant
