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
