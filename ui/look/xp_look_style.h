#pragma once

#include <QProxyStyle>

namespace lumenquote {

// The blue XP-like look of the standard controls, on top of the Fusion style:
// flat frames of edit boxes and drop-down lists with a small rounded blue
// drop-down button, rounded push-button faces with their state gradients, and
// rounded group frames. Everything else is the base style's. It draws only:
// sizes, focus and keys stay as they are, and it leaves the palette alone.
class XpLookStyle : public QProxyStyle {
  Q_OBJECT

 public:
  XpLookStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl sub_control, const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* return_data = nullptr) const override;

  using QProxyStyle::polish;
  using QProxyStyle::unpolish;
  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;

 private:
  void DrawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
  void DrawPushButtonLabel(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
  void DrawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                    const QWidget* widget) const;
  void DrawComboBoxLabel(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const;
  void DrawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                    const QWidget* widget) const;
  QRect ComboBoxRect(const QStyleOptionComplex* option, SubControl sub_control,
                     const QWidget* widget) const;
  QRect GroupBoxRect(const QStyleOptionComplex* option, SubControl sub_control,
                     const QWidget* widget) const;
};

}  // namespace lumenquote
