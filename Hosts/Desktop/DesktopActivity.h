#pragma once

#include "Classes/Platform/Activity.h"

/// Stands in for the phone's activity: it opens web links in the browser and only logs everything else.
class DesktopActivity final : public Activity {
public:
    bool call(const std::string& method, const std::string& signature, const std::vector<Argument>& arguments) override;

    /// Whether the link is http or https, and leads somewhere other than the reserved ".example" domain.
    static bool shouldOpen(const std::string& url);
};
