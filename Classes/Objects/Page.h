#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/SoundManager.h"

#include <algorithm>
#include <initializer_list>

class ObjectLayer;

/// A wall of the room or the single picture of a close-up, with the words in which its rules are written.
/// Its parts are the children that the layout gives it, known by their names.
class Page {
public:
    explicit Page(Widget* widget = nullptr)
        : _widget(widget)
    {
    }

    /// The whole picture.
    Widget* page() const { return _widget; }
    template <class T = Widget>
    T* part(std::string_view name) const
    {
        return _widget->child<T>(name);
    }

    /// A hidden part takes no taps.
    void showIf(std::string_view name, bool shown) const { part<Node>(name)->setVisible(shown); }
    bool isShown(std::string_view name) const { return part<Node>(name)->isVisible(); }
    /// A transparent part still takes taps. One that is fading is neither opaque nor transparent.
    void opaqueIf(std::string_view name, bool opaque) const { part(name)->setOpacity(opaque ? OPAQUE : TRANSPARENT); }
    bool isOpaque(std::string_view name) const { return part(name)->getOpacity() == OPAQUE; }
    bool isTransparent(std::string_view name) const { return part(name)->getOpacity() == TRANSPARENT; }

    /// The parts that a picture fades instead of hiding them, because there they take taps or fade in and out.
    using Faded = std::initializer_list<std::string_view>;
    /// Shows a part that several pictures have in common: by its opacity where the picture fades it, else by hiding it.
    void showIf(std::string_view name, bool shown, Faded faded) const
    {
        if (std::ranges::find(faded, name) != faded.end())
            opaqueIf(name, shown);
        else
            showIf(name, shown);
    }

    /// Runs the steps on a part, one after the other.
    template <class... Steps>
    void animate(std::string_view name, Steps... steps) const
    {
        part<Node>(name)->runAction(Actions::sequence(std::move(steps)...));
    }

    void onTap(std::string_view name, Callback callback) const { BaseLayer::setWidgetEvent(part(name), callback); }
    /// A tap on the picture that no part takes.
    void onTap(Callback callback) const { BaseLayer::setWidgetEvent(_widget, callback); }
    /// A tap on the part opens a new view of that class.
    template <class View>
    void opens(std::string_view name) const
    {
        onTap(name, [] { showNextLayer(View::create()); });
    }

    /// Pushes a view on the game scene's stack.
    static void showNextLayer(const Ptr<ObjectLayer>& view);

protected:
    void setPage(Widget* widget) { _widget = widget; }

private:
    Widget* _widget;
};
