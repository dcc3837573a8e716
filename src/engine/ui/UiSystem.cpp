/*
 * Decides which button a pointer reaches and calls its press, release and click handlers. Each
 * query walks the loaded scenes afresh into a list of targets, picks the topmost one at the point
 * and climbs from it to a button. The held map carries state between events: an entry exists while
 * its pointer is down, even over nothing. Taps and holds by path only queue events in Input; they
 * call no handler themselves.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

#include <algorithm>

namespace engine {

namespace {

// Something that takes the pointer, as it stood when the UI was walked.
struct Target
{
    // A raw pointer, so a list of targets is built for one query and dropped before any handler
    // runs.
    const GameObject* object;
    UiRect rect;
    int sortOrder; // of its canvas
};

// An enabled button counts even when it is not interactable, so it still shields what lies under
// it.
bool IsTarget(const GameObject& object)
{
    if (const Button* button = object.GetComponent<Button>(); button && button->Enabled()) {
        return true;
    }
    const Image* image = object.GetComponent<Image>();
    return image && image->Enabled() && image->raycastTarget;
}

// Walks in drawing order. Only objects under a canvas take the pointer; each canvas, nested or not,
// brings its own sort order.
void Collect(const GameObject& object, const int* canvasOrder, std::vector<Target>& out)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        // A disabled canvas leaves the order as it was: its subtree keeps the outer canvas's
        // order, or takes no pointer if there is none.
        canvasOrder = &canvas->sortOrder;
    }
    if (canvasOrder && IsTarget(object)) {
        // An object without a rectangle is left out, but its children are still walked.
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            out.push_back({&object, rect->CanvasRect(), *canvasOrder});
        }
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Collect(t.GetChild(i).gameObject(), canvasOrder, out);
    }
}

std::vector<Target> Targets()
{
    std::vector<Target> targets;
    for (Scene* scene : SceneRuntime::Current().scenes.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            Collect(*root, nullptr, targets);
        }
    }
    return targets;
}

// The topmost target at a canvas point: the last in drawing order of the highest sort order there.
const GameObject* TopmostAt(const std::vector<Target>& targets, glm::vec2 point)
{
    const Target* hit = nullptr;
    for (const Target& target : targets) {
        // Equal orders let the later target win: with orders 0, 5, 5, 0 under the point, the third
        // is hit.
        if (target.rect.Contains(point) && (!hit || target.sortOrder >= hit->sortOrder)) {
            hit = &target;
        }
    }
    return hit ? hit->object : nullptr;
}

// Climbs from the hit object, so an image inside a button counts as that button. The first enabled
// button ends the climb; if it is not interactable the result is null, even inside another button.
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
    // On a screen 1080 pixels high the scale is 1.5, so pixel (960, 540) becomes canvas point
    // (640, 360).
    const glm::vec2 point = screenPosition / Canvas::Scale(EngineCore::Current().Part<Input>().ScreenSize());
    return ButtonOf(TopmostAt(Targets(), point));
}

std::vector<Button*> UiSystem::ReachableButtons() const
{
    const std::vector<Target> targets = Targets();
    std::vector<std::pair<int, Button*>> reachable; // with the sort order, for the drawing order
    for (const Target& target : targets) {
        Button* button = target.object->GetComponent<Button>();
        // The centre may be covered by the button's own child image, since ButtonOf climbs back to
        // the button; anything else on top rules it out.
        if (button && button->Enabled() && button->interactable &&
            ButtonOf(TopmostAt(targets, target.rect.Centre())) == button) {
            reachable.emplace_back(target.sortOrder, button);
        }
    }
    // Stability keeps the walking order among equal sort orders, so later buttons lie on top.
    // UiFocus::TapCancel relies on this to settle ties.
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Button*> buttons;
    for (const auto& [order, button] : reachable) {
        buttons.push_back(button);
    }
    return buttons;
}

bool UiSystem::IsDrawnPressed(const Button& button) const
{
    return button.isShownPressed || IsPressed(button);
}

bool UiSystem::IsPressed(const Button& button) const
{
    return std::any_of(held.begin(), held.end(),
                       [&](const auto& entry) { return entry.second.Get() == &button; });
}

void UiSystem::ProcessPointer(const Input& input)
{
    const std::vector<PointerEvent>& events = input.PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent& event = events[i];
        if (event.type == PointerEvent::Type::DOWN) {
            PointerDown(event);
        } else if (event.type == PointerEvent::Type::UP) {
            // Moves by pointers 0, 0, 1, 0 in a row are handled except the first: only an unbroken
            // run of one pointer is shortened.
            PointerUp(event);
        } else if (i + 1 == events.size() || events[i + 1].type != PointerEvent::Type::MOVE ||
                   events[i + 1].pointer != event.pointer) {
            PointerMove(event); // the last of a run of moves is where the pointer went
        }
    }
}

void UiSystem::PointerDown(const PointerEvent& event)
{
    Hold(event.pointer, ButtonAt(event.position));
}

void UiSystem::Hold(int pointer, Button* button)
{
    // Stored before Press so that handlers already see the button as held. Null is stored too,
    // which lets a pointer that went down on nothing slide onto a button later.
    held[pointer] = button;
    if (button && !IsHeldByAnother(*button, pointer)) {
        button->Press();
    }
}

// Off a slidable button, onto another or onto nothing; a pointer on an ordinary button keeps it.
void UiSystem::PointerMove(const PointerEvent& event)
{
    auto found = held.find(event.pointer);
    if (found == held.end()) {
        return; // not down
    }
    Button* current = found->second.Get();
    if (current && !current->isSlidable) {
        return;
    }
    Button* under = ButtonAt(event.position);
    Button* next = under && under->isSlidable ? under : nullptr;
    if (next == current) {
        return;
    }
    // Cleared before Release, so IsPressed no longer counts this pointer when the handlers run.
    found->second = nullptr;
    if (current && !IsHeldByAnother(*current, event.pointer)) {
        current->Release();
    }
    if (next) {
        Hold(event.pointer, next);
    }
}

void UiSystem::PointerUp(const PointerEvent& event)
{
    auto found = held.find(event.pointer);
    if (found == held.end()) {
        return;
    }
    Button* button = found->second.Get();
    // Erased before any handler runs, so the button no longer shows as held by this pointer.
    held.erase(found);
    // With two pointers on one button, the first to lift does nothing; the second brings the
    // release and perhaps the click.
    if (!button || IsHeldByAnother(*button, event.pointer)) {
        return;
    }
    // Release handlers may destroy, disable or cover the button, so the click is decided
    // afterwards, against the UI as they left it.
    const Weak<Button> handle(button);
    button->Release();
    if (handle && handle->IsActiveAndEnabled() && handle->interactable &&
        ButtonAt(event.position) == button) {
        button->Click();
    }
}

bool UiSystem::IsHeldByAnother(const Button& button, int pointer) const
{
    return std::any_of(held.begin(), held.end(), [&](const auto& entry) {
        return entry.first != pointer && entry.second.Get() == &button;
    });
}

// Null means either that the pointer is not down or that it holds no button.
Button* UiSystem::HeldBy(int pointer) const
{
    auto found = held.find(pointer);
    return found == held.end() ? nullptr : found->second.Get();
}

glm::vec2 UiSystem::ScreenCentre(const GameObject& object)
{
    const auto* rect = object.GetComponent<RectTransform>();
    // An object without a rectangle is taken to fill the canvas, so its centre is the middle of
    // the screen.
    const UiRect area =
        rect ? rect->CanvasRect() : Canvas::CanvasArea(EngineCore::Current().Part<Input>().ScreenSize());
    return area.Centre() * Canvas::Scale(EngineCore::Current().Part<Input>().ScreenSize());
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

// True means that the events were queued, not that a click happened: whatever is topmost at the
// object's centre takes them.
bool UiSystem::Tap(const std::string& path, int pointer)
{
    GameObject* object = FindTarget(path);
    if (!object) {
        return false;
    }
    const glm::vec2 at = ScreenCentre(*object);
    EngineCore::Current().Part<Input>().QueuePointerDown(at, pointer);
    EngineCore::Current().Part<Input>().QueuePointerUp(at, pointer);
    return true;
}

bool UiSystem::Hold(const std::string& path, int pointer)
{
    GameObject* object = FindTarget(path);
    if (!object) {
        return false;
    }
    // No up event is queued, so the hold lasts until one arrives for the same pointer.
    EngineCore::Current().Part<Input>().QueuePointerDown(ScreenCentre(*object), pointer);
    return true;
}

} // namespace engine
