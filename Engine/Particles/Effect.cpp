/*
 * Turns the XML text of an effect file into an `Effect`. `load` fetches the text and hands it to
 * `parse`, which fills a default effect through tables that map key names to its fields. `parse`
 * throws on malformed input, and `load` turns that into a report and an empty result.
 */
#include "Engine/Particles/Effect.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <map>
#include <pugixml.hpp>

namespace Engine {
namespace {

Effect parse(const std::string& content)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(content.data(), content.size()); !result)
        throw std::runtime_error(result.description());

    // The tables below hold addresses inside this object, so it has to stay in place until all
    // keys are read.
    Effect effect;
    std::map<std::string, float*> numbers{{"duration", &effect.duration},  {"rate", &effect.rate},
                                          {"prewarm", &effect.prewarm},    {"fadeIn", &effect.fadeIn},
                                          {"fadeOut", &effect.fadeOut},    {"growth", &effect.growth},
                                          {"gravityX", &effect.gravity.x}, {"gravityY", &effect.gravity.y}};
    const std::map<std::string, Effect::Quantity*> quantities{
        {"life", &effect.life},         {"x", &effect.x},         {"y", &effect.y},
        {"angle", &effect.angle},       {"speed", &effect.speed}, {"size", &effect.size},
        {"rotation", &effect.rotation}, {"spin", &effect.spin},   {"sway", &effect.sway}};
    // Each quantity answers to two keys: "life" sets its middle and "lifeVariance" its spread.
    for (const auto& [name, quantity] : quantities) {
        numbers[name] = &quantity->value;
        numbers[name + "Variance"] = &quantity->variance;
    }

    for (const auto entry : document.child("plist").child("dict").children("key")) {
        const std::string key = entry.text().get();
        // A property list puts each value right after its key, as a sibling. A boolean is told by
        // the element's name, not by its text.
        const auto value = entry.next_sibling();
        if (key == "picture")
            effect.picture = value.text().get();
        else if (key == "additive")
            effect.additive = value.name() == std::string("true");
        else if (key == "startColor" || key == "endColor")
            (key == "startColor" ? effect.startColor : effect.endColor) = parseColor(value.text().get());
        else if (numbers.contains(key))
            *numbers[key] = value.text().as_float();
        else
            throw std::runtime_error("unknown key \"" + key + "\"");
    }
    // Written as `!(x > 0)` so that NaN is refused too. Text that is no number reads as 0 and also
    // ends here for these two fields.
    if (effect.picture.empty() || !(effect.rate > 0) || !(effect.life.value > 0))
        throw std::runtime_error("an effect needs a picture, a rate and a life");
    return effect;
}

} // namespace

std::optional<Effect> Effect::load(const std::string& file)
{
    try {
        if (const auto content = Director::get().files().readResource(file))
            return parse(*content);
    } catch (const std::exception& error) {
        reportResourceError(file, error.what());
    }
    return std::nullopt;
}

} // namespace Engine
