/*
 * Builds the views that lie on the game scene's stack, moves between their pages and turns widgets
 * into pick-up spots. `initStandardView` sets the order of creation: the layout and its first page
 * come first, so that `setup` and `loadLayer` can already reach their parts. `_pages` and
 * `_pageIndex` are shared: `addPage` fills the list, `switchThePoint` moves the index, and `open`
 * zooms the page at it. Pick-ups go through `takeAway`, which acts on the tables only after the
 * spot has faded.
 */
#include "Classes/Objects/ObjectLayer.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/InputBlocks.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Objects/HomeLayer.h"
#include "Classes/Scenes/BonusListLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ItemListLayer.h"

using namespace Actions;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float PICK_UP_SECONDS = 0.2f;

void showFullBarDialog()
{
    namespace Message = MessageConstants::FrameLayer;
    FrameLayer::showInDeviceLanguage(
        FrameLayer::FrameType::Ok,
        {.ja = Message::ITEM_MAX, .en = Message::EN_ITEM_MAX, .ko = "아이템이 가득 찼습니다."},
        FrameLayer::fileName::WARNING);
}

void takeAway(Widget* spot, Callback then)
{
    // Switched off before the fade starts, so that a second tap on the fading spot cannot run
    // `then` twice.
    spot->setTouchEnabled(false);
    spot->runAction(sequence(fadeOut(PICK_UP_SECONDS), call(std::move(then))));
}

} // namespace

Ptr<ObjectLayer> ObjectLayer::create(Rect rect)
{
    auto view = make<ObjectLayer>();
    return view->init(rect) ? view : nullptr;
}

Ptr<ObjectLayer> ObjectLayer::createDummyObjectLayer(const std::string& file, const Widget* from)
{
    auto view = create(PLAY_AREA);
    const auto picture = make<ImageView>(file);
    picture->setTouchEnabled(true);
    picture->setAnchorPoint({0, 0});
    picture->setScale(1.25f);
    view->addChild(picture);
    view->addPage(picture.get());
    view->show();
    if (from)
        view->open(from->getPosition());
    return view;
}

bool ObjectLayer::init(Rect rect)
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    setMemoPadSliding(false);
    setPosition(rect.origin());
    setContentSize(rect.size());
    return true;
}

bool ObjectLayer::initWithLayout(const std::string& file)
{
    if (!init(PLAY_AREA))
        return false;
    const auto root = loadLayout(file);
    addChild(root);
    addPage(root->child<Widget>(Name::FRONT));
    return true;
}

bool ObjectLayer::initStandardView(const std::string& file)
{
    if (!initWithLayout(file))
        return false;
    // One-time bindings belong in `setup`; whatever depends on the tables belongs in `loadLayer`,
    // which runs again later and so must bear repeating.
    setup();
    loadLayer();
    show();
    return true;
}

void ObjectLayer::addPage(Widget* page)
{
    _pages.emplace_back(page);
    // Each call sets the first page again, so `part` keeps looking there after a second page is
    // added or slid in. Other pages are reached through `getPage`.
    setPage(_pages.front().get());
}

void ObjectLayer::close(const Callback& callback)
{
    setMemoPadSliding(false);
    _elapsed = -1000;
    // Comes last: the callback removes this view, so no member may be used after it.
    callback();
}

void ObjectLayer::leaveAfter(float seconds)
{
    after(seconds, [] {
        if (auto* game = GameScene::current())
            game->removeObjectLayer();
    });
}

void ObjectLayer::openOnce(ConditionType unlocked, ConditionType opened, float delay, Callback open)
{
    if (isComplete(unlocked) && !isComplete(opened)) {
        // Recorded before the delay, so that a `loadLayer` during the wait does not schedule the
        // opening a second time.
        complete(opened);
        after(delay, std::move(open));
    }
}

/// The reindeer comes back, and the nutcracker walks off, only while the player looks at another wall.
void ObjectLayer::noticeWhatHappenedElsewhere()
{
    const auto happens = [this](ConditionType event, ItemType cause, int wall) {
        if (!isComplete(event) && isUsed(cause) && _pageIndex != wall) {
            complete(event);
            loadLayer();
        }
    };
    happens(REINDEER_RETURNED, ITEM_GUN, HomeLayer::LEFT_WALL);
    happens(NUTCRACKER_GONE, ITEM_FOOT, HomeLayer::RIGHT_WALL);
}

void ObjectLayer::switchThePoint(Direction direction)
{
    const int count = static_cast<int>(_pages.size());
    if (count < 2)
        return;
    // Runs before `_pageIndex` moves, so the wall it tests is the one being left. A player who
    // slides towards the changed wall finds it already redrawn.
    noticeWhatHappenedElsewhere();
    blockInputAtLeast(SLIDE_SECONDS);

    const int step = direction == Direction::Previous ? -1 : 1;
    const auto leaving = _pages[_pageIndex];
    // Adding `count` keeps the remainder from going negative: with 4 pages, Previous from page 0
    // gives (0 - 1 + 4) % 4 = 3.
    _pageIndex = (_pageIndex + step + count) % count;
    const auto coming = _pages[_pageIndex];
    // For Next the coming page starts one window width to the right and both pages move left by
    // that width, so it ends at x = 0. Previous turns both signs. The step from the last page to
    // the first therefore looks like the others.
    const float distance = windowSize().width * static_cast<float>(step);
    const auto slide = easeInOut(moveBy(SLIDE_SECONDS, {-distance, 0}));
    coming->setVisible(true);
    coming->setPositionX(distance);
    coming->runAction(slide);
    leaving->runAction(sequence(slide, call([this] {
                                    for (const auto& page : _pages)
                                        page->setVisible(page == _pages[_pageIndex].get());
                                })));
}

void ObjectLayer::setItemEvent(ItemType item, Widget* spot, ItemType required, Callback callback)
{
    spot->setVisible(!isGot(item));
    setWidgetEvent(spot, [=] {
        if (required != ITEM_NONE && !isSelected(required))
            return;
        blockInputAtLeast(PICK_UP_SECONDS);
        // Only spots that require no item are held back by a full bar. Returning before `takeAway`
        // leaves the spot visible and tappable for another try.
        if (required == ITEM_NONE && ItemManager::getInstance()->getCurrentItemCount() == ItemListLayer::SLOT_COUNT)
            return showFullBarDialog();
        takeAway(spot, [=] {
            // The callback runs before the item is given, so it must not count on `isGot(item)`.
            callback();
            giveItem(item);
        });
    });
}

void ObjectLayer::setBonusGameItem(ItemType location, Widget* spot)
{
    spot->setVisible(isSecondRound() && !isGot(location));
    setWidgetEvent(spot, [=] {
        blockInputAtLeast(PICK_UP_SECONDS);
        takeAway(spot, [=] {
            if (auto* game = GameScene::current())
                game->getBonusListLayer()->addGinger(location);
            // Ends whatever else still moves the spot. In the toaster that is the hop in which he
            // was caught, with the call at its end.
            spot->stopAllActions();
        });
    });
}

void ObjectLayer::open(Point from)
{
    constexpr float ZOOM_SECONDS = 0.1f;
    blockInputAtLeast(ZOOM_SECONDS);
    const auto& page = _pages.at(_pageIndex);
    // With the anchor in the middle, both positions below are those of the page's centre: it grows
    // from `from` to (320, 368), the centre of the play area.
    page->setAnchorPoint({0.5f, 0.5f});
    page->setScale(0.01f);
    page->setPosition(from);
    page->runAction(spawn(scaleTo(ZOOM_SECONDS, 1), moveTo(ZOOM_SECONDS, PLAY_AREA.center())));
}

void ObjectLayer::runActions(float delay, bool fadeOutAtEnd)
{
    constexpr int MOST_PICTURES = 10;
    std::vector<Node*> pictures;
    for (int number = 1; number <= MOST_PICTURES; ++number) {
        // The numbers must run on from 1, since the first gap ends the search: with only
        // "action_1" and "action_3", just the first is played.
        Node* picture = page()->findChild(Name::ACTION_ + std::to_string(number));
        if (!picture)
            break;
        picture->setLocalZOrder(99 + number);
        picture->setVisible(true);
        picture->setOpacity(TRANSPARENT);
        picture->runAction(sequence(Actions::delay(2.0f * (number - 1) + delay), fadeIn(1)));
        pictures.push_back(picture);
    }
    // With 3 pictures and a delay of 0.5, the fades start at 0.5, 2.5 and 4.5, and the last ends
    // at 5.5. `seconds` is 6 + 1 + 1 = 8, so the closing fade runs from 7 to 8.
    const float seconds = 2.0f * pictures.size() + 2 * delay + 1;
    blockInputAtMost(seconds);
    for (Node* picture : pictures)
        picture->runAction(sequence(Actions::delay(seconds - 1), fadeTo(1, fadeOutAtEnd ? TRANSPARENT : OPAQUE)));
}
