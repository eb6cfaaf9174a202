/*
 * Works out where rectangles land under a map, how maps chain and reverse, and how colours
 * multiply, blend and are read from text. Each function builds a new value. Chaining and inverting
 * both apply a map whose origin is still zero, so that directions pick up no shift.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {

Rect Transform::operator()(const Rect& rect) const
{
    // A mirrored or turned axis reaches backwards, which moves the corner: width 4 under an x axis
    // of (-1, 0) gives across.x = -4, so the corner lies 4 further left and the width stays 4.
    const Point corner = (*this)(rect.origin()), across = xAxis * rect.width, up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const
{
    const Transform linear{xAxis, yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float factor = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    Transform result{Point{yAxis.y, -xAxis.y} * factor, Point{-yAxis.x, xAxis.x} * factor, {}};
    // For a scale of 2 with origin (6, 0), the halved origin is 3, negated to -3, so 6 maps back
    // to 0.
    result.origin = result(origin) * -1;
    return result;
}

Color Color::operator*(Color other) const
{
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(r, other.r), product(g, other.g), product(b, other.b), product(a, other.a)};
}

Color mix(Color from, Color to, float share)
{
    // Rounding towards `from` keeps the end value for the end: views read 0 and 255 as "finished".
    const auto channel = [share](int x, int y) {
        return static_cast<std::uint8_t>(x + static_cast<int>((y - x) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color parseColor(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text.find_last_not_of("0123456789abcdefABCDEF") != 0
        || text[0] != '#')
        throw std::invalid_argument("\"" + text + "\" is no colour");
    // The added "ff" serves as alpha for "#rrggbb"; after "#rrggbbaa" it lies beyond the digits
    // that are read.
    const auto channel = [digits = text + "ff"](int index) {
        return static_cast<std::uint8_t>(std::stoi(digits.substr(1 + 2 * index, 2), nullptr, 16));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace Engine
