#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Engine/Widgets/TextBox.h"

#include <optional>

/// The player's notepad: one typed note and finger drawing. Closing only hides it; nothing is ever stored.
class MemoLayer final : public Creatable<MemoLayer, BaseLayer>, public Engine::TextBox::Delegate {
public:
    /// The name by which the pad is found on its scene layer.
    static constexpr auto NODE_NAME = "MemoLayer";

    /// A new pad slides in by itself.
    bool init() override;
    void show();
    void close();
    /// Undoes the last stroke.
    void remove();
    /// Clears the note and every stroke.
    void removeAll();
    /// Dims every tool but this one.
    void lightupButton(Widget* chosen); // Kept for callers: nothing calls it here.
    void insertLine() { }               // Kept for callers: does nothing here.

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { endStroke(); }

    void editBoxEditingDidBegin(Engine::TextBox* box) override;
    void editBoxEditingDidEnd(Engine::TextBox* box) override;
    void keyboardWillShow() { } // Kept for callers: does nothing here.
    void keyboardDidShow() { }  // Kept for callers: does nothing here.
    void keyboardWillHide() { } // Kept for callers: does nothing here.
    void keyboardDidHide() { }  // Kept for callers: does nothing here.

private:
    struct Brush {
        Color color;
        float radius;
    };
    static constexpr Brush PEN{Colors::BLACK, 3}, ERASER{Colors::WHITE, 15};

    void createEditBox();
    void bindTools();
    void slideTo(float x, std::uint8_t opacity, Callback arrived);
    void paint(Point from, Point to, std::uint8_t opacity);
    void endStroke();
    void keepStrokes(int count);

    Node* _root = nullptr;
    /// Every piece of a stroke is its child, tagged with the stroke's number.
    Node* _canvas = nullptr;
    Node* _strokes = nullptr;
    Node* _tools = nullptr;
    Node* _doneButton = nullptr;
    Text* _note = nullptr;
    Engine::TextBox* _textBox = nullptr;

    Brush _brush = PEN;
    bool _typing = false;
    Point _touchStart;
    std::optional<Point> _lastPoint;
    /// The line widths drawn in the present touch, added up.
    int _drawnWidth = 0;
    int _strokeCount = 0;
};
