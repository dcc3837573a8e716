#include "engine/render/GlyphAtlas.h"
#include "engine/render/SnapshotBuilder.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {

constexpr glm::vec4 PRESSED_TINT{0.72f, 0.72f, 0.72f, 1.0f};
constexpr glm::vec4 DISABLED_TINT{0.55f, 0.55f, 0.58f, 0.6f};
constexpr float BUTTON_BEVEL = 1.0f;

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

void SnapshotBuilder::VisitUi(const GameObject& object, float pxPerRef, std::vector<UiQuad>& out)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    const UiRect area = rect ? rect->CanvasRect() : Canvas::CanvasArea(Engine::Current().input.ScreenSize());
    if (const auto* image = object.GetComponent<Image>(); image && image->Enabled()) {
        AddImage(object, *image, area, pxPerRef, out);
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->Enabled() && !text->text.empty()) {
        AddText(*text, area, pxPerRef, out);
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        VisitUi(t.GetChild(i).gameObject(), pxPerRef, out);
    }
}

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
    if (const auto* button = object.GetComponent<Button>(); button && button->Enabled()) {
        const Button* pressed = Engine::Current().ui.PressedButton();
        quad.color *=
            !button->interactable ? DISABLED_TINT : (pressed == button ? PRESSED_TINT : glm::vec4(1.0f));
        quad.bevel = pressed == button ? BUTTON_BEVEL * 0.3f : BUTTON_BEVEL;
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

void SnapshotBuilder::AddText(const Text& text, const UiRect& rect, float pxPerRef, std::vector<UiQuad>& out)
{
    const int px = static_cast<int>(std::lround(text.fontSize * pxPerRef));
    if (px < 4 || !atlas.IsLoaded()) {
        return;
    }
    const float maxWidth = rect.width * pxPerRef;
    std::vector<Line> lines(1);
    std::size_t lastBreak = std::u32string::npos;
    for (char32_t c : GlyphAtlas::Decode(text.text)) {
        if (c == U'\n') {
            lines.emplace_back();
            lastBreak = std::u32string::npos;
            continue;
        }
        Line& line = lines.back();
        const float advance = atlas.Get(c, px).advance;
        if (line.width + advance > maxWidth && lastBreak != std::u32string::npos && c != U' ') {
            Line next;
            next.text = line.text.substr(lastBreak);
            line.text.erase(lastBreak);
            for (char32_t moved : next.text) {
                const float a = atlas.Get(moved, px).advance;
                next.width += a;
                line.width -= a;
            }
            lines.push_back(std::move(next));
            lastBreak = std::u32string::npos;
        }
        Line& current = lines.back();
        current.text.push_back(c);
        current.width += advance;
        if (IsBreak(c)) {
            lastBreak = current.text.size();
        }
    }

    const float lineHeight = atlas.LineHeight(px);
    const float top = (rect.y + rect.height * 0.5f) * pxPerRef - lineHeight * float(lines.size()) * 0.5f;
    std::vector<glm::vec2> offsets;
    if (text.effect == TextEffect::SHADOW) {
        const float d = std::max(1.0f, std::round(px * 0.06f));
        offsets = {{d, d}};
    } else if (text.effect == TextEffect::OUTLINE) {
        const float d = std::max(1.0f, std::round(px * 0.07f));
        offsets = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    }
    glm::vec4 effectColor = text.effectColor;
    effectColor.a *= text.color.a;
    // The effect goes under every glyph of the text, then the glyphs on top.
    for (int layer = offsets.empty() ? 1 : 0; layer < 2; ++layer) {
        const std::vector<glm::vec2> shifts = layer == 0 ? offsets : std::vector<glm::vec2>{{0.0f, 0.0f}};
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
                const GlyphAtlas::Glyph& glyph = atlas.Get(c, px);
                if (glyph.size.x > 0.0f) {
                    for (const glm::vec2& shift : shifts) {
                        UiQuad quad;
                        quad.min = glm::vec2(x, baseline) + glyph.offset + shift;
                        quad.max = quad.min + glyph.size;
                        quad.uvMin = glyph.uvMin;
                        quad.uvMax = glyph.uvMax;
                        quad.color = layer == 0 ? effectColor : text.color;
                        quad.isGlyph = true;
                        out.push_back(std::move(quad));
                    }
                }
                x += glyph.advance;
            }
        }
    }
}

} // namespace engine
