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

protected:
    void setupLock(int buttonCount);

    virtual const Terms& terms() const = 0;
    /// Buttons count from 0 here.
    virtual void press(int index) = 0;
    virtual void showState(Button& button, int index) const = 0;
    virtual bool showsAnswer() const = 0;

private:
    void setupButton(Button* button, int index);
};
