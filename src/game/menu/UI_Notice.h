#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

// A short notice at the top of the menu that answers the player: a purchase made or refused, the
// desktop's answer to the host's pages. It shows for SECONDS and goes; a new notice replaces the last.
// The object stays active (its plate comes and goes), so Post finds it by name.
class UI_Notice : public engine::ComponentOf<UI_Notice>
{
public:
    static constexpr const char* OBJECT = "Canvas/Notice";
    static constexpr double SECONDS = 3.0;

    engine::Weak<engine::GameObject> plate;
    engine::Weak<engine::Text> text;

    void Show(const std::string& shown);
    void Hide();
    // Shows the text on the menu's notice, if the menu has one.
    static void Post(const std::string& shown);
    // The text the notice shows, empty when it is hidden.
    std::string Shown() const;
};
