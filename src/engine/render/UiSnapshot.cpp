/*
 * Walks a tree of UI objects and turns images, texts and button states into a flat list of quads
 * in drawable pixels, parents before children. Each object remembers the list's length on entry;
 * once its children have added theirs, the tail from that index is its whole subtree, and button
 * looks and group effects are applied to that tail. Text is wrapped and placed glyph by glyph from
 * the atlas, whose white texel also paints plain areas. Findings about a text go to the audit as
 * it is laid out.
 */
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SnapshotBuilder.h"

#include "engine/core/EngineCore.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr glm::vec4 PRESSED_TINT{0.72f, 0.72f, 0.72f, 1.0f};
constexpr glm::vec4 DISABLED_TINT{0.55f, 0.55f, 0.58f, 0.6f};
constexpr glm::vec4 FOCUSED_TINT{1.12f, 1.12f, 1.12f, 1.0f};
constexpr glm::vec4 FOCUS_RING{1.0f, 0.97f, 0.85f, 0.95f};
constexpr float FOCUS_RING_WIDTH = 5.0f; // reference pixels
constexpr float PRESSED_SCALE = 0.96f;   // a held button sinks a little into the screen
constexpr float BUTTON_BEVEL = 1.0f;

// Null for a missing or a disabled button, so callers treat both as a plain object.
const Button* DrawnButton(const GameObject& object)
{
    const auto* button = object.GetComponent<Button>();
    return button && button->Enabled() ? button : nullptr;
}

// Scales the quads from first on about pivot, then moves them, all in drawable pixels.
void MoveQuads(std::vector<UiQuad>& quads, std::size_t first, glm::vec2 pivot, float scale, glm::vec2 offset)
{
    for (std::size_t i = first; i < quads.size(); ++i) {
        UiQuad& q = quads[i];
        // With pivot 100 and scale 0.96, an edge at 50 moves to 100 - 48 = 52.
        q.min = pivot + (q.min - pivot) * scale + offset;
        q.max = pivot + (q.max - pivot) * scale + offset;
        q.cornerRadius *= scale;
    }
}

// Multiplies, so the tints of nested objects and groups compound, alpha included.
void Tint(std::vector<UiQuad>& quads, std::size_t first, glm::vec4 tint)
{
    for (std::size_t i = first; i < quads.size(); ++i) {
        quads[i].color *= tint;
    }
}

UiQuad::Fill FillOf(FillMethod method)
{
    switch (method) {
    case FillMethod::HORIZONTAL:
        return UiQuad::Fill::HORIZONTAL;
    case FillMethod::VERTICAL:
        return UiQuad::Fill::VERTICAL;
    case FillMethod::RADIAL:
        return UiQuad::Fill::RADIAL;
    }
    return UiQuad::Fill::NONE;
}

// Where a line may break: after a space, or after any Chinese character.
bool IsBreak(char32_t c)
{
    return c == U' ' || c >= 0x2E80;
}

struct Line
{
    std::u32string text;
    float width = 0.0f;
};

} // namespace

// Adds the subtree's quads to the end of out in drawing order: ring, image, text, children. Button
// and group changes come last because they act on what was added since first, so inner effects are
// in place before outer ones multiply them. An inactive object ends its branch.
void SnapshotBuilder::VisitUi(const GameObject& object, float pxPerRef, std::vector<UiQuad>& out)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    const UiRect area =
        rect ? rect->CanvasRect() : Canvas::CanvasArea(EngineCore::Current().Part<Input>().ScreenSize());
    const std::size_t first = out.size();
    const Button* button = DrawnButton(object);
    const bool isFocused =
        button && button->interactable && EngineCore::Current().Part<UiSystem>().FocusedButton() == button;
    const auto* image = object.GetComponent<Image>();
    if (isFocused) {
        AddFocusRing(area, image ? image->cornerRadius : 0.0f, pxPerRef, out);
    }
    if (image && image->Enabled()) {
        AddImage(object, *image, area, pxPerRef, out);
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->Enabled() && !text->text.empty()) {
        AddText(*text, area, pxPerRef, out);
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        VisitUi(t.GetChild(i).gameObject(), pxPerRef, out);
    }
    const glm::vec2 centre = area.Centre() * pxPerRef;
    if (button) {
        // The whole button, label and icon included, takes its state's look.
        const bool isPressed = EngineCore::Current().Part<UiSystem>().IsDrawnPressed(*button);
        // The ring is the quad at first, so the tint starts after it and the ring keeps its
        // colour. The pressed scaling starts at first, so the ring shrinks with the face.
        const std::size_t face = isFocused ? first + 1 : first;
        // Disabled beats pressed, and pressed beats focused, so at most one tint applies.
        if (!button->interactable) {
            Tint(out, face, DISABLED_TINT);
        } else if (isPressed) {
            Tint(out, face, PRESSED_TINT);
            MoveQuads(out, first, centre, PRESSED_SCALE, glm::vec2(0.0f));
        } else if (isFocused) {
            Tint(out, face, FOCUSED_TINT);
        }
    }
    // Texts of a fully faded group have already been audited by now, although their quads are
    // dropped.
    if (const auto* group = object.GetComponent<UiGroup>(); group && group->Enabled()) {
        ApplyGroup(*group, centre, pxPerRef, first, out);
    }
}

// Fades, scales and moves a subtree's finished quads. The offset is in reference pixels, hence the
// conversion; an alpha of 1 or more leaves the colours alone.
void SnapshotBuilder::ApplyGroup(const UiGroup& group, glm::vec2 centre, float pxPerRef, std::size_t first,
                                 std::vector<UiQuad>& out) const
{
    if (group.alpha <= 0.0f) {
        out.resize(first); // nothing to see: nothing to fill
        return;
    }
    if (group.alpha < 1.0f) {
        Tint(out, first, {1.0f, 1.0f, 1.0f, group.alpha});
    }
    if (group.drawScale != 1.0f || group.drawOffset != glm::vec2(0.0f)) {
        MoveQuads(out, first, centre, group.drawScale, group.drawOffset * pxPerRef);
    }
}

// One filled quad, 5 reference pixels larger on each side, that goes in before the face so that
// its rim shows around it. The radius grows by the same 5 to keep the rim even at the corners: 12
// becomes 17.
void SnapshotBuilder::AddFocusRing(const UiRect& rect, float cornerRadius, float pxPerRef,
                                   std::vector<UiQuad>& out) const
{
    UiQuad ring;
    ring.min = (glm::vec2(rect.x, rect.y) - FOCUS_RING_WIDTH) * pxPerRef;
    ring.max = (glm::vec2(rect.x + rect.width, rect.y + rect.height) + FOCUS_RING_WIDTH) * pxPerRef;
    ring.color = FOCUS_RING;
    ring.uvMin = ring.uvMax = atlas.WhiteUv();
    ring.isGlyph = true;
    ring.cornerRadius = (cornerRadius + FOCUS_RING_WIDTH) * pxPerRef;
    out.push_back(std::move(ring));
}

// Adds one quad, or none when the fill is empty or the colour fully transparent. Only an enabled
// button on the same object gives it a bevel, cut to 0.3 of its strength while pressed.
void SnapshotBuilder::AddImage(const GameObject& object, const Image& image, const UiRect& rect,
                               float pxPerRef, std::vector<UiQuad>& out) const
{
    if (image.fillAmount <= 0.0f || image.color.a <= 0.0f) {
        return;
    }
    UiQuad quad;
    quad.min = glm::vec2(rect.x, rect.y) * pxPerRef;
    quad.max = glm::vec2(rect.x + rect.width, rect.y + rect.height) * pxPerRef;
    quad.color = image.color;
    if (const Button* button = DrawnButton(object)) {
        quad.bevel = EngineCore::Current().Part<UiSystem>().IsDrawnPressed(*button) ? BUTTON_BEVEL * 0.3f
                                                                                    : BUTTON_BEVEL;
    }
    quad.picture = image.picture;
    if (!image.picture) {
        quad.uvMin = quad.uvMax = atlas.WhiteUv();
        quad.isGlyph = true; // the atlas's white texel: full coverage
    }
    if (image.fillAmount < 1.0f) {
        quad.fill = FillOf(image.fillMethod);
        quad.fillAmount = image.fillAmount;
    }
    quad.cornerRadius = image.cornerRadius * pxPerRef;
    out.push_back(std::move(quad));
}

// Wraps the text into lines, audits the result, then emits quads line by line, centred vertically
// in the rectangle. Text that rounds to less than 4 pixels, or comes before the atlas is loaded,
// is neither drawn nor audited.
void SnapshotBuilder::AddText(const Text& text, const UiRect& rect, float pxPerRef, std::vector<UiQuad>& out)
{
    const int px = static_cast<int>(std::lround(text.fontSize * pxPerRef));
    if (px < 4 || !atlas.IsLoaded()) {
        return;
    }
    const float maxWidth = rect.width * pxPerRef;
    std::vector<Line> lines(1);
    // Index in the current line's text where the next line would begin; npos while it has no
    // break.
    std::size_t lastBreak = std::u32string::npos;
    bool isGlyphMissing = false;
    for (char32_t c : GlyphAtlas::Decode(text.text)) {
        if (c == U'\n') {
            lines.emplace_back();
            lastBreak = std::u32string::npos;
            continue;
        }
        Line& line = lines.back();
        const GlyphAtlas::Glyph& shape = atlas.Get(c, px, text.isBold);
        const float advance = shape.advance;
        isGlyphMissing = isGlyphMissing || !shape.isInFont;
        // Spaces may run past the edge; any other character wraps what follows the last break.
        // With a limit of 100 and advances of 10, the d of "hello world" would reach 110, so
        // "worl" moves down with width 40 and "hello " keeps 60. A word without a break before it
        // stays and overflows.
        if (line.width + advance > maxWidth && lastBreak != std::u32string::npos && c != U' ') {
            Line next;
            next.text = line.text.substr(lastBreak);
            line.text.erase(lastBreak);
            for (char32_t moved : next.text) {
                const float a = atlas.Get(moved, px, text.isBold).advance;
                next.width += a;
                line.width -= a;
            }
            lines.push_back(std::move(next));
            lastBreak = std::u32string::npos;
        }
        // Fetched again because adding a line may reallocate the vector and leave the earlier
        // reference dangling.
        Line& current = lines.back();
        current.text.push_back(c);
        current.width += advance;
        if (IsBreak(c)) {
            lastBreak = current.text.size();
        }
    }

    const float lineHeight = atlas.LineHeight(px);
    constexpr float SLACK = 1.0f; // pixels, for rounding
    bool isOverflowing = lineHeight * float(lines.size()) > rect.height * pxPerRef + SLACK;
    bool hasChinese = false;
    for (const Line& line : lines) {
        isOverflowing = isOverflowing || line.width > maxWidth + SLACK;
        hasChinese = hasChinese || std::any_of(line.text.begin(), line.text.end(),
                                               [](char32_t c) { return c >= 0x2E80 && c < 0xA000; });
    }
    Audit(text, {.isOverflowing = isOverflowing, .hasChinese = hasChinese, .isGlyphMissing = isGlyphMissing});
    // A block taller than the rectangle spills equally above and below. At one pixel per reference
    // pixel, two lines of 20 in a rectangle from 100 to 160 start at 130 - 20 = 110.
    const float top = (rect.y + rect.height * 0.5f) * pxPerRef - lineHeight * float(lines.size()) * 0.5f;
    // The effect goes under every glyph of the text, then the glyphs on top. A shadow is the glyph
    // moved down and right; an outline is the glyph grown all round, one quad each.
    glm::vec2 effectShift(0.0f);
    int rim = 0;
    if (text.effect == TextEffect::SHADOW) {
        effectShift = glm::vec2(std::max(1.0f, std::round(px * 0.06f)));
    } else if (text.effect == TextEffect::OUTLINE) {
        rim = std::max(1, static_cast<int>(std::lround(px * 0.07f)));
    }
    glm::vec4 effectColor = text.effectColor;
    effectColor.a *= text.color.a;
    // Layer 0 is the effect and layer 1 the text itself; without an effect only layer 1 runs.
    for (int layer = text.effect == TextEffect::NONE ? 1 : 0; layer < 2; ++layer) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Line& line = lines[n];
            float x = rect.x * pxPerRef;
            if (text.alignment == TextAlign::CENTER) {
                x += (maxWidth - line.width) * 0.5f;
            } else if (text.alignment == TextAlign::RIGHT) {
                x += maxWidth - line.width;
            }
            const float baseline = std::round(top + lineHeight * float(n) + atlas.Ascent(px));
            x = std::round(x);
            for (char32_t c : line.text) {
                // The step comes from the plain glyph for both layers, so a grown outline stays
                // aligned with its letter.
                const float advance = atlas.Get(c, px, text.isBold).advance;
                const GlyphAtlas::Glyph& glyph = atlas.Get(c, px, text.isBold, layer == 0 ? rim : 0);
                if (glyph.size.x > 0.0f) {
                    UiQuad quad;
                    quad.min =
                        glm::vec2(x, baseline) + glyph.offset + (layer == 0 ? effectShift : glm::vec2(0.0f));
                    quad.max = quad.min + glyph.size;
                    quad.uvMin = glyph.uvMin;
                    quad.uvMax = glyph.uvMax;
                    quad.color = layer == 0 ? effectColor : text.color;
                    quad.isGlyph = true;
                    out.push_back(std::move(quad));
                }
                x += advance;
            }
        }
    }
}

// Files the text under each finding by its full path, such as Menu/Title: Play. The sets ignore
// repeats, so drawing the same text again takes no new place; once a set holds LIMIT entries, new
// ones are dropped.
void SnapshotBuilder::Audit(const Text& text, TextFindings found)
{
    if (!found.isOverflowing && !found.hasChinese && !found.isGlyphMissing) {
        return;
    }
    std::string path = text.gameObject().name;
    for (const Transform* up = text.transform().Parent(); up; up = up->Parent()) {
        path = up->gameObject().name + "/" + path;
    }
    const std::string entry = path + ": " + text.text;
    if (found.isOverflowing && audit.overflowing.size() < TextAudit::LIMIT) {
        audit.overflowing.insert(entry);
    }
    if (found.hasChinese && audit.chinese.size() < TextAudit::LIMIT) {
        audit.chinese.insert(entry);
    }
    if (found.isGlyphMissing && audit.missingGlyphs.size() < TextAudit::LIMIT) {
        audit.missingGlyphs.insert(entry);
    }
}

} // namespace engine
