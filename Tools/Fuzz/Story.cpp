// The story's text comes from a table that a player may change: marks cut short or never closed, unknown sizes and
// colours, empty pages and sentences, characters cut in two, any bytes at all. The story window types it, turns its
// pages and ends without fault.

#include "Classes/Common/SentenceLayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/Opening.h"
#include "Tools/Fuzz/Folder.h"
#include "Tools/Stage/Stage.h"

#include <algorithm>

/// The text of the pages; after a zero byte, if there is one, the names of their pictures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto end = input.find('\0');
    const std::string text = input.substr(0, end);
    const std::string pictures = end == std::string::npos ? "" : input.substr(end + 1);

    static Stage stage({.data = fuzzFolder()});
    stage.restart();
    const auto window = SentenceLayer::createWithText(text, pictures, Opening::PAGE_BREAK);
    currentSceneLayer()->addChild(window);
    // Enough taps to finish and turn every page, and to begin the story's ending, which is the same for every text.
    const auto pages = static_cast<int>(std::ranges::count(text, *Opening::PAGE_BREAK)) + 1;
    for (int tap = 0; tap < std::min(2 * pages + 2, 16); ++tap) {
        stage.wait(0.3);
        stage.tap(Point{320, 100});
    }
    stage.wait(2);
    return 0;
}
