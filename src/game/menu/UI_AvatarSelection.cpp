/*
 * Rebuilds the avatar grid each time the panel is enabled and turns a press on an item into a
 * selection or a purchase. An item carries its avatar id as its name, which is how SelectAvatar
 * learns what was pressed and how ItemOf finds an item again. Selecting changes the profile first;
 * the marker then follows through SelectAvatarObject, which waits briefly, sets vTarget and raises
 * isMoving. Update moves the marker while that flag is up, and GlideMarker lowers it on landing.
 * Cleaning must come before showing, since ShowAvatars adds items without removing earlier ones.
 */
#include "game/menu/UI_AvatarSelection.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "game/data/Coins.h"
#include "game/data/GAME.h"
#include "game/data/GameData.h"
#include "game/data/ProfileKeys.h"
#include "game/menu/UIManager.h"
#include "game/menu/UI_Notice.h"
#include "game/menu/UI_TopBar.h"
#include "game/services/GameText.h"
#include "game/services/SFXManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>

namespace {

// Ownership is matched by id, not by pointer, and null entries in the list are passed over.
bool Owns(const GAME& profile, int avatarId)
{
    const auto& owned = profile.user.avatarsOwned;
    return std::any_of(owned.begin(), owned.end(),
                       [&](const UserAvatar* a) { return a && a->id == avatarId; });
}

// Makes an item look unlocked. The two children are looked up separately, so an item that lacks
// either one is still handled.
void ClearStatus(engine::GameObject& item)
{
    if (engine::GameObject* status = item.FindChild("Image_Status")) {
        status->SetActive(false);
    }
    if (engine::GameObject* price = item.FindChild("Image_Status/Text_Price")) {
        if (auto* text = price->GetComponent<engine::Text>()) {
            text->text.clear();
        }
    }
}

void RefreshTopBar()
{
    if (UI_TopBar* top = UIManager::PanelComponent<UI_TopBar>(UIManager::PANELNAME::PANEL_TOP)) {
        top->UpdateUserDetails();
    }
}

} // namespace

glm::vec3 SlerpPosition(const glm::vec3& from, const glm::vec3& to, float t)
{
    // In double precision and with atan2: acos of a dot near 1 cannot resolve the last small angles,
    // and the glide would stall short of its target.
    const glm::dvec3 a(from), b(to);
    // The vectors are taken from the origin, so their lengths and directions blend separately.
    // From (2,0,0) to (0,4,0) with t = 0.5 the length becomes 3 and the direction turns 45 of the
    // 90 degrees, giving about (2.12, 2.12, 0), where a straight blend would give (1, 2, 0).
    const double fromLength = glm::length(a), toLength = glm::length(b);
    const double length = fromLength + (toLength - fromLength) * t;
    if (fromLength < 1e-9 || toLength < 1e-9) {
        return glm::vec3(a + (b - a) * double(t)); // no direction to turn
    }
    const glm::dvec3 ua = a / fromLength, ub = b / toLength;
    glm::dvec3 axis = glm::cross(ua, ub);
    const double angle = std::atan2(glm::length(axis), glm::dot(ua, ub));
    // With equal directions the cross product is zero and normalising it would give NaN, so just
    // the length changes.
    if (angle < 1e-12) {
        return glm::vec3(ua * length);
    }
    if (glm::length(axis) < 1e-12) { // opposite directions: any perpendicular axis will do
        // The helper axis must not lie along ua, or this cross product would be zero too. For ua =
        // (1,0,0) the y axis is taken and the result is (0,0,1).
        axis = glm::cross(ua, std::fabs(ua.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0));
    }
    const glm::dquat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return glm::vec3((turn * ua) * length);
}

void UI_AvatarSelection::OnEnable()
{
    CleanAvatars();
    ShowAvatars();
}

// Ends a glide in progress. Enabling the panel again rebuilds the grid and starts the marker
// routine, which sets a new target.
void UI_AvatarSelection::OnDisable()
{
    isMoving = false;
}

// The template's parent serves as the container, so no separate reference is kept. The result is
// null when the template is gone or has no parent.
engine::GameObject* UI_AvatarSelection::Container() const
{
    const engine::GameObject* item = itemAvatar.Get();
    engine::Transform* parent = item ? item->transform().Parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// Moves the marker one level above the grid. Without a marker, a container or a parent above it,
// the marker stays where it is.
void UI_AvatarSelection::ParkMarker()
{
    engine::GameObject* marker = imageSelected.Get();
    engine::GameObject* container = Container();
    engine::Transform* holder = container ? container->transform().Parent() : nullptr;
    if (marker && holder) {
        marker->transform().SetParent(holder, true);
    }
}

void UI_AvatarSelection::RefreshAvatars()
{
    CleanAvatars();
    ShowAvatars();
}

void UI_AvatarSelection::CleanAvatars()
{
    // Must come before the loop: a marker at rest is a child of the current avatar's item and
    // would be destroyed along with it.
    ParkMarker();
    // Hidden at once and removed at the end of the frame, so no look-up meets an old item again.
    for (engine::GameObject* item : engine::GameObject::FindGameObjectsWithTag(ITEM_TAG)) {
        item->SetActive(false);
        engine::Destroy(*item);
    }
}

void UI_AvatarSelection::ShowAvatars()
{
    const GameData* catalogue = GameData::instance.Get();
    // BuildItem uses the template and its container unchecked, so both are verified here before
    // the first item is made.
    if (!catalogue || !itemAvatar || !Container()) {
        engine::Debug::LogError("Avatar selection needs the catalogue and its template item");
        return;
    }
    for (const auto& avatar : catalogue->avatars) {
        BuildItem(avatar->id, avatar->avatarPrice);
    }
    // Started after the loop, because the routine looks for the current avatar among the new
    // items.
    StartRoutine("SelectAvatarObject", &UI_AvatarSelection::SelectAvatarObject);
}

// Fills one copy of the template. Without a profile the item is shown as locked, with its price.
void UI_AvatarSelection::BuildItem(int avatarId, int price)
{
    engine::GameObject* container = Container();
    engine::GameObject& item = engine::Instantiate(*itemAvatar, &container->transform());
    item.transform().localScale = glm::vec3(1.0f);
    item.transform().localPosition = glm::vec3(0.0f);
    item.tag = ITEM_TAG;
    if (auto* image = item.GetComponent<engine::Image>()) {
        image->picture = engine::Resources::LoadPicture("Avatars/" + std::to_string(avatarId));
    }
    const GAME* profile = GAME::instance.Get();
    engine::GameObject* status = item.FindChild("Image_Status");
    engine::GameObject* priceObject = item.FindChild("Image_Status/Text_Price");
    engine::Text* priceText = priceObject ? priceObject->GetComponent<engine::Text>() : nullptr;
    if (profile && Owns(*profile, avatarId)) {
        ClearStatus(item);
    } else {
        if (status) {
            status->SetActive(true);
            if (auto* lock = status->GetComponent<engine::Image>()) {
                lock->picture = imageAvatarLocked;
            }
        }
        if (priceText) {
            priceText->text = engine::FormatN0(price);
        }
    }
    // The current avatar is shown unlocked even if the owned list does not contain it.
    if (profile && avatarId == profile->user.currentAvatarId) {
        ClearStatus(item);
    }
    // SelectAvatar parses this name back into the id and ItemOf compares it as text, so it must
    // stay the plain decimal number.
    item.name = std::to_string(avatarId);
    // The template's press handler would name the template: each item names itself.
    if (auto* button = item.GetComponent<engine::Button>()) {
        // The handler keeps weak references, so a press that arrives after the panel or the item
        // has gone does nothing.
        const engine::Weak<UI_AvatarSelection> self(this);
        const engine::Weak<engine::GameObject> pressed(&item);
        button->onClick.clear();
        button->AddClick([self, pressed] {
            if (self && pressed) {
                self->SelectAvatar(pressed.Get());
            }
        });
    }
    // The template is inactive, so the copy is switched on here, once its picture, status, name
    // and handler are in place.
    item.SetActive(true);
}

// Scans from the last child to the first, so of two matching items the later sibling wins. The
// active check passes over items that CleanAvatars has hidden but that exist until the end of the
// frame, and also the inactive template, which shares this container.
engine::GameObject* UI_AvatarSelection::ItemOf(int avatarId) const
{
    const engine::GameObject* container = Container();
    if (!container) {
        return nullptr;
    }
    const std::string name = std::to_string(avatarId);
    const engine::Transform& t = container->transform();
    for (int i = t.ChildCount() - 1; i >= 0; --i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        if (child.name == name && child.ActiveSelf() && child.tag == ITEM_TAG) {
            return &child;
        }
    }
    return nullptr;
}

// An owned avatar just becomes current and the marker moves. A locked one goes through
// PurchaseAvatar, and success rebuilds the grid so that its lock and price disappear.
void UI_AvatarSelection::SelectAvatar(engine::GameObject* item)
{
    GAME* profile = GAME::instance.Get();
    if (!item || !profile) {
        engine::Debug::LogError("No avatar item or profile to select with");
        return;
    }
    if (engine::GameObject* current = ItemOf(profile->user.currentAvatarId)) {
        if (engine::GameObject* status = current->FindChild("Image_Status")) {
            status->SetActive(false);
        }
    }
    int avatarId = 0;
    const std::string& name = item->name;
    // The whole name has to be a number: "12" yields 12, while "12a" stops early and an empty name
    // fails, and both are rejected.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), avatarId);
    if (error != std::errc() || end != name.data() + name.size()) {
        engine::Debug::LogError("Avatar item " + name + " names no avatar");
        return;
    }
    if (Owns(*profile, avatarId)) {
        profile->user.currentAvatarId = avatarId;
        profile->SaveAvatars();
        // No item changes its lock state here, so the grid stays and the marker routine alone is
        // started.
        StartRoutine("SelectAvatarObject", &UI_AvatarSelection::SelectAvatarObject);
        return;
    }
    if (PurchaseAvatar(avatarId)) {
        SFXManager::PlayIfCarried("purchase");
        CleanAvatars();
        ShowAvatars();
    } else {
        SFXManager::PlayIfCarried("locked");
    }
}

// Needs a live GAME instance, which SelectAvatar has checked. Returns true when the commit
// succeeded; the refusals return before anything is changed.
bool UI_AvatarSelection::PurchaseAvatar(int avatarId)
{
    GAME& profile = *GAME::instance;
    const GameData* catalogue = GameData::instance.Get();
    const UserAvatar* avatar = catalogue ? catalogue->GetAvatarById(avatarId) : nullptr;
    if (!avatar) {
        engine::Debug::LogError("Avatar " + std::to_string(avatarId) + " is not in the catalogue");
        return false;
    }
    // Coins are held both in the profile and in the settings store. Both balances must cover the
    // price, and each is then charged from its own value.
    const int stored = engine::Settings::GetInt(ProfileKeys::COINS, 0);
    if (!Coins::CanPay(profile.user.coins, avatar->avatarPrice) ||
        !Coins::CanPay(stored, avatar->avatarPrice)) {
        UI_Notice::Post(Tr("金币不足"));
        return false;
    }
    // Ownership, current avatar and coins are one commit: a purchase is kept whole or not at all.
    const bool isBought = profile.ChangeProfile([&] {
        profile.UnlockAvatar(*avatar);
        profile.user.currentAvatarId = avatar->id;
        // Comes after the unlock and the new current avatar, so that both are in the profile when
        // it saves.
        profile.SaveAvatars();
        profile.user.coins = Coins::Take(profile.user.coins, avatar->avatarPrice);
        engine::Settings::SetInt(ProfileKeys::COINS, Coins::Take(stored, avatar->avatarPrice));
    });
    // Runs whether or not the commit succeeded, so the bar is redrawn from the profile as it
    // stands afterwards.
    RefreshTopBar();
    UI_Notice::Post(Tr(isBought ? "已购买头像" : "购买未能保存"));
    return isBought;
}

engine::Routine UI_AvatarSelection::SelectAvatarObject()
{
    co_await engine::WaitForSeconds(MARKER_DELAY);
    // Looked up after the wait, not before: the profile, the item or the marker may have changed
    // or gone during the delay.
    const GAME* profile = GAME::instance.Get();
    engine::GameObject* item = profile ? ItemOf(profile->user.currentAvatarId) : nullptr;
    engine::GameObject* marker = imageSelected.Get();
    if (!item || !marker) {
        co_return;
    }
    ClearStatus(*item);
    // A world position, read after the delay, because the marker glides outside the container and
    // cannot use the item's local coordinates.
    vTarget = item->transform().Position();
    marker->SetActive(true);
    // Takes the marker out of the item it last rested in before Update begins to move it.
    ParkMarker();
    isMoving = true;
    RefreshTopBar();
}

void UI_AvatarSelection::Update()
{
    if (isMoving) {
        GlideMarker();
    }
}

// Each frame covers a fixed share of what remains. If both positions lie in one direction from the
// origin, 10 units become 8.5, then about 7.2, and fall below REST_DISTANCE after 33 frames.
void UI_AvatarSelection::GlideMarker()
{
    engine::GameObject* marker = imageSelected.Get();
    if (!marker) {
        isMoving = false;
        return;
    }
    engine::Transform& t = marker->transform();
    t.SetPosition(SlerpPosition(t.Position(), vTarget, GLIDE_FRACTION));
    // The steps keep shrinking without reaching the target, so a threshold has to end the glide.
    if (glm::distance(t.Position(), vTarget) >= REST_DISTANCE) {
        return;
    }
    isMoving = false;
    const GAME* profile = GAME::instance.Get();
    // The item is looked up again, as the grid may have been rebuilt during the glide. If there is
    // none, the marker stays under its present parent.
    if (engine::GameObject* item = profile ? ItemOf(profile->user.currentAvatarId) : nullptr) {
        t.SetParent(&item->transform(), true);
        // Closes the last small gap by centring the marker on the item.
        t.localPosition = glm::vec3(0.0f);
    }
}
