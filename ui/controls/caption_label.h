#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace lumenquote {

// The caption as drawn on one line: carriage returns and line feeds start no
// new line and show as nothing.
QString OneLineCaption(const QString& caption);

// The common part of the label kinds: a caption drawn on one line, left-aligned
// and vertically centred, in the label's text colour and font, cut off at the
// label's edges. Subclasses decide what lies behind the text.
class CaptionLabel : public QWidget {
  Q_OBJECT
 public:
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  QColor textColour() const { return textColour_; }

 protected:
  CaptionLabel(const QColor& textColour, QWidget* parent);

  void paintEvent(QPaintEvent* event) override;
  // Paints what lies behind the caption; nothing by default.
  virtual void paintBackground(QPainter& painter);

 private:
  QString caption_;
  QColor textColour_;
};

}  // namespace lumenquote
