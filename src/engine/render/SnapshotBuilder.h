#pragma once

#include "engine/render/FrameSnapshot.h"

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class GlyphAtlas;
class Image;
class PoseHistory;
class Text;
class UiGroup;
struct UiRect;

// What the drawn texts showed over a run, for tests of the 2D layer: each entry is the object's path,
// ": ", and its text. A text overflows when a line is wider than its rectangle (a word too long to wrap)
// or its lines are taller than it; Chinese counts every CJK character drawn; a missing glyph is a
// character the font has no glyph for (it draws as a blank).
struct TextAudit
{
    static constexpr std::size_t LIMIT = 64; // entries kept of each kind
    std::set<std::string> overflowing;
    std::set<std::string> chinese;
    std::set<std::string> missingGlyphs;
};

// Takes the frame's snapshot from the running engine's scenes: the camera that draws, the environment,
// every visible mesh with its drawn matrix (moving bodies between their last two steps), the ground
// shadows, and the 2D layer's quads in canvas order. It only reads the scene.
class SnapshotBuilder
{
public:
    explicit SnapshotBuilder(GlyphAtlas& atlas) : atlas(atlas) {}

    void Take(FrameSnapshot& out, glm::ivec2 drawableSize, const PoseHistory* poses);
    const TextAudit& Texts() const { return audit; }

private:
    struct WorldWalk;
    void VisitWorld(const GameObject& object, const glm::mat4* correction, WorldWalk& walk);
    void TakeCamera(WorldWalk& walk, FrameSnapshot& out) const;
    void VisitUi(const GameObject& object, float pxPerRef, std::vector<UiQuad>& out);
    void AddImage(const GameObject& object, const Image& image, const UiRect& rect, float pxPerRef,
                  std::vector<UiQuad>& out) const;
    void AddText(const Text& text, const UiRect& rect, float pxPerRef, std::vector<UiQuad>& out);
    void AddFocusRing(const UiRect& rect, float cornerRadius, float pxPerRef, std::vector<UiQuad>& out) const;
    void ApplyGroup(const UiGroup& group, glm::vec2 centre, float pxPerRef, std::size_t first,
                    std::vector<UiQuad>& out) const;

    struct TextFindings
    {
        bool isOverflowing = false;
        bool hasChinese = false;
        bool isGlyphMissing = false;
    };
    void Audit(const Text& text, TextFindings found);

    GlyphAtlas& atlas;
    TextAudit audit;
    const PoseHistory* poses = nullptr;
    std::shared_ptr<const Material> defaultMaterial = std::make_shared<Material>();
};

} // namespace engine
