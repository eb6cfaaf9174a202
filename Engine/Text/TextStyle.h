#pragma once

#include <string>

namespace Engine {

enum class Alignment { Left, Center, Right };

/// How much of a line's spare width lies to its left.
constexpr float shareOf(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

struct TextStyle {
    /// A font file's bare name, or empty for the default font.
    std::string fontName;
    float fontSize = 24;
    Alignment alignment = Alignment::Center;
    /// Lines longer than this are broken; 0 for never.
    float wrapWidth = 0;
};

} // namespace Engine
