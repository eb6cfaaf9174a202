#pragma once

#include "Engine/Core/Geometry.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers on numbers and on texts, which they treat as plain bytes.
namespace Zelk::Common {

/// Keeps the empty pieces, so there is always one more piece than delimiters. An empty delimiter cuts nowhere.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiter);
std::string joinStrings(const std::vector<std::string>& items, std::string_view separator);
/// What was just inserted is never searched again.
std::string replaceString(std::string_view text, std::string_view from, std::string_view to);
/// Whether the text holds nothing but white space.
bool isEmptyString(std::string_view text);

/// A number or an id, as a stream writes it.
template <class Number>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> std::string to_string(Number value)
{
    std::ostringstream text;
    if constexpr (std::is_enum_v<Number>)
        text << static_cast<long>(value);
    else
        text << value;
    return text.str();
}
std::string to_string(const std::vector<char>* characters);
/// The integer that the text starts with, or 0.
int stoi(const std::string& text);

/// The nearest multiple of ten; a five goes up.
int round(int value);
Engine::Rect rectAdd(Engine::Rect rect, Engine::Point offset);

} // namespace Zelk::Common
