/*
 * Queues picture files for background decoding at the start and counts the loads as they end.
 * Apart from that it offers a probe that times the making of 40 picture views, and a way to drop
 * those pictures from the cache.
 */
#include "Classes/Manager/TextureManager.h"

#include "Classes/Common/CsvData.h"

namespace {

constexpr int PROBE_PICTURES = 40;

std::string probePicture(int number)
{
    return std::to_string(number) + ".png";
}

} // namespace

bool TextureManager::init()
{
    for (const auto& name : CsvData::create("FileName.csv")->getValues("fileName"))
        loadResource(name);
    loadResource("SpriteSheet11.plist");
    return true;
}

void TextureManager::loadResource(const std::string& fileName)
{
    Director::get().textures().loadInBackground(fileName, std::bind_front(&TextureManager::didLoadResource, this));
}

void TextureManager::didLoadResource(const std::shared_ptr<Engine::Texture>& /*texture*/)
{
    Engine::log("%d", ++_loadCount);
}

double TextureManager::getSec() const
{
    // Cut to whole microseconds, then turned into seconds with a fraction, so that two readings
    // can be subtracted.
    const auto now = std::chrono::floor<std::chrono::microseconds>(Director::get().host().now());
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

void TextureManager::drawSprite()
{
    Engine::log("START drawSprite --------");
    const double start = getSec();
    for (int number = 0; number < PROBE_PICTURES; ++number)
        addChild(make<ImageView>(probePicture(number)));
    // The time covers making the views and adding them as children, not the drawing of a later
    // frame.
    Engine::log(" END  drawSprite -------- %f", getSec() - start);
}

void TextureManager::removeResourceCache()
{
    for (int number = 0; number < PROBE_PICTURES; ++number)
        Director::get().textures().remove(probePicture(number));
}
