#include "platform/engine/hud/graphic_widgets.h"

#include <algorithm>

namespace kunai {
namespace {

// Not-a-number reads as empty rather than spreading into the renderer.
float Clamp01(float v) {
    return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

}  // namespace

Canvas::Canvas(std::string name, Vector2 referenceSize) : Widget(std::move(name), kKind) {
    size = referenceSize;
}

std::unique_ptr<Widget> Canvas::CloneSelf() const {
    auto copy = std::make_unique<Canvas>(name(), size);
    CopyBaseTo(*copy);
    return copy;
}

std::unique_ptr<Widget> Text::CloneSelf() const {
    auto copy = std::make_unique<Text>(name());
    CopyBaseTo(*copy);
    copy->text = text;
    copy->color = color;
    copy->fontSize = fontSize;
    copy->alignment = alignment;
    copy->labelId = labelId;
    return copy;
}

Image::Image(std::string name) : Widget(std::move(name), kKind) {
    raycastTarget = true;
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = Clamp01(amount);
}

std::unique_ptr<Widget> Image::CloneSelf() const {
    auto copy = std::make_unique<Image>(name());
    CopyBaseTo(*copy);
    copy->sprite = sprite;
    copy->tint = tint;
    copy->fillDirection = fillDirection;
    copy->m_fillAmount = m_fillAmount;
    return copy;
}

void Slider::SetValue(float value) {
    m_value = Clamp01(value);
}

std::unique_ptr<Widget> Slider::CloneSelf() const {
    auto copy = std::make_unique<Slider>(name());
    CopyBaseTo(*copy);
    copy->fillColor = fillColor;
    copy->backgroundColor = backgroundColor;
    copy->m_value = m_value;
    return copy;
}

}  // namespace kunai
