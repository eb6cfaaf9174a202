/*
 * Converts between Unix seconds and text, taking the present from the director's host clock.
 */
#include "Classes/Manager/TimeManager.h"

#include <cstdio>
#include <ctime>

bool TimeManager::init()
{
    Engine::log("現在 %ld", now());
    Engine::log("\nリリース日 %s\n", toString(RELEASE_DATE).c_str());
    return true;
}

long TimeManager::now()
{
    return std::chrono::system_clock::to_time_t(Director::get().host().now());
}

std::string TimeManager::toTime(long seconds) const
{
    char text[32];
    // 4000 gives 4000 / 3600 = 1, 400 / 60 = 6 and 4000 % 60 = 40. Hours don't roll over into
    // days: 90000 gives "25:00:00".
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

std::string TimeManager::toString(long unixTime, const std::string& format) const
{
    std::tm date{};
    if (!localtime_r(&unixTime, &date))
        return {};
    char text[255];
    // `strftime` returns the length written, or 0 when the text doesn't fit, which makes the
    // string empty.
    return {text, std::strftime(text, sizeof text, format.c_str(), &date)};
}

long TimeManager::toUnixTime(const std::string& date, const std::string& format) const
{
    std::tm parts{};
    // Left at 0, a date in summer time would come out an hour late.
    parts.tm_isdst = -1;
    if (strptime(date.c_str(), format.c_str(), &parts))
        return std::mktime(&parts);
    std::puts("文字列からUnixTimeへの変換に失敗しました");
    return 0;
}
