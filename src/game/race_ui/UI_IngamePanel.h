#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// Marks the in-race panel and holds two of its references for the scene; it has no behaviour.
class UI_IngamePanel : public engine::ComponentOf<UI_IngamePanel>
{
public:
    engine::Weak<engine::GameObject> pausePanel;
    engine::Weak<engine::Image> imageNOS;
};
