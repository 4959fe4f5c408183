#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "ui/controls/link_opener.h"

namespace lumenquote {

// A link: fills its rectangle with its background colour and draws its caption
// on one line, centred both ways, without underline; the pointer over it is a
// hand. A left press (not the release) opens its target. Its caption shows in
// the hover colour while the pointer is over it, otherwise in the visited
// colour when its latest press opened the target, otherwise in its normal
// colour. A press that fails shows nothing and leaves the link unvisited.
class LinkLabel : public QWidget {
  Q_OBJECT
 public:
  struct Colours {
    QColor normal, background, hover, visited;  // an invalid colour: the normal one
  };

  LinkLabel(const QString& caption, const QString& target, const Colours& colours, QWidget* parent);

  QString caption() const { return caption_; }
  QString target() const { return target_; }
  bool visited() const { return visited_; }
  bool hovered() const { return hovered_; }
  // The colour the caption is drawn in now.
  QColor captionColour() const;

  // Replaces the system's way of opening the target (for tests, say).
  void setOpener(LinkOpener opener) { opener_ = std::move(opener); }

 signals:
  // After every press on the link, with whether the target opened.
  void opened(bool success);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetHovered(bool hovered);

  QString caption_;
  QString target_;
  Colours colours_;
  LinkOpener opener_ = OpenWithSystem;
  bool visited_ = false;
  bool hovered_ = false;
};

}  // namespace lumenquote
