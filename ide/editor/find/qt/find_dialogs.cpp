/*
 * Builds the find or replace window and the tag list window from tables of controls and texts, and
 * ties them to their models. The find window shows the model's values and reads its controls back
 * before a command runs, so a press acts on what is on the screen. The tag list works the other
 * way round: it observes its model, and its rows change when the model reports a change. Both end
 * by asking the editor control to close them, unless they have been detached.
 */
#include "ide/editor/find/qt/find_dialogs.h"

#include <QLabel>
#include <QLineEdit>

#include "common/ui/model/template_registry.h"
#include "common/ui/qt/find_options_view.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/qt/cp932_text.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo::qt {

namespace {

using ui::ControlKind;

// Find mode: the template; replace mode puts its row under the find text
// and the Replace button in the place of Find All, the buttons below it
// each one step down.
inline constexpr ui::ControlSpec kFindControls[] = {
    {ControlKind::kLabel, kFindLabel, "&Find what:", 7, 9, 78, 11},
    {ControlKind::kEdit, kFindEdit, "", 87, 7, 153, 14},
    {ControlKind::kCheck, kWordCheck, "Match &whole word only", 7, 40, 105, 10},
    {ControlKind::kCheck, kCaseCheck, "Match &case", 7, 51, 123, 10},
    {ControlKind::kCheck, kRegexCheck, "&Regular expression", 7, 64, 105, 10},
    {ControlKind::kCheck, kFuzzyCheck, "&Ambiguous search", 7, 77, 105, 10},
    {ControlKind::kGroupBox, 1100, "Direction", 133, 38, 42, 42},
    {ControlKind::kRadio, kUpRadio, "Up", 138, 50, 34, 10, ui::kGroupStart},
    {ControlKind::kRadio, kDownRadio, "Down", 138, 63, 34, 10},
    {ControlKind::kGroupBox, 1101, "From", 178, 37, 62, 55},
    {ControlKind::kRadio, kCaretRadio, "Cursor", 183, 48, 50, 10, ui::kGroupStart},
    {ControlKind::kRadio, kTopRadio, "Text start", 183, 61, 55, 10},
    {ControlKind::kRadio, kEndRadio, "Text end", 183, 74, 50, 10},
    {ControlKind::kDefaultButton, ui::kOk, "Find &Next", 245, 7, 50, 14},
    {ControlKind::kButton, kFindAllButton, "Find A&ll", 245, 24, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 245, 41, 50, 14},
    {ControlKind::kButton, kFindHelp, "&Help", 245, 59, 50, 14},
};
inline constexpr ui::DialogSpec kFindSpec = {kFindTemplate, 0, "Find in Current File", "Sans Serif", 9, 302, 99,
                                             kFindControls};

// The second edit at y 23 moves the check boxes and the group boxes with their radios down by 5,
// the word check from 40 to 45 for example, and the height in the spec below grows by the same 5,
// from 99 to 104. Moving one of them alone would break that match with find mode.
inline constexpr ui::ControlSpec kReplaceControls[] = {
    {ControlKind::kLabel, kFindLabel, "&Find what:", 7, 9, 78, 11},
    {ControlKind::kEdit, kFindEdit, "", 87, 7, 153, 14},
    {ControlKind::kLabel, kReplaceLabel, "R&eplace with:", 7, 25, 78, 11},
    {ControlKind::kEdit, kReplaceEdit, "", 87, 23, 153, 14},
    {ControlKind::kCheck, kWordCheck, "Match &whole word only", 7, 45, 105, 10},
    {ControlKind::kCheck, kCaseCheck, "Match &case", 7, 56, 123, 10},
    {ControlKind::kCheck, kRegexCheck, "&Regular expression", 7, 69, 105, 10},
    {ControlKind::kCheck, kFuzzyCheck, "&Ambiguous search", 7, 82, 105, 10},
    {ControlKind::kGroupBox, 1100, "Direction", 133, 43, 42, 42},
    {ControlKind::kRadio, kUpRadio, "Up", 138, 55, 34, 10, ui::kGroupStart},
    {ControlKind::kRadio, kDownRadio, "Down", 138, 68, 34, 10},
    {ControlKind::kGroupBox, 1101, "From", 178, 42, 62, 55},
    {ControlKind::kRadio, kCaretRadio, "Cursor", 183, 53, 50, 10, ui::kGroupStart},
    {ControlKind::kRadio, kTopRadio, "Text start", 183, 66, 55, 10},
    {ControlKind::kRadio, kEndRadio, "Text end", 183, 79, 50, 10},
    {ControlKind::kDefaultButton, ui::kOk, "Find &Next", 245, 7, 50, 14},
    {ControlKind::kButton, kReplaceButton, "Re&place", 245, 24, 50, 14},
    {ControlKind::kButton, kFindAllButton, "Replace A&ll", 245, 41, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 245, 58, 50, 14},
    {ControlKind::kButton, kFindHelp, "&Help", 245, 75, 50, 14},
};
inline constexpr ui::DialogSpec kReplaceSpec = {kFindTemplate, 0, "Replace", "Sans Serif", 9, 302, 104,
                                                kReplaceControls};

inline constexpr DialogText kFindTexts[] = {
    {0, "Find in Current File", "ｶﾚﾝﾄﾌｧｲﾙ検索"},
    {kFindLabel, "&Find what:", "検索する文字列(&F)："},
    {kWordCheck, "Match &whole word only", "単語単位で探す(&W)"},
    {kCaseCheck, "Match &case", "大文字と小文字を区別する(&C)"},
    {kRegexCheck, "&Regular expression", "正規表現(&R)"},
    {kFuzzyCheck, "&Ambiguous search", "あいまい検索(&A)"},
    {1100, "Direction", "方向"},
    {1101, "From", "位置"},
    {kUpRadio, "Up", "上へ"},
    {kDownRadio, "Down", "下へ"},
    {kCaretRadio, "Cursor", "ｶｰｿﾙ"},
    {kTopRadio, "Text start", "ﾃｷｽﾄ先頭"},
    {kEndRadio, "Text end", "ﾃｷｽﾄ末尾"},
    {ui::kOk, "Find &Next", "次を検索(&N)"},
    {kFindAllButton, "Find A&ll", "全て検索(&L)"},
    {ui::kCancel, "Cancel", "ｷｬﾝｾﾙ"},
    {kFindHelp, "&Help", "ﾍﾙﾌﾟ(&H)"},
};
// Holds just what replace mode adds or words differently; its other texts come from kFindTexts.
inline constexpr DialogText kReplaceTexts[] = {
    {0, "Replace", "置換"},
    {kReplaceLabel, "R&eplace with:", "置換する文字列(&E)："},
    {kReplaceButton, "Re&place", "置換(&P)"},
    {kFindAllButton, "Replace A&ll", "全て置換(&L)"},
};

inline constexpr ui::ControlSpec kTagControls[] = {
    {ControlKind::kLabel, 1004, "&Tags", 7, 7, 50, 14},
    {ControlKind::kCustom, kTagList, nullptr, 7, 23, 115, 85},
    {ControlKind::kButton, kReleaseButton, "&Release", 130, 21, 50, 14},
    {ControlKind::kButton, kReleaseAllButton, "Release &All", 129, 41, 55, 14},
    {ControlKind::kDefaultButton, ui::kOk, "&Close", 70, 118, 50, 14},
    {ControlKind::kButton, kTagListHelp, "&Help", 130, 118, 50, 14},
};
inline constexpr ui::DialogSpec kTagSpec = {kTagListTemplate, 0, "Tag List", "Sans Serif", 9, 187, 139, kTagControls};

inline constexpr DialogText kTagTexts[] = {
    {0, "Tag List", "ﾀｸﾞ一覧"},
    {1004, "&Tags", "ﾀｸﾞ(&T)"},
    {kReleaseButton, "&Release", "解除(&R)"},
    {kReleaseAllButton, "Release &All", "すべて解除(&A)"},
    {ui::kOk, "&Close", "閉じる(&C)"},
    {kTagListHelp, "&Help", "ﾍﾙﾌﾟ(&H)"},
};
// Find and replace are entered separately although both specs carry kFindTemplate. The replace
// entry needs both text tables, because its own lacks the shared labels.
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{kFindSpec, nullptr, table_text<kFindTexts>},
    ui::TemplateRegistration{kReplaceSpec, nullptr, table_text<kFindTexts, kReplaceTexts>},
    ui::TemplateRegistration{kTagSpec, nullptr, table_text<kTagTexts>},
};

// Filled by position, so the order must follow the members of FindOptionIds; two ids swapped here
// would tie a control to the wrong option.
inline constexpr ui::qt::FindOptionIds kOptionIds = {kWordCheck, kCaseCheck, kRegexCheck, kFuzzyCheck, kUpRadio,
                                                     kDownRadio, kCaretRadio, kTopRadio, kEndRadio};

}  // namespace

FindDialog::FindDialog(EditorControl& control, int mode, QWidget* parent)
    : FocusDialog(control, mode ? kReplaceSpec : kFindSpec, kFindFocus, parent), model_(control, mode) {
  apply_texts(*this, kFindTexts, control.language());
  // Has to come second: id 0, the title, and kFindAllButton are in both tables, and replace mode's
  // wording must be the one that stays.
  if (mode) apply_texts(*this, kReplaceTexts, control.language());
  // Loaded and shown before textChanged is connected, so this first filling of the edit does not
  // write back into the model.
  model_.Load();
  show_values();
  // The find text alone is followed as it is typed, because the buttons depend on it. The replace
  // text and the options wait for read_values().
  connect(get<QLineEdit>(kFindEdit), &QLineEdit::textChanged, this, [this] {
    model_.values().find_text = to_cp932(get<QLineEdit>(kFindEdit)->text());
    refresh_buttons();
  });
}

void FindDialog::show_values() {
  const FindValues& v = model_.values();
  get<QLineEdit>(kFindEdit)->setText(from_cp932(v.find_text));
  // Only the replace spec has this edit, so in find mode the pointer is null.
  if (auto* e = get<QLineEdit>(kReplaceEdit)) e->setText(from_cp932(v.replace_text));
  ui::qt::show_find_options(*this, kOptionIds, v);
  refresh_buttons();
}

void FindDialog::read_values() {
  FindValues& v = model_.values();
  v.find_text = to_cp932(get<QLineEdit>(kFindEdit)->text());
  if (auto* e = get<QLineEdit>(kReplaceEdit)) v.replace_text = to_cp932(e->text());
  // The cast assigns the FindOptions part alone, so the two texts read above are kept.
  static_cast<ui::FindOptions&>(v) = ui::qt::read_find_options(*this, kOptionIds);
}

void FindDialog::refresh_buttons() {
  const bool on = model_.buttons_enabled();
  // Cancel and Help are left out and stay usable with an empty find text. In find mode there is no
  // kReplaceButton, hence the null check.
  for (int id : {int(ui::kOk), int(kFindAllButton), int(kReplaceButton)})
    if (QWidget* w = control(id)) w->setEnabled(on);
}

void FindDialog::FindSettingsChanged() {
  // Read first to save a replace text still being typed: Load() overwrites the find text and the
  // options but not the replace text, and show_values() then writes all of them to the controls.
  read_values();
  model_.Load();
  show_values();
}

void FindDialog::on_ok() {
  read_values();
  // Tested again after reading, so an empty find text starts no search however the press arrived.
  if (model_.buttons_enabled()) model_.FindNext();
}

bool FindDialog::press_other(int button) {
  read_values();
  // Replace acts in mode 1 alone, while Find All below acts in both modes and leaves it to the
  // model whether to find or to replace.
  if (button == kReplaceButton && model_.mode() == 1 && model_.buttons_enabled()) model_.Replace();
  if (button == kFindAllButton && model_.buttons_enabled()) model_.FindOrReplaceAll();
  if (button == kFindHelp)
    ShowHelpKeyword(std::string(ControlText(model_.help_keyword_id(), control_.language())), control_.language());
  return false;
}

void FindDialog::on_close() {
  if (detached_) return;
  // The values are read and stored before the control is asked to close the dialog, so text typed
  // but not yet searched for is kept as the control's find text.
  read_values();
  model_.Close();
  control_.CloseDialog(this);
}

TagListDialog::TagListDialog(EditorControl& control, QWidget* parent)
    : FocusDialog(control, kTagSpec, kTagListFocus, parent), model_(control), list_(new QListWidget(this)) {
  // The template only reserves a kCustom area under this id; the list itself is made by this
  // constructor.
  place(kTagList, list_);
  if (auto* label = get<QLabel>(1004)) label->setBuddy(list_);
  apply_texts(*this, kTagTexts, control.language());
  // Lines already tagged are added by hand before the observer is set, so Inserted() brings only
  // later ones and no line gets two rows.
  for (uint32_t line : model_.lines()) list_->addItem(QString::number(line));
  model_.set_observer(this);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { refresh_buttons(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // A row's text is its line number and nothing else, so it converts straight back.
    control_.JumpLine(item->text().toInt());
    if (control_.window()) control_.window()->ScrollCaret();
  });
  refresh_buttons();
  if (!model_.lines().empty()) list_->setFocus();
}

// The model must hold the new line by the time it calls this. Rows keep the order of lines(), so
// one index serves both.
void TagListDialog::Inserted(int index) { list_->insertItem(index, QString::number(model_.lines()[size_t(index)])); }
// takeItem() takes the row out of the list and hands its ownership to the caller, so it must be
// deleted here.
void TagListDialog::Removed(int index) { delete list_->takeItem(index); }
void TagListDialog::Cleared() { list_->clear(); }

void TagListDialog::refresh_buttons() {
  // Qt can have a current row that is not selected, so the selection is asked first; -1 stands for
  // no row.
  const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
  control(kReleaseButton)->setEnabled(model_.release_enabled(row));
  control(kReleaseAllButton)->setEnabled(model_.release_all_enabled());
}

bool TagListDialog::press_other(int button) {
  // No row is removed here: the model reports the release back through Removed() or Cleared(). The
  // buttons are refreshed at the end, when the rows have changed.
  if (button == kReleaseButton) model_.Release(list_->selectedItems().isEmpty() ? -1 : list_->currentRow());
  if (button == kReleaseAllButton) model_.ReleaseAll();
  if (button == kTagListHelp)
    ShowHelpKeyword(std::string(ControlText(kStrHelpTagList, control_.language())), control_.language());
  refresh_buttons();
  return false;
}

void TagListDialog::on_close() {
  if (detached_) return;
  // The observer is taken off before the close, so a later tag change does not reach rows of a
  // dialog on its way out.
  model_.set_observer(nullptr);
  control_.CloseDialog(this);
}

void TagListDialog::detach() {
  // Taken off first, so nothing that Detach() does can call back into the list.
  model_.set_observer(nullptr);
  model_.Detach();
}

}  // namespace uxo::qt
