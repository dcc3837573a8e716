/*
 * Turns a stored key into the text on the screen, for one object or for all of them. Attach and
 * RefreshAll both end in Refresh, which reads only the key, so the shown text can be rebuilt
 * whenever the language changes.
 */
#include "game/services/LocalText.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"
#include "game/services/GameText.h"

void LocalText::Refresh()
{
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        text->text = Tr(key);
    }
}

LocalText& LocalText::Attach(engine::GameObject& object, const std::string& key)
{
    LocalText* local = object.GetComponent<LocalText>();
    if (!local) {
        local = &object.AddComponent<LocalText>();
    }
    local->key = key;
    local->Refresh();
    return *local;
}

void LocalText::RefreshAll()
{
    const engine::ComponentRegistry& registry = engine::Engine::Current().registry;
    for (std::size_t n = 0; n < registry.Size(); ++n) {
        if (auto* local = dynamic_cast<LocalText*>(registry.At(n))) {
            local->Refresh();
        }
    }
}
