#pragma once

#include <string>

#include "platform/engine/hud/color.h"
#include "platform/engine/hud/widget.h"

namespace kunai {

// The root of the HUD: a portrait rectangle of `size` canvas units that the renderer fits to the
// window.
class Canvas : public Widget {
  public:
    static constexpr WidgetKind kKind = WidgetKind::Canvas;
    Canvas(std::string name, Vector2 referenceSize);

  protected:
    std::unique_ptr<Widget> CloneSelf() const override { return CopyOf(*this); }
};

enum class TextAlignment { Left, Center, Right };

class Text : public Widget {
  public:
    static constexpr WidgetKind kKind = WidgetKind::Text;
    explicit Text(std::string name) : Widget(std::move(name), kKind) {}

    std::string text;
    Color color;
    int fontSize = 28;
    TextAlignment alignment = TextAlignment::Center;
    // The language-table id of a fixed label; 0 while the text is written by code.
    int labelId = 0;

  protected:
    std::unique_ptr<Widget> CloneSelf() const override { return CopyOf(*this); }
};

// How a partly filled image is cut: the fill grows from the named side.
enum class FillDirection { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

class Image : public Widget {
  public:
    static constexpr WidgetKind kKind = WidgetKind::Image;
    explicit Image(std::string name);

    // An asset path such as "Image/UI/Character/Ninja_01"; empty draws a plain tinted rectangle.
    std::string sprite;
    Color tint;
    FillDirection fillDirection = FillDirection::None;
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

  protected:
    std::unique_ptr<Widget> CloneSelf() const override { return CopyOf(*this); }

  private:
    float m_fillAmount = 1;
};

// A bar showing a value 0..1 (gauges and progress); the player does not drag it.
class Slider : public Widget {
  public:
    static constexpr WidgetKind kKind = WidgetKind::Slider;
    explicit Slider(std::string name) : Widget(std::move(name), kKind) {}

    Color fillColor;
    Color backgroundColor{0, 0, 0, 0.5f};
    float value() const { return m_value; }
    void SetValue(float value);

  protected:
    std::unique_ptr<Widget> CloneSelf() const override { return CopyOf(*this); }

  private:
    float m_value = 0;
};

}  // namespace kunai
