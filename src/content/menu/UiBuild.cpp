#include "content/menu/UiBuild.h"

#include "game/menu/UIManager.h"

namespace content::ui {

engine::GameObject& Node(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                         glm::vec2 offset, glm::vec2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    engine::Place(object, anchor, offset, size);
    return object;
}

engine::Image& AddImage(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                        glm::vec2 offset, glm::vec2 size, glm::vec4 color)
{
    engine::Image& image = Node(parent, name, anchor, offset, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                      glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize)
{
    engine::Text& label = Node(parent, name, anchor, offset, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Anchor anchor,
                          glm::vec2 offset, glm::vec2 size, const std::string& label)
{
    engine::Image& background = AddImage(parent, name, anchor, offset, size, {0.15f, 0.35f, 0.75f, 1.0f});
    background.cornerRadius = 12.0f;
    engine::GameObject& object = background.gameObject();
    engine::Button& button = object.AddComponent<engine::Button>();
    if (!label.empty()) {
        engine::Text& text = AddText(object, "Text", engine::Anchor::STRETCH, {0, 0}, size, label, 24.0f);
        text.gameObject().GetComponent<engine::RectTransform>()->offset = {0, 0};
    }
    OnClick(button, [] {
        if (UIManager* navigation = UIManager::instance.Get()) {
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
