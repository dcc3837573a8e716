#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

namespace content::ui {

// Small builders for the menu's UI objects, all in reference pixels of the 1280x720 canvas.
engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                         glm::vec2 offset, glm::vec2 size);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                        glm::vec2 offset, glm::vec2 size, glm::vec4 color);
engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                      glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize = 28.0f);
// A button with a background image and a label child "Text"; every press also plays the click.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                          glm::vec2 offset, glm::vec2 size, const std::string& label);
// Runs handler on a click of the button while the component behind it lives.
void OnClick(engine::Button& button, std::function<void()> handler);

template <class C> void OnClick(engine::Button& button, C& component, void (C::*method)())
{
    const engine::Weak<C> target(&component);
    OnClick(button, [target, method] {
        if (C* live = target.Get()) {
            (live->*method)();
        }
    });
}

} // namespace content::ui
