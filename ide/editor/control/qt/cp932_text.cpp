/*
 * Converts between the control's code page 932 bytes and Qt strings by way of UTF-16, and puts a
 * table of two-language texts on a dialog's widgets.
 */
#include "ide/editor/control/qt/cp932_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "ide/editor/view/unicode_map.h"

namespace uxo::qt {

QString from_cp932(std::string_view bytes) { return QString::fromStdU16String(DecodeText(bytes)); }

QString message_from_cp932(std::string_view bytes) { return QString::fromStdU16String(DecodeMessage(bytes)); }

std::string to_cp932(const QString& text) { return EncodeText(text.toStdU16String()); }

// Each id is tried as a label, then a button, then a group box, and one that fits none is passed
// over. In the jump dialog's table 0 sets the caption, 1025 a label and kCancel a button.
void apply_texts(ui::qt::Dialog& dialog, std::span<const DialogText> texts, ui::Language language) {
  for (const DialogText& t : texts) {
    const QString s = ui::qt::from_sjis(language == ui::Language::kJapanese ? t.japanese : t.english);
    if (t.id == 0) {
      dialog.setWindowTitle(s);
    } else if (auto* label = dialog.get<QLabel>(t.id)) {
      label->setText(s);
    } else if (auto* button = dialog.get<QAbstractButton>(t.id)) {
      button->setText(s);
    } else if (auto* box = dialog.get<QGroupBox>(t.id)) {
      box->setTitle(s);
    }
  }
}

}  // namespace uxo::qt
