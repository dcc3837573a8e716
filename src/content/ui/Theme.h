#pragma once

#include <glm/glm.hpp>

// The look every screen shares: a deep navy ground, one warm accent that marks whatever can be
// pressed, white for what is read, gold for coins and wins, cyan for the nitro.
namespace content::theme {

inline constexpr glm::vec4 ACCENT{1.0f, 0.45f, 0.12f, 1.0f};     // every pressable face or icon
inline constexpr glm::vec4 PANEL_RIM{0.30f, 0.38f, 0.52f, 0.9f}; // a box's light edge
inline constexpr glm::vec4 SECONDARY{0.17f, 0.22f, 0.31f, 1.0f}; // the face of a lesser button
inline constexpr glm::vec4 GLASS{0.04f, 0.06f, 0.10f, 0.55f};    // plates over the moving world
inline constexpr glm::vec4 STRIP{0.04f, 0.06f, 0.10f, 0.88f};    // the menu's top and bottom bars
inline constexpr glm::vec4 DIM{0.01f, 0.02f, 0.05f, 0.62f};      // the world behind an open panel
inline constexpr glm::vec4 TEXT{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 TEXT_SOFT{0.72f, 0.78f, 0.88f, 1.0f}; // labels beside values
inline constexpr glm::vec4 GOLD{1.0f, 0.80f, 0.22f, 1.0f};
inline constexpr glm::vec4 NITRO{0.25f, 0.85f, 1.0f, 1.0f};
inline constexpr glm::vec4 TRACK{0.05f, 0.07f, 0.11f, 0.75f};   // the empty part of a bar
inline constexpr glm::vec4 OUTLINE{0.02f, 0.03f, 0.06f, 0.85f}; // the rim of text over the world

inline constexpr float BUTTON_RADIUS = 16.0f; // reference pixels
inline constexpr float PANEL_RADIUS = 24.0f;

} // namespace content::theme
