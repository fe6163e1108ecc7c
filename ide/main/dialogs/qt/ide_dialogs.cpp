/*
 * Puts Qt windows around the dialog models and ties them to the dialog registry by name. When a
 * dialog is asked for, its registered handler builds the window over the caller's model, runs it
 * modally and returns the button that ended it. The two constructors here place their own widgets,
 * fill them from the model's Shift-JIS texts and localise last, through an adapter that lets the
 * toolkit-free localisation reach the widgets. Registration is counted, so each
 * register_ide_dialogs needs its matching unregister_ide_dialogs.
 */
#include "ide/main/dialogs/qt/ide_dialogs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QFontDatabase>
#include <QPlainTextEdit>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/dialogs/file_type_dialog.h"
#include "ide/main/dialogs/file_write_dialog.h"
#include "ide/main/dialogs/key_dialogs.h"
#include "ide/main/dialogs/templates.h"
#include "ide/main/dialogs/version_dialog.h"
#include "ide/main/texts/dialog_texts.h"
#include "ide/main/texts/strings.h"

namespace hq::qt {
namespace {

// The texts localise() writes into the templates, in the interface's
// language, for the audits of the program's templates.
const char* localised_text(int template_id, const ui::ControlSpec& c) {
  // Looks first for a row of the dialog's own texts, then applies the Cancel rule, and gives null
  // when neither has a text for the control. The result is a bare pointer, so the string resources
  // must be nul-terminated and outlive the call.
  const bool english = ui::language() != ui::Language::kJapanese;
  if (const hq::DialogTextRow* r = hq::find_dialog_texts(template_id))
    for (int i = 0; i < r->control_count; ++i)
      if (r->controls[i].control == c.id) return hq::string_resource(english ? r->controls[i].en : r->controls[i].ja).data();
  // Only for Japanese: a button with the Cancel number whose template text is "Cancel" gets the
  // Cancel string, and one with another text, or none, gets Close. In English such a button falls
  // through to null.
  if (c.id == hq::kCancelButton && !english)
    return hq::string_resource(c.text != nullptr && std::string_view(c.text) == "Cancel" ? hq::kStrCancel : hq::kStrClose)
        .data();
  return nullptr;
}
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kFileTypeSpecs, nullptr, localised_text},
    ui::TemplateRegistration{kVersionSpec, nullptr, localised_text},
    ui::TemplateRegistration{kKeyDefineSpec, nullptr, localised_text},
    ui::TemplateRegistration{kKeyListSpec, nullptr, localised_text},
    ui::TemplateRegistration{kMenuListSpec, nullptr, localised_text},
};

// A dialog as the localisation reaches it. The faces of the original
// system's dialog font are not on this one: the template's font stays.
class Texts final : public hq::LocalisedDialog {
 public:
  // Keeps only a reference, so it must not outlive the dialog; localise() makes one for the length
  // of a single call.
  explicit Texts(ui::qt::Dialog& d) : d_(d) {}
  void set_caption(std::string_view text) override { d_.setWindowTitle(ui::qt::from_sjis(text)); }
  bool has_control(int id) const override { return d_.control(id) != nullptr; }
  // The text the template gives the control: the widgets already show the
  // process's translations of it, which the Cancel rule must not see.
  std::string control_text(int id) const override {
    // The template's specification comes first, and the widgets are asked only when it has no text
    // for the control. Turning the order round would let a translated "Cancel" reach the rule and
    // come out as Close.
    for (const ui::ControlSpec& c : d_.form().spec().controls)
      if (c.id == id && c.text != nullptr) return c.text;
    if (auto* b = d_.get<QAbstractButton>(id)) return b->text().toStdString();
    if (auto* l = d_.get<QLabel>(id)) return l->text().toStdString();
    return {};
  }
  void set_control_text(int id, std::string_view text) override {
    const QString t = ui::qt::from_sjis(text);
    // Each kind of widget has its own setter, so the control is tried as a button, a label and a
    // group box in turn. A control of another kind, or a number the dialog lacks, is left alone.
    if (auto* b = d_.get<QAbstractButton>(id)) b->setText(t);
    else if (auto* l = d_.get<QLabel>(id)) l->setText(t);
    else if (auto* g = d_.get<QGroupBox>(id)) g->setTitle(t);
  }
  void set_control_font(int, std::string_view, int) override {}

 private:
  ui::qt::Dialog& d_;
};

// The product picture, drawn: no bitmap file ships with the program.
class ProductPicture final : public QWidget {
 public:
  explicit ProductPicture(QWidget* parent) : QWidget(parent) { setObjectName("product_picture"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x10, 0x3a, 0x6e));
    g.setColorAt(1, QColor(0x2f, 0x8f, 0xc8));
    p.fillRect(rect(), g);
    // A chip outline with its pins.
    const int s = qMin(width(), height()) / 2;
    // The chip is a square of half the shorter side, centred and then raised by a tenth of the
    // height to make room for the name. At 200 by 300, s is 100 and the square starts at x = 50, y
    // = 150 - 50 - 30 = 70.
    const QRect chip(width() / 2 - s / 2, height() / 2 - s / 2 - height() / 10, s, s);
    p.setPen(QPen(QColor(0xe8, 0xf0, 0xf8), 2));
    // Four lines each way, at the fifths of the chip, run right across it and 6 pixels beyond. The
    // body is drawn over them afterwards, so only the ends remain visible as pins; the order
    // matters.
    for (int i = 1; i < 5; ++i) {
      const int x = chip.left() + chip.width() * i / 5, y = chip.top() + chip.height() * i / 5;
      p.drawLine(x, chip.top() - 6, x, chip.bottom() + 6);
      p.drawLine(chip.left() - 6, y, chip.right() + 6, y);
    }
    p.setBrush(QColor(0x1b, 0x24, 0x30));
    p.drawRoundedRect(chip, 3, 3);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(chip, Qt::AlignCenter, QStringLiteral("513"));
    p.drawText(QRect(0, chip.bottom() + 8, width(), height() - chip.bottom() - 8), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("MERIDAX"));
  }
};

// Counts the open registrations. It is a plain int without a lock, so registering and
// unregistering belong on one thread.
int g_registered = 0;

}  // namespace

// A buddy receives the focus when the label's mnemonic is pressed. Pairs whose label the dialog
// does not have are skipped.
void set_buddies(ui::qt::Dialog& dialog, std::initializer_list<std::pair<int, int>> label_and_control) {
  for (const auto& [label, control] : label_and_control)
    if (auto* l = dialog.get<QLabel>(label)) l->setBuddy(dialog.control(control));
}

void localise(ui::qt::Dialog& dialog, bool english) {
  Texts texts(dialog);
  hq::LocaliseDialog(texts, dialog.template_id(), english);
}

// The kind's value is the index into kFileTypeSpecs, so the templates must stay in the order of
// the kinds.
FileTypeDialog::FileTypeDialog(hq::FileTypeChoice& choice, bool english, QWidget* parent)
    : Dialog(kFileTypeSpecs[static_cast<int>(choice.kind())], parent), choice_(choice), list_(new QListWidget) {
  place(choice.row().list_id, list_);
  get<QLabel>(choice.row().label_id)->setBuddy(list_);
  for (const hq::FileTypeChoice::Entry& e : choice.entries()) list_->addItem(ui::qt::from_sjis(e.text));
  // Has to follow the filling of the list, since a row can be made current only once it exists.
  list_->setCurrentRow(choice.selection());
  // The clicked item is made current before OK is pressed, because exchange_ok() takes the choice
  // from the current row.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    list_->setCurrentItem(item);
    press(ui::kOk);
  });
  localise(*this, english);
}

ui::Exchange FileTypeDialog::exchange_ok() {
  // The row goes into the model before Accept, which is given no row and works on the selection
  // stored there.
  choice_.select(list_->currentRow());
  choice_.Accept();
  return std::nullopt;
}

VersionDialog::VersionDialog(hq::CVersionDlg& model, QWidget* parent) : Dialog(kVersionSpec, parent), model_(model) {
  // The picture is a widget of its own put in the place of a template control, so it is added
  // before the rest is filled in.
  place(hq::kVersionPicture, new ProductPicture(this));
  QPlainTextEdit* edit = report();
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  edit->setFont(fixed);
  // Fixed font and no wrapping together keep the report's columns aligned; a long line scrolls
  // sideways instead.
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  QString text = ui::qt::from_sjis(model.text());
  text.remove(QLatin1Char('\r'));
  edit->setPlainText(text);
  localise(*this, model.english());
}

QPlainTextEdit* VersionDialog::report() const { return get<QPlainTextEdit>(hq::kVersionText); }

// The model decides what these buttons do, and its result is passed on unchanged.
bool VersionDialog::press_other(int button) { return model_.Press(button); }

void register_ide_dialogs() {
  // Only the first call registers; later ones just raise the count. After two calls, the first
  // unregister brings the count from 2 to 1 and leaves the dialogs in place, and the second
  // removes them.
  if (g_registered++ > 0) return;
  for (const hq::FileTypeDialogRow& row : hq::kFileTypeDialogs)
    ui::register_dialog<ui::NoModel, hq::FileTypeChoice>(row.class_name, [](ui::NoModel*, hq::FileTypeChoice& c) {
      // Evaluated each time a dialog opens, not at registration, so it follows the language of the
      // program then running. Without an application object the dialog is English.
      const bool english = hq::app() ? hq::app()->englishUi() != 0 : true;
      FileTypeDialog dialog(c, english, ui::qt::main_window());
      return dialog.run();
    });
  // This one has no template window: the model goes to the file chooser, which is run in the same
  // way.
  ui::register_dialog<ui::NoModel, hq::CFileWriteDlg>(hq::kFileWriteDialogName, [](ui::NoModel*, hq::CFileWriteDlg& m) {
    ui::qt::FileChooser chooser(m, ui::qt::main_window());
    return chooser.run();
  });
  // The window lives only as long as run(), while the model belongs to the caller, who reads the
  // result from it afterwards.
  ui::register_dialog<ui::NoModel, hq::CKeyDefineDlg>(hq::kKeyDefineDialogName, [](ui::NoModel*, hq::CKeyDefineDlg& m) {
    KeyDefineDialog dialog(m, ui::qt::main_window());
    return dialog.run();
  });
  ui::register_dialog<ui::NoModel, hq::KeyListRequest>(hq::kKeyListDialogName, [](ui::NoModel*, hq::KeyListRequest& r) {
    KeyListDialog dialog(r, ui::qt::main_window());
    return dialog.run();
  });
  ui::register_dialog<ui::NoModel, hq::CMenuListDlg>(hq::kMenuListDialogName, [](ui::NoModel*, hq::CMenuListDlg& m) {
    MenuListDialog dialog(m, ui::qt::main_window());
    return dialog.run();
  });
  ui::register_dialog<ui::NoModel, hq::CVersionDlg>(hq::kVersionDialogName, [](ui::NoModel*, hq::CVersionDlg& m) {
    VersionDialog dialog(m, ui::qt::main_window());
    return dialog.run();
  });
}

void unregister_ide_dialogs() {
  // A call without a registration stops at the first test and leaves the count at 0, so a surplus
  // call cannot make it negative and upset a later registration.
  if (g_registered == 0 || --g_registered > 0) return;
  // The names removed here must match those registered above; a dialog added there needs its line
  // here too, or its handler stays behind.
  for (const hq::FileTypeDialogRow& row : hq::kFileTypeDialogs) ui::unregister_dialog(row.class_name);
  ui::unregister_dialog(hq::kFileWriteDialogName);
  ui::unregister_dialog(hq::kVersionDialogName);
  for (const char* name : {hq::kKeyDefineDialogName, hq::kKeyListDialogName, hq::kMenuListDialogName})
    ui::unregister_dialog(name);
}

}  // namespace hq::qt
