#pragma once

#include "Classes/Common/Singleton.h"
#include "Engine/Rendering/TextureCache.h"

/// Has the pictures of "FileName.csv" decoded in the background from the start. Nothing waits for them.
class TextureManager final : public Singleton<TextureManager> {
public:
    bool init() override;

    void loadResource(const std::string& fileName);
    /// Counts a load that has ended, with or without a picture.
    void didLoadResource(const std::shared_ptr<Engine::Texture>& texture);

    /// The wall clock, in seconds.
    double getSec() const;
    /// A probe: logs how long it takes to show the pictures "0.png" to "39.png".
    void drawSprite();
    /// Drops the probe's pictures from the cache.
    void removeResourceCache(); // Kept for callers: nothing calls it here.

private:
    int _loadCount = 0;
};
