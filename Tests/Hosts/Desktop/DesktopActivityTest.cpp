/*
 * Checks DesktopActivity::shouldOpen from two sides: a table of literal links with the answer
 * expected for each, and the links set in BuildSettings, all of which must be refused.
 */
#include "Hosts/Desktop/DesktopActivity.h"
#include "Classes/Platform/BuildSettings.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(DesktopActivity, OpensOnlyWebLinksOutsideTheReservedDomain)
{
    // The last label of the host decides, whatever its case and even with a trailing dot:
    // STORE.EXAMPLE. is refused, while my-example.org opens. Shell characters in the path do not
    // refuse a link by themselves, as a;b&c$(d) opens; a space does.
    const std::pair<const char*, bool> links[] = {
        {"https://www.debian.org/", true},
        {"http://debian.org", true},
        {"HTTPS://Debian.org/x?y#z", true},
        {"https://debian.org:8080/", true},
        {"https://store.example/lumbervale", false},
        {"https://STORE.EXAMPLE./x", false},
        {"https://example", false},
        {"https://example.org.example/", false},
        {"https://debian.org.example", false},
        {"https://my-example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@debian.org", false},
        {"https://", false},
        {"https://debian.org/ rm -rf", false},
        {"https://debian.org/;touch /tmp/x", false},
        {"https://debian.org/a;b&c$(d)", true},
        {"", false},
    };
    for (const auto& [link, opens] : links)
        EXPECT_EQ(DesktopActivity::shouldOpen(link), opens) << link;
}

TEST(DesktopActivity, OpensNoneOfTheLinksThatTheBuildStartsWith)
{
    using Url = BuildSettings::Url;
    std::set<std::string> links{Url::VESKO, Url::PLOV, Url::ABOUT_AS, Url::TWITTER, Url::CHAT};
    for (const auto& game : Url::RANKED_GAMES)
        links.insert(game.url);
    // The set drops duplicates, so two equal links would leave it smaller than this sum.
    EXPECT_EQ(links.size(), 5 + Url::RANKED_GAMES.size()) << "each link leads somewhere of its own";
    for (const auto& link : links) {
        EXPECT_TRUE(link.starts_with("https://")) << link;
        EXPECT_FALSE(DesktopActivity::shouldOpen(link)) << link;
    }
}

} // namespace
