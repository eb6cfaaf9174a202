#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace Engine {

/// A point or a vector, in design points; y grows upwards.
struct Point {
    float x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0, height = 0;

    bool operator==(const Size&) const = default;
    Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    Point origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Point center() const { return origin() + size().center(); }
    /// The edges count as inside.
    bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

constexpr float toRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// An affine map: where the two axes and the origin land.
struct Transform {
    Point xAxis{1, 0}, yAxis{0, 1}, origin;

    Point operator()(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// A map that scales to nothing has no inverse; its result then holds no numbers, and no rectangle contains it.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color&) const = default;
    Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// One colour seen through another, channel by channel.
    Color operator*(Color other) const;
};

Color mix(Color from, Color to, float share);
/// Reads "#rrggbb" or "#rrggbbaa"; throws `std::invalid_argument` for anything else.
Color parseColor(const std::string& text);

namespace Colors {
constexpr Color WHITE{255, 255, 255, 255};
constexpr Color BLACK{0, 0, 0, 255};
constexpr Color CLEAR{0, 0, 0, 0};
} // namespace Colors

} // namespace Engine
