#pragma once

#include "engine/scene/Component.h"

#include <string>

// Keeps its object's Text in the player's language: it shows Tr(key) as it becomes active, and again
// when the language changes (RefreshAll). For fixed texts; a text the game code rewrites passes its
// Chinese form through Tr() itself.
class LocalText : public engine::ComponentOf<LocalText>
{
public:
    std::string key; // the Chinese form

    void OnEnable() override { Refresh(); }
    void Refresh();

    // Puts a LocalText on the object (or takes the one there) with the key, and shows it.
    static LocalText& Attach(engine::GameObject& object, const std::string& key);
    // Every LocalText, active or not, shows its key in the current language.
    static void RefreshAll();
};
