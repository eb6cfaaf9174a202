/*
 * Runs a memo pad that slides in from the right and takes finger strokes and typed text. Closing
 * only hides it, so its contents are there at the next show. A touch paints segments as it moves,
 * and its end raises the stroke count. The pieces of a stroke share its number as their tag, by
 * which keepStrokes can take back the last stroke or all of them. Typed text passes from the edit
 * box to the note label, and `_typing` keeps touches from painting meanwhile.
 */
#include "Classes/Scenes/MemoLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Engine/Scene/CachedNode.h"
#include "Engine/Scene/DrawNode.h"

using namespace Actions;

namespace {

constexpr auto LAYOUT = "MemoLayer.csb";
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float TOOLS_OVERHANG = 100;

constexpr int STROKE_ORDER = 20, DONE_ORDER = 110;
constexpr auto STROKES = "strokes";
constexpr std::uint8_t STROKE_OPACITY = 216, DIMMED_TOOL = 51;

/// Never a stroke's number.
constexpr int TEXT_BOX_TAG = -2;
constexpr Size TEXT_BOX_SIZE{640, 250}, NOTE_AREA{630, 2272};
constexpr float TEXT_BOX_TOP = 1126, NOTE_TOP = 1116, TALLEST_NOTE = 936;
constexpr float FONT_SIZE = 30;
constexpr std::size_t LONGEST_NOTE = 1000;

} // namespace

bool MemoLayer::init()
{
    if (!BaseLayer::init())
        return false;
    setName(NODE_NAME);
    const auto root = loadLayout(LAYOUT);
    addChild(_root = root.get());
    _canvas = root->child(Name::BACK);
    _tools = root->child(Name::OBJ);
    _doneButton = root->child(Name::CLOSE);
    _note = root->child<Text>(Name::LABEL);
    _tools->setPositionY(-TOOLS_OVERHANG);
    _note->setTextAreaSize(NOTE_AREA);
    createEditBox();
    bindTools();

    setPositionX(windowSize().width);
    // The pad must be hidden and off the right edge before show, which returns at once for a
    // visible pad and slides from wherever the pad stands.
    setVisible(false);
    show();
    return true;
}

void MemoLayer::createEditBox()
{
    const auto box = make<Engine::TextBox>(TEXT_BOX_SIZE, Constants::ImageFileName::WHITE);
    box->setAnchorPoint({0, 1});
    box->setPosition({0, TEXT_BOX_TOP});
    box->setMaxLength(LONGEST_NOTE);
    box->setFontSize(FONT_SIZE);
    box->setFontColor(Colors::BLACK);
    box->setDelegate(this);
    box->setTag(TEXT_BOX_TAG);
    box->setVisible(false);
    _canvas->addChild(_textBox = box.get());
    // A pad full of strokes would otherwise cost a frame many times that of an empty one.
    const auto strokes = make<Engine::CachedNode>();
    strokes->setName(STROKES);
    _canvas->addChild(_strokes = strokes.get(), STROKE_ORDER);
    _note->setPositionY(NOTE_TOP);
    _doneButton->setGlobalZOrder(DONE_ORDER);
    _doneButton->setLocalZOrder(DONE_ORDER);
}

void MemoLayer::bindTools()
{
    const auto bind = [this](const char* name, Callback callback) {
        setWidgetEvent(_tools->child<Widget>(name), std::move(callback));
    };
    const auto bindBrush = [&](const char* name, Brush brush) {
        // The name and brush are copied into the callback, as these parameters are gone by the
        // time of a tap. Choosing a brush also moves the marker image onto its button.
        bind(name, [this, name, brush] {
            _brush = brush;
            _tools->child(Name::IMAGE)->setPosition(_tools->child(name)->getPosition());
        });
    };
    bindBrush(Name::BLACK, PEN);
    bindBrush(Name::WHITE, ERASER);
    bind(Name::CLOSE, [this] { close(); });
    bind(Name::BACK, [this] { remove(); });
    bind(Name::TRASH, [this] { removeAll(); });
    bind(Name::LABEL, [this] { _textBox->beginEditing(); });
}

void MemoLayer::lightupButton(Widget* chosen)
{
    for (const auto* name : {Name::LABEL, Name::TRASH, Name::BLACK, Name::WHITE, Name::BACK})
        _tools->child(name)->setOpacity(DIMMED_TOOL);
    // This comes after the loop, which may just have dimmed the chosen button as well.
    chosen->setOpacity(OPAQUE);
}

// Sliding

void MemoLayer::show()
{
    if (isVisible())
        return;
    AdManager::getInstance()->hideNativeMovie();
    setMemoPadSliding(true);
    setVisible(true);
    _root->setOpacity(TRANSPARENT);
    slideTo(0, OPAQUE, [] { setMemoPadSliding(false); });
}

void MemoLayer::close()
{
    slideTo(windowSize().width, TRANSPARENT, [this] {
        // The pad stays visible until it has slid out, so a show during the slide does nothing.
        setVisible(false);
        AdManager::getInstance()->showPanelView();
        if (!GameManager::getInstance()->isMenuLayer())
            NativeLauncher::showHeaderBanner();
    });
}

void MemoLayer::slideTo(float x, std::uint8_t opacity, Callback arrived)
{
    blockInputAtLeast(SLIDE_SECONDS);
    playEffect(Sound::PAPER, 0.7f);
    _root->runAction(easeInOut(fadeTo(SLIDE_SECONDS, opacity)));
    // The layer moves while its root fades, both in 0.3 seconds, and the callback runs only when
    // the move is done.
    runAction(sequence(easeInOut(moveTo(SLIDE_SECONDS, {x, 0})), call(std::move(arrived))));
}

// Drawing

bool MemoLayer::onTouchBegan(const Touch& touch)
{
    _touchStart = touch.location;
    return isVisible();
}

void MemoLayer::onTouchMoved(const Touch& touch)
{
    // The first move only sets the last point. With moves to x 12 and then 15, the first segment
    // runs from 12 to 15.
    if (_lastPoint && touch.location != _touchStart && !_typing)
        paint(*_lastPoint, touch.location, STROKE_OPACITY);
    _lastPoint = touch.location;
}

void MemoLayer::onTouchEnded(const Touch& touch)
{
    // The width is still 0 if no segment was painted, so a plain tap leaves a dot, drawn as a
    // segment whose ends are the same.
    if (_drawnWidth == 0 && !_typing)
        paint(touch.location, touch.location, OPAQUE);
    endStroke();
}

void MemoLayer::paint(Point from, Point to, std::uint8_t opacity)
{
    const auto piece = make<Engine::DrawNode>();
    piece->drawSegment(from, to, _brush.radius, _brush.color);
    piece->setOpacity(opacity);
    // The count rises only when the touch ends, so all pieces painted until then get the same
    // number.
    piece->setTag(_strokeCount);
    _strokes->addChild(piece);
    if (from != to)
        _drawnWidth += static_cast<int>(piece->getLineWidth());
}

void MemoLayer::endStroke()
{
    ++_strokeCount;
    Engine::log("count %d", _drawnWidth);
    Engine::log("draw count %d", _strokeCount);
    _drawnWidth = 0;
    // Without this reset, the next stroke would be joined to the end of this one.
    _lastPoint.reset();
}

void MemoLayer::keepStrokes(int count)
{
    Engine::log("%d", _strokeCount);
    // The children are copied first, since removing a piece changes the list being walked.
    for (const auto pieces = _strokes->getChildren(); const auto& piece : pieces) {
        if (piece->getTag() >= count)
            piece->removeFromParent();
    }
    // After strokes 0, 1 and 2, undo keeps two: the pieces tagged 2 go, and the next stroke takes
    // the number 2 again.
    _strokeCount = count;
}

void MemoLayer::remove()
{
    // On an empty pad the count stays at 0 instead of going to -1.
    keepStrokes(std::max(_strokeCount - 1, 0));
}

void MemoLayer::removeAll()
{
    _note->setString("");
    // The box is emptied along with the label, or the old text would return at the end of the next
    // typing.
    _textBox->setText("");
    playEffect(Sound::TRASH);
    auto* trash = _tools->child<Widget>(Name::TRASH);
    trash->setTouchEnabled(false);
    trash->after(1, [trash] { trash->setTouchEnabled(true); });
    keepStrokes(0);
}

// Typing

void MemoLayer::editBoxEditingDidBegin(Engine::TextBox* box)
{
    _doneButton->setVisible(true);
    _doneButton->setOpacity(TRANSPARENT);
    _doneButton->runAction(fadeIn(0.2f));
    box->setVisible(true);
    _note->setVisible(false);
    // From here on, touches paint neither segments nor dots.
    _typing = true;
}

void MemoLayer::editBoxEditingDidEnd(Engine::TextBox* box)
{
    box->setVisible(false);
    _doneButton->setVisible(false);
    _note->setVisible(true);
    _note->setString(box->getText());
    // The height is measured on a fresh label at full size, so an earlier shrinking of the note
    // has no effect on it.
    const float height = make<Text>(box->getText(), "", FONT_SIZE)->getContentSize().height;
    // A text 1872 high is scaled by 936 / 1872 = 0.5; one of 936 or less keeps its size.
    _note->setScale(height > TALLEST_NOTE ? TALLEST_NOTE / height : 1);
    // The tap that ends the typing must leave no dot. It may also have opened the box again.
    after(0.1f, [this] { _typing = _textBox->isVisible(); });
}
