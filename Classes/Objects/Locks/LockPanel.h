#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// What all locks share: buttons "1", "2", … and an answer that opens the lock once it has stood for a moment.
class LockPanel : public ObjectLayer {
public:
    /// What the answer completes, and what it takes.
    struct Terms {
        ConditionType completes;
        /// The answer counts only once this item has been used, so that the lock cannot be guessed before its clue.
        ItemType needs = ITEM_NONE;
        /// How long input stays off after the success, while the furniture opens.
        float blockSeconds = 2;
    };

    void loadLayer() override { }
    void update(float seconds) override;
    /// The success: records it, and leaves a second later.
    void close();
    /// Shows the state of the button named with its number, from "1", and binds its tap.
    void setupButton(Widget* button);

protected:
    /// Sets up the buttons "1" to the count, which a shape with titles finds as `Button`s.
    template <class Kind = Widget>
    void setupLock(int buttonCount)
    {
        for (int number = 1; number <= buttonCount; ++number)
            setupButton(part<Kind>(std::to_string(number)));
        scheduleUpdate();
    }

    virtual const Terms& terms() const = 0;
    /// Buttons count from 0 here.
    virtual void press(Widget& button, int index) = 0;
    virtual void showState(Widget& button, int index) const = 0;
    virtual bool showsAnswer() const = 0;
};
