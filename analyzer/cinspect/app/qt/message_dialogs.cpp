/*
 * Builds the main window's small dialogs and does the text search for the message bar. The find
 * dialog searches nothing itself: it calls its owner with a button number, and the owner reads the
 * stored fields. find_in_control works on the control alone and knows nothing of the dialog. The
 * property sheet and the about box are laid out from control tables, made anew for each call, and
 * return what their run gives.
 */
#include "analyzer/cinspect/app/qt/message_dialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "analyzer/cinspect/app/ids.h"
#include "common/srcgui/model/file_properties.h"
#include "common/srcgui/model/find_text.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

QString tr_text(const char* en) { return ui::qt::text(ui::translated(en)); }

using K = ui::ControlKind;
// The control table below and the FindTextView base both take their ids from here, so the base
// finds the controls that the template lays out.
constexpr srcgui::FindTextIds kFindIds = {1109, 1091, 1110, 1111};
constexpr ui::ControlSpec kFindControls[] = {
    {K::kLabel, -1, "Find &what:", 6, 8, 73, 10},
    {K::kEdit, kFindIds.text, nullptr, 81, 6, 134, 13},
    {K::kDefaultButton, kFindNext, "&Find Next", 223, 6, 50, 14},
    {K::kCheck, kFindIds.match_case, "Match &case", 6, 28, 107, 12},
    {K::kRadio, kFindIds.up, "&Up", 119, 28, 44, 12, ui::kGroupStart},
    {K::kRadio, kFindIds.down, "&Down", 165, 28, 50, 12},
    {K::kButton, kFindClose, "Close", 223, 24, 50, 14},
};
constexpr ui::DialogSpec kFindTemplate = {kMsgFindDialog, 0, "Find", "Sans Serif", 9, 279, 44, kFindControls};
const ui::TemplateRegistration kFindTemplateRegistered{kFindTemplate};

}  // namespace

CMsgFindDlg::CMsgFindDlg(std::function<void(int)> to_owner, QWidget* parent)
    : FindTextView(kFindTemplate, kFindIds, {}, parent), to_owner_(std::move(to_owner)) {
  // The owner destroys this window, so Qt must not delete it on a close as well.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void CMsgFindDlg::focus_text() { get<QLineEdit>(kFindIds.text)->setFocus(); }

bool CMsgFindDlg::press(int button) {
  // Cancel never reaches the base class: it becomes the same close request that the Close button
  // and the close box send.
  if (button != ui::kCancel) return FindTextView::press(button);
  to_owner_(kFindClose);
  return true;
}

// Find Next reads the controls into fields before it calls the owner, because text(), match_case()
// and direction() answer from fields. With an empty text the user gets a warning and the owner is
// not called. Close leaves the fields as they were.
bool CMsgFindDlg::press_other(int button) {
  if (button == kFindClose) {
    to_owner_(kFindClose);
    return true;
  }
  if (button != kFindNext) return false;
  exchange_ok();
  if (fields.text.empty()) {
    ui::message_box(ui::text(3007), ui::Icon::kWarning, ui::Buttons::kOk);
    return false;
  }
  to_owner_(kFindNext);
  return false;
}

void CMsgFindDlg::closeEvent(QCloseEvent* e) {
  // The close box asks the owner as the Close button does; the owner
  // destroys the window.
  e->ignore();
  to_owner_(kFindClose);
}

// The search runs on UTF-8 bytes while the cursor counts UTF-16 units, so positions are converted
// on the way in and again on the way out. The start is the beginning of the selection in both
// directions, or the cursor where nothing is selected.
bool find_in_control(QPlainTextEdit* control, const std::string& text, bool forward, bool match_case) {
  control->setFocus();
  const QString all = control->toPlainText();
  const QByteArray bytes = all.toUtf8();
  const QTextCursor sel = control->textCursor();
  // Offsets in bytes of the text and in characters of the control.
  const long start = QStringView(all).left(sel.selectionStart()).toUtf8().size();
  const QByteArray pattern = ui::qt::text(text).toUtf8();
  const long at = srcgui::find_next(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                    std::string_view(pattern.constData(), static_cast<size_t>(pattern.size())), start,
                                    forward, match_case);
  // Without a match the selection stays as it was, but the control has already taken the focus.
  if (at < 0) return false;
  // Decoding the bytes before the match gives its cursor position: in "é ab" the match "ab" is at
  // byte 3, and those 3 bytes decode to 2 units, so from is 2.
  const int from = static_cast<int>(QString::fromUtf8(bytes.constData(), at).size());
  QTextCursor c(control->document());
  c.setPosition(from);
  // KeepAnchor leaves the anchor at from, so this second move selects the match. The control shows
  // it only once setTextCursor hands the changed copy back.
  c.setPosition(from + static_cast<int>(QString::fromUtf8(pattern).size()), QTextCursor::KeepAnchor);
  control->setTextCursor(c);
  return true;
}

namespace {

constexpr int kIconBox = 1423, kPathEdit = 1421, kDateText = 1422, kKindText = 1425;
constexpr ui::ControlSpec kPropertyControls[] = {
    {K::kCustom, kIconBox, nullptr, 7, 7, 20, 20},
    {K::kLabel, -1, "Path:", 34, 9, 30, 10},
    {K::kEdit, kPathEdit, nullptr, 66, 7, 206, 13, ui::kReadOnly},
    {K::kLabel, -1, "Date:", 34, 27, 30, 10},
    {K::kLabel, kDateText, nullptr, 66, 27, 206, 10},
    {K::kLabel, -1, "Kind:", 34, 43, 30, 10},
    {K::kLabel, kKindText, nullptr, 66, 43, 206, 10},
    {K::kDefaultButton, ui::kOk, "OK", 115, 64, 50, 14},
};
constexpr ui::DialogSpec kPropertyTemplate = {624, 0, "Properties", "Sans Serif", 9, 280, 86, kPropertyControls};
const ui::TemplateRegistration kPropertyTemplateRegistered{kPropertyTemplate};

// The about dialog: the program's icon, its title and version, OK.
inline constexpr int kAboutIcon = 1100, kAboutTitle = 1101, kAboutVersion = 1102;
constexpr ui::ControlSpec kAboutControls[] = {
    {K::kCustom, kAboutIcon, nullptr, 10, 10, 20, 20},
    {K::kLabel, kAboutTitle, nullptr, 40, 10, 160, 10},
    {K::kLabel, kAboutVersion, nullptr, 40, 24, 160, 10},
    {K::kDefaultButton, ui::kOk, "OK", 80, 42, 50, 14},
};
constexpr ui::DialogSpec kAboutTemplate = {kAboutDialog, 0, "About C Inspector", "Sans Serif", 9, 210, 64, kAboutControls};
const ui::TemplateRegistration kAboutTemplateRegistered{kAboutTemplate};

}  // namespace

int show_about(const std::string& title, const std::string& version, QWidget* parent) {
  ui::qt::Dialog d(kAboutTemplate, parent);
  // The template holds only a custom control for the icon, so the label is made here, named after
  // its id (c1100) and put in that place.
  auto* icon = new QLabel(&d);
  icon->setObjectName(QStringLiteral("c%1").arg(kAboutIcon));
  icon->setPixmap(ui::qt::icon(ids::kAppIcon).pixmap(32, 32));
  d.place(kAboutIcon, icon);
  d.get<QLabel>(kAboutTitle)->setText(ui::qt::text(title));
  d.get<QLabel>(kAboutVersion)->setText(ui::qt::text(version));
  return d.run();
}

int show_file_properties(const std::string& path, int kind, const std::string& title, QWidget* parent) {
  ui::qt::Dialog d(kPropertyTemplate, parent);
  d.setWindowTitle(ui::qt::text(title));
  const srcgui::KindPresentation& k = srcgui::presentation_of(kind);
  auto* icon = new QLabel(&d);
  icon->setObjectName(QStringLiteral("c%1").arg(kIconBox));
  icon->setPixmap(ui::qt::icon(k.icon).pixmap(32, 32));
  d.place(kIconBox, icon);
  auto* path_edit = d.get<QLineEdit>(kPathEdit);
  path_edit->setText(ui::qt::text(path.empty() ? std::string(ui::text(3590)) : path));
  // The end of a long path is what tells the files apart.
  path_edit->setCursorPosition(static_cast<int>(path_edit->text().size()));
  std::time_t when = 0;
  // The date stays empty when there is no path or the file's time cannot be read. The path is
  // tested first, so no time is asked for an empty one.
  const std::string date = !path.empty() && srcgui::file_write_time(path, &when)
                               ? srcgui::format_file_time(when, ui::text(3589), ui::text(3588))
                               : std::string();
  d.get<QLabel>(kDateText)->setText(ui::qt::text(date));
  d.get<QLabel>(kKindText)->setText(ui::qt::text(ui::text(k.text)));
  return d.run();
}

// main_frame serves only to centre the window and is not its Qt parent, so it does not delete this
// window with its children.
CCompileProgressDlg::CCompileProgressDlg(QWidget* main_frame) : QDialog(nullptr) {
  setObjectName(QStringLiteral("dialog621"));
  setWindowTitle(tr_text("Compile"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr_text("The compile run stops before its next source file."), this), 0, 0);
  if (main_frame != nullptr) move(main_frame->geometry().center() - rect().center());
}

// show() returns at once, unlike a modal run, so the event loop can still deliver the queued call
// that reports the end of the compile run.
bool CCompileProgressDlg::Open() {
  show();
  return true;
}

}  // namespace cinspect
