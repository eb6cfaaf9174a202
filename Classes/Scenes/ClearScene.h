#pragma once

#include "Classes/Scenes/Scene.h"

class ResultLayer;

/// The ending. It records the escape, zooms over the valley, and leads back to the title through a closing panel:
/// after the first escape, by way of a review request and the invitation to the gingerbread hunt.
class ClearScene final : public Creatable<ClearScene, Zelk::Scene> {
public:
    bool init() override;
    void update(float /*seconds*/) override { } // Kept for callers: does nothing here.

    void createButtons();
    void runAnimation();
    /// Asks for a review in the store.
    void showAndroidReview();
    /// Opens the closing panel.
    void showNextLayer();
    /// After the first escape: the panel's invitation, and the dialog about the hunt.
    void showFrameLayer();
    void localize();
    /// Runs the callback when a touch ends on the widget, with no other test.
    static void setWidgetEvent(Widget* widget, Callback callback) { widget->onTap(std::move(callback)); }
    void sceneTransition();

private:
    void tapped();
    void endZoom();
    void closeRequest(Node* request, bool accepted);
    void review();

    Node* _background = nullptr;
    Widget* _panel = nullptr;
    Widget* _tapTarget = nullptr;
    Button* _reviewButton = nullptr;
    Button* _titleButton = nullptr;
    bool _allFound = false;
    ResultLayer* _result = nullptr;
    Node* _root = nullptr;
};
