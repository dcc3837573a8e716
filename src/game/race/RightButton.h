#pragma once

#include "engine/scene/Component.h"

// Marks the right steering button; it carries no settings and does nothing by itself.
class RightButton : public engine::ComponentOf<RightButton>
{
};
