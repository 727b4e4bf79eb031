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

Image::Image(std::string name) : Widget(std::move(name), kKind) {
    raycastTarget = true;
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = Clamp01(amount);
}

void Slider::SetValue(float value) {
    m_value = Clamp01(value);
}

}  // namespace kunai
