#pragma once

#include "Classes/Scenes/Scene.h"

/// The credits. After a moment a tap leads back to the title.
class CreditScene final : public Creatable<CreditScene, Zelk::Scene> {
public:
    bool init() override;

    /// Runs the callback when a touch ends on the widget, with no other test.
    static void setWidgetEvent(Widget* widget, Callback callback) { widget->onTap(std::move(callback)); }
};
