/*
 * Shows one texture over the widget's box or over a chosen rectangle, and lets a new texture set
 * the box's size unless that was fixed.
 */
#include "Engine/Widgets/ImageView.h"

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/TextureCache.h"

namespace Engine {

void ImageView::loadTexture(const std::string& file)
{
    _file = file;
    _texture = file.empty() ? nullptr : Director::get().textures().get(file);
    // The rectangle belonged to the former picture, so setPictureRect() has to come after
    // loadTexture().
    _pictureRect.reset();
    if (_texture && !_fixedSize)
        setContentSize(_texture->size());
}

void ImageView::setFixedSize(Size size)
{
    _fixedSize = true;
    setContentSize(size);
}

void ImageView::draw(DrawList& list, const Transform& transform, Color tint) const
{
    if (_texture)
        list.addPicture(transform, _pictureRect.value_or(getContentRect()), _texture, tint);
}

} // namespace Engine
