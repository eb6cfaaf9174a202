#pragma once

#include "Engine/Widgets/Widget.h"

#include <optional>

namespace Engine {

class Texture;

/// A widget that shows a picture. Without one it is just a place to tap.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& file) { loadTexture(file); }

    /// Shows the picture of that bare file name, or none for the empty name. The widget takes the picture's size,
    /// unless it has a fixed one, which the picture then fills.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return _file; }

    void setFixedSize(Size size);
    /// Draws the present picture in this rectangle of the widget's space, for one that is not cut to the widget's size.
    void setPictureRect(const Rect& rect) { _pictureRect = rect; }

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) const override;

private:
    std::string _file;
    std::shared_ptr<Texture> _texture;
    std::optional<Rect> _pictureRect;
    bool _fixedSize = false;
};

} // namespace Engine
