#pragma once

#include "engine/core/Picture.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

struct UI_AvatarSelectionSettings
{
    engine::Weak<engine::GameObject> itemAvatar; // the template item, inactive
    std::shared_ptr<engine::Picture> imageAvatarSelected;
    std::shared_ptr<engine::Picture> imageAvatarLocked;
    engine::Weak<engine::GameObject> imageSelected; // the marker

    bool operator==(const UI_AvatarSelectionSettings&) const = default;
};

// Avatar selection ("PANEL_AVATARSELECTION"): a grid with one item per catalogue avatar, built from
// the inactive template itemAvatar into the template's parent (the container). Pressing an owned
// avatar selects it; pressing a locked one buys it when the coins suffice. A marker glides over the
// grid to the player's avatar and rests inside its item; while it glides it sits under the
// container's parent, so rebuilding the grid cannot remove it.
//
// Item layout: an Image on the item (the avatar picture), child "Image_Status" (lock picture, shown
// on locked items that are not current), "Image_Status/Text_Price" (the price), a Button on the item.
class UI_AvatarSelection : public engine::ComponentWith<UI_AvatarSelection, UI_AvatarSelectionSettings>
{
public:
    static constexpr const char* ITEM_TAG = "AvatarItem";
    static constexpr double MARKER_DELAY = 0.1;    // seconds before the marker sets off
    static constexpr float GLIDE_FRACTION = 0.15f; // share of the remaining way per frame
    static constexpr float REST_DISTANCE = 0.05f;  // world units; closer than this the marker lands

    UI_AvatarSelection() = default;
    // A copy keeps the scene's references, not a glide in progress.
    UI_AvatarSelection(const UI_AvatarSelection& other) : ComponentWith(other) {}

    glm::vec3 vTarget{0.0f}; // world position the marker glides to
    bool isMoving = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SelectAvatar(engine::GameObject* item);
    void RefreshAvatars();
    void CleanAvatars();
    void ShowAvatars();
    engine::Routine SelectAvatarObject();

    // The newest live item of the avatar, or none.
    engine::GameObject* ItemOf(int avatarId) const;

private:
    void BuildItem(int avatarId, int price);
    void ParkMarker();
    void GlideMarker();
    bool PurchaseAvatar(int avatarId);
    engine::GameObject* Container() const;
};

// The spherical blend of two positions as vectors from the origin: the direction turns by t of the
// angle between them and the length moves t of the way.
glm::vec3 SlerpPosition(const glm::vec3& from, const glm::vec3& to, float t);
