#pragma once

#include "Classes/Common/Singleton.h"

/// Turns times into text and back. Dates are local; formats are those of `strftime`.
class TimeManager final : public Singleton<TimeManager> {
public:
    struct formatList {
        static constexpr auto DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr auto DATETIME = "%H:%M";
        static constexpr auto DATETIMECELL = "%m/%d(%w)";
        static constexpr auto TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };

    static constexpr long RELEASE_DATE = 1540173600;

    bool init() override;

    /// A length of time, as in "1:06:40".
    std::string toTime(long seconds) const;
    /// Empty when the date would take more than 254 bytes.
    std::string toString(long unixTime, const std::string& format = formatList::DEFALUT) const;
    /// 0 when the text does not match the format.
    // Kept for callers: nothing calls it here.
    long toUnixTime(const std::string& date, const std::string& format) const;

    int getCurrentTimeForInteger() const { return static_cast<int>(now()); }
    std::string getCurrentTime(const std::string& format) const { return toString(now(), format); }
    /// Seconds from then to now.
    long diffCurrentTime(long unixTime) const { return now() - unixTime; } // Kept for callers: nothing calls it here.

private:
    static long now();
};
