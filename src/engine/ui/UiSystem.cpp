#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <algorithm>

namespace engine {

namespace {

struct Hit
{
    const GameObject* object = nullptr;
    int sortOrder = 0;
};

bool IsTarget(const GameObject& object)
{
    if (const Button* button = object.GetComponent<Button>(); button && button->Enabled()) {
        return true;
    }
    const Image* image = object.GetComponent<Image>();
    return image && image->Enabled() && image->raycastTarget;
}

// Walks in drawing order, so the last hit is the topmost. Only objects under a canvas take the pointer;
// each canvas, nested or not, brings its own sort order.
void Visit(const GameObject& object, glm::vec2 point, const int* canvasOrder, Hit& outHit)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        canvasOrder = &canvas->sortOrder;
    }
    if (canvasOrder && IsTarget(object)) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect && rect->CanvasRect().Contains(point) &&
            (!outHit.object || *canvasOrder >= outHit.sortOrder)) {
            outHit = {&object, *canvasOrder};
        }
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Visit(t.GetChild(i).gameObject(), point, canvasOrder, outHit);
    }
}

Button* ButtonOf(const GameObject* object)
{
    for (const GameObject* o = object; o;
         o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
        if (Button* button = o->GetComponent<Button>(); button && button->Enabled()) {
            return button->interactable ? button : nullptr;
        }
    }
    return nullptr;
}

} // namespace

Button* UiSystem::ButtonAt(glm::vec2 screenPosition) const
{
    const glm::vec2 point = screenPosition / Canvas::Scale(Engine::Current().input.ScreenSize());
    Hit hit;
    for (Scene* scene : Engine::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            Visit(*root, point, nullptr, hit);
        }
    }
    return ButtonOf(hit.object);
}

const Button* UiSystem::PressedButton() const
{
    return pressed.Get();
}

const Button* UiSystem::FocusedButton() const
{
    return focused.Get();
}

void UiSystem::SetFocusedButton(Button* button)
{
    focused = button;
}

void UiSystem::ProcessPointer(const Input& input)
{
    for (const PointerEvent& event : input.PointerEvents()) {
        if (event.type == PointerEvent::Type::DOWN) {
            pressed = ButtonAt(event.position);
            if (Button* button = pressed.Get()) {
                button->Press();
            }
        } else if (event.type == PointerEvent::Type::UP) {
            Button* button = pressed.Get();
            pressed = nullptr;
            if (!button) {
                continue;
            }
            const Weak<Button> handle(button);
            button->Release();
            if (handle && handle->IsActiveAndEnabled() && handle->interactable &&
                ButtonAt(event.position) == button) {
                button->Click();
            }
        }
    }
}

glm::vec2 UiSystem::ScreenCentre(const GameObject& object)
{
    const auto* rect = object.GetComponent<RectTransform>();
    const UiRect area = rect ? rect->CanvasRect() : Canvas::CanvasArea(Engine::Current().input.ScreenSize());
    return area.Centre() * Canvas::Scale(Engine::Current().input.ScreenSize());
}

namespace {
GameObject* FindTarget(const std::string& path)
{
    GameObject* object = GameObject::Find(path);
    if (!object) {
        Debug::LogError("No active object to touch at " + path);
    }
    return object;
}
} // namespace

bool UiSystem::Tap(const std::string& path)
{
    GameObject* object = FindTarget(path);
    if (!object) {
        return false;
    }
    const glm::vec2 at = ScreenCentre(*object);
    Engine::Current().input.QueuePointerDown(at);
    Engine::Current().input.QueuePointerUp(at);
    return true;
}

bool UiSystem::Hold(const std::string& path)
{
    GameObject* object = FindTarget(path);
    if (!object) {
        return false;
    }
    Engine::Current().input.QueuePointerDown(ScreenCentre(*object));
    return true;
}

} // namespace engine
