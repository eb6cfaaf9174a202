#pragma once

#include "Classes/Common/EngineTypes.h"

/// One text in each of the game's languages.
struct Localized {
    std::string ja, en, ko;

    const std::string& inDeviceLanguage() const
    {
        const auto language = deviceLanguage();
        return language == Language::Japanese ? ja : language == Language::Korean ? ko : en;
    }
};

/// The Japanese text on a Japanese device, the English one on any other: the gadgets' texts come in such pairs.
inline const char* japaneseOrEnglish(const char* japanese, const char* english)
{
    return deviceLanguage() == Language::Japanese ? japanese : english;
}
