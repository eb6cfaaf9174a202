/*
 * Looks up the story's row during `setup` and lays its text over the picture `STORY_DELAY` seconds
 * later.
 */
#include "Classes/Objects/Opening.h"

#include "Classes/Common/SentenceLayer.h"
#include "Classes/Records/Sentence.h"

void Opening::setup()
{
    after(STORY_DELAY, [this, story = Sentence::createWithSentenceId(STORY)] {
        addChild(SentenceLayer::createWithText(story->getText(), story->getFileName(), PAGE_BREAK));
    });
}
