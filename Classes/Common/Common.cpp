/*
 * Cuts, joins and converts texts and does small sums on numbers and rectangles, with no state of
 * its own. Replacing is cutting at each match and joining the pieces with the new text.
 */
#include "Classes/Common/Common.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Zelk::Common {

std::vector<std::string> splitString(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    // An empty delimiter is found at 0 and would remove nothing, so without the second test the
    // loop would never end.
    for (auto end = text.find(delimiter); end != text.npos && !delimiter.empty(); end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& items, std::string_view separator)
{
    std::string text;
    for (const auto& item : items) {
        // Comparing addresses, not texts, means that a later item equal to the first still gets
        // its separator.
        if (&item != &items.front())
            text += separator;
        text += item;
    }
    return text;
}

std::string replaceString(std::string_view text, std::string_view from, std::string_view to)
{
    return joinStrings(splitString(text, from), to);
}

bool isEmptyString(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r") == text.npos;
}

std::string to_string(const std::vector<char>* characters)
{
    // The pointer is followed unchecked, so it must not be null.
    return {characters->begin(), characters->end()};
}

int stoi(const std::string& text)
{
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

int round(int value)
{
    // `floor` also rounds down below zero: 15 gives 2.0 and 20, 14 gives 1.9 and 10, and -18 gives
    // -1.3 and -20.
    return static_cast<int>(std::floor(static_cast<float>(value + 5) / 10.0)) * 10;
}

Engine::Rect rectAdd(Engine::Rect rect, Engine::Point offset)
{
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

} // namespace Zelk::Common
