#pragma once

#include "content/ui/Widgets.h"

#include <functional>
#include <string>

namespace content::ui {

// A menu button: every press also plays the click.
engine::Button& AddMenuButton(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                              glm::vec2 offset, glm::vec2 size, const ButtonLook& look);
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
