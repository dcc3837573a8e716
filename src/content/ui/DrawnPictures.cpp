/*
 * Loads the waiting pictures once drawing is on, passing over images that are gone or already have
 * one, then empties the list so later calls do nothing.
 */
#include "content/ui/DrawnPictures.h"

#include "engine/Engine.h"
#include "engine/ui/Graphics.h"

namespace content {

void DrawnPictures::Apply()
{
    if (pictures.empty() || !engine::Engine::Current().IsDrawn()) {
        return;
    }
    for (const auto& [image, path] : pictures) {
        if (engine::Image* target = image.Get(); target && !target->picture) {
            target->picture = engine::Resources::LoadPicture(path);
        }
    }
    pictures.clear();
}

} // namespace content
