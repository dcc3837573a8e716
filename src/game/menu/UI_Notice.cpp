/*
 * Writes the text, restarts the plate and schedules its hiding. Post finds the object by name and
 * passes the text to Show; with no such object or component the text is dropped unlogged.
 */
#include "game/menu/UI_Notice.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphics.h"

void UI_Notice::Show(const std::string& shown)
{
    engine::Debug::Log("Notice: " + shown);
    if (engine::Text* label = text.Get()) {
        label->text = shown;
    }
    if (engine::GameObject* shownPlate = plate.Get()) {
        shownPlate->SetActive(false); // again from the start, with its entrance
        shownPlate->SetActive(true);
    }
    // Drops the Hide still pending from an earlier notice; without this, a text shown 2 s after
    // another would vanish after 1 s instead of 3.
    StopRoutine("Hide");
    Invoke("Hide", SECONDS, [this] { Hide(); });
}

void UI_Notice::Hide()
{
    if (engine::GameObject* shownPlate = plate.Get()) {
        shownPlate->SetActive(false);
    }
}

std::string UI_Notice::Shown() const
{
    const engine::GameObject* shownPlate = plate.Get();
    const engine::Text* label = text.Get();
    return shownPlate && label && shownPlate->ActiveInHierarchy() ? label->text : "";
}

void UI_Notice::Post(const std::string& shown)
{
    engine::GameObject* object = engine::GameObject::Find(OBJECT);
    if (UI_Notice* notice = object ? object->GetComponent<UI_Notice>() : nullptr) {
        notice->Show(shown);
    }
}
