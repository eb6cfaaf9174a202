#pragma once

// The four shapes of input. Each takes its data from the lock's own class, `Self`.
// What the player has set lives in that class for the whole run, so it outlasts the panel, but is never saved.

#include "Classes/Objects/Locks/LockPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

/// The states through which a button steps, wrapping from the last to the first.
struct StateRange {
    int first, last;

    constexpr int after(int state) const { return state == last ? first : state + 1; }
};

/// A lock whose terms are `Self::TERMS`.
template <class Self>
class LockPanelOf : public StandardView<Self, LockPanel> {
public:
    /// Draws the lock as it stands on its plate in a picture of its furniture, the part `Self::PLATE`, whose parts
    /// "1", "2", … are its buttons' faces: as set in this run, or the answer once it is solved, since a restart
    /// forgets what was set but not the solving.
    static void showPlate(const Page& picture)
    {
        const Page plate(picture.part(Self::PLATE));
        const auto& states = isComplete(Self::TERMS.completes) ? Self::answer() : Self::current();
        for (std::size_t index = 0; index < states.size(); ++index)
            Self::showFace(*plate.template part<typename Self::Face>(std::to_string(index + 1)), states[index]);
    }

private:
    const LockPanel::Terms& terms() const override { return Self::TERMS; }
};

/// Each button shows its state as one of its pictures "1", "2", …; state 0 shows none.
template <class Self>
class BarLock : public LockPanelOf<Self> {
public:
    static void reset() { Self::currentBarList = Self::DEFAULT_BAR_LIST; }

    using Face = Widget;
    static const auto& current() { return Self::currentBarList; }
    static const auto& answer() { return Self::CORRECT_BAR_LIST; }
    /// A button and a plate's face alike show the state's picture alone.
    static void showFace(Face& face, int state)
    {
        for (int shown = 1; shown <= Self::STATES.last; ++shown)
            face.child(std::to_string(shown))->setVisible(shown == state);
    }

private:
    void setup() override { this->setupLock(Self::DEFAULT_BAR_LIST.size()); }
    void press(Widget& /*button*/, int index) override
    {
        Self::currentBarList[index] = Self::STATES.after(Self::currentBarList[index]);
    }
    bool showsAnswer() const override { return Self::currentBarList == Self::CORRECT_BAR_LIST; }
    void showState(Widget& button, int index) const override
    {
        button.setTag(Self::currentBarList[index]);
        showFace(button, button.getTag());
    }
};

/// Each button's title counts from 0 to 9.
template <class Self>
class DigitLock : public LockPanelOf<Self> {
public:
    static void reset() { Self::currentPasswords = Self::DEFAULT_PASSWORDS; }

    /// A plate shows each digit as a text, where a button has it as its title.
    using Face = Text;
    static const auto& current() { return Self::currentPasswords; }
    static const auto& answer() { return Self::CORRECT_PASSWORDS; }
    static void showFace(Face& face, int digit) { face.setString(std::to_string(digit)); }

private:
    void setup() override { this->template setupLock<Button>(Self::DEFAULT_PASSWORDS.size()); }
    void press(Widget& /*button*/, int index) override
    {
        Self::currentPasswords[index] = StateRange{0, 9}.after(Self::currentPasswords[index]);
    }
    bool showsAnswer() const override { return Self::currentPasswords == Self::CORRECT_PASSWORDS; }
    void showState(Widget& button, int index) const override
    {
        button.setTag(index + 1);
        static_cast<Button&>(button).setTitleText(std::to_string(Self::currentPasswords[index]));
    }
};

/// Each button's title steps through its row of `Self::PATTERN`; its tag is the letter's place in that row.
template <class Self>
class LetterLock : public LockPanelOf<Self> {
public:
    static void reset() { Self::currentPassword = Self::DEFAULT_PASSWORDS; }

    void setNextString(Button& button, int index)
    {
        const auto& letters = Self::PATTERN[index];
        button.setTag((button.getTag() + 1) % static_cast<int>(letters.size()));
        button.setTitleText(std::string(letters[button.getTag()]));
        Self::currentPassword[index] = letters[button.getTag()];
    }

private:
    void setup() override { this->template setupLock<Button>(Self::BUTTOM_NUM); }
    void press(Widget& button, int index) override { setNextString(static_cast<Button&>(button), index); }
    bool showsAnswer() const override { return Self::currentPassword == Self::CORRECT_PASSWORDS; }
    void showState(Widget& button, int index) const override
    {
        const auto& letters = Self::PATTERN[index];
        button.setTag(std::ranges::find(letters, Self::currentPassword[index]) - letters.begin());
        static_cast<Button&>(button).setTitleText(std::string(Self::currentPassword[index]));
    }
};

/// Plain buttons, of which the last presses count. Each opening of the panel starts with none.
template <class Self>
class SequenceLock : public LockPanelOf<Self> {
    void setup() override { this->setupLock(Self::BUTTON_COUNT); }
    void showState(Widget& button, int index) const override { button.setTag(index + 1); }
    bool showsAnswer() const override { return std::ranges::equal(_presses, Self::CORRECT_ARRAY); }
    void press(Widget& button, int /*index*/) override
    {
        std::shift_left(_presses.begin(), _presses.end(), 1);
        _presses.back() = button.getTag();
    }

    std::vector<int> _presses = std::vector<int>(Self::CORRECT_ARRAY.size());
};
