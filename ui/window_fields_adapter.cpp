#include "ui/window_fields_adapter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringDecoder>
#include <QStringEncoder>

#include "ui/controls/caption_label.h"
#include "ui/window/window.h"

namespace lumenquote {
namespace {

constexpr const char* kGbk = "GBK";

template <typename Kind>
Kind* ControlAs(const Window& window, std::string_view name) {
  return qobject_cast<Kind*>(window.control(name));
}

}  // namespace

std::string ToGbk(const QString& text) {
  QStringEncoder encoder(kGbk, QStringEncoder::Flag::Stateless);
  if (!encoder.isValid()) return text.toLatin1().toStdString();  // no codec: keep ASCII
  const QByteArray bytes = encoder.encode(text);
  return bytes.toStdString();
}

QString FromGbk(std::string_view bytes) {
  // Each text is whole: nothing carries over from one call to the next.
  QStringDecoder decoder(kGbk, QStringDecoder::Flag::Stateless);
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (!decoder.isValid()) return QString::fromLatin1(view);
  return decoder.decode(view);
}

std::string WindowFieldsAdapter::ReadText(std::string_view field) {
  const QLineEdit* box = ControlAs<QLineEdit>(window_, field);
  return box != nullptr ? ToGbk(box->text()) : std::string();
}

void WindowFieldsAdapter::WriteText(std::string_view field, std::string_view text) {
  QLineEdit* box = ControlAs<QLineEdit>(window_, field);
  if (box == nullptr) return;
  box->setText(FromGbk(text));
  // A written text shows from its start, as a typed one does before the
  // caret moves: a result longer than its box shows its leading digits.
  box->setCursorPosition(0);
}

std::int32_t WindowFieldsAdapter::SelectedIndex(std::string_view list) {
  const QComboBox* box = ControlAs<QComboBox>(window_, list);
  return box != nullptr ? box->currentIndex() : -1;
}

void WindowFieldsAdapter::SetCaption(std::string_view label, std::string_view caption) {
  if (CaptionLabel* target = ControlAs<CaptionLabel>(window_, label)) {
    target->setCaption(FromGbk(caption));
  }
}

}  // namespace lumenquote
