/*
 * Makes menu buttons that sound when clicked, and ties handlers to a button's clicks.
 */
#include "content/menu/UiBuild.h"

#include "game/menu/UIManager.h"
#include "game/services/SFXManager.h"

namespace content::ui {

engine::Button& AddMenuButton(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                              glm::vec2 offset, glm::vec2 size, const ButtonLook& look)
{
    engine::Button& button = AddButton(parent, name, anchor, offset, size, look);
    // The press reads isCancel through this weak handle, so a caller can still set it after the
    // button is made and get the right sound.
    const engine::Weak<engine::Button> self(&button);
    OnClick(button, [self] {
        if (self && self->isCancel) {
            SFXManager::PlayIfCarried("back"); // a button that closes its panel sounds as a step back
        } else if (UIManager* navigation = UIManager::instance.Get()) {
            // With no live UIManager an ordinary press stays silent.
            navigation->PlayButtonClickSound();
        }
    });
    return button;
}

void OnClick(engine::Button& button, std::function<void()> handler)
{
    button.AddClick(std::move(handler));
}

} // namespace content::ui
