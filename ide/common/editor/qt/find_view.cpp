/*
 * Connects the find dialog's controls to its model and lends the current options to the find
 * commands. Each action reads the controls into the model, lets the model act and shows the
 * result; the model also decides, by target, which controls are enabled. The view is made on the
 * first show and then only hidden. The hooks look the view up whenever they are called, so they
 * work before it exists and after it is gone.
 */
#include "ide/common/editor/qt/find_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>

#include "common/msg/language.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/find_options_view.h"
#include "common/ui/qt/text.h"
#include "ide/common/editor/qt/find_files_texts.h"
#include "ide/common/editor/qt/find_files_view.h"
#include "ide/common/shell/find_routing.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {

namespace {

using ui::ControlKind;

enum : int {
  kTextBox = 4469,
  kWord = 4467,
  kCase = 4464,
  kRegex = 4465,
  kFuzzy = 4466,
  kDirectionGroup = 4468,
  kUp = 4471,
  kDown = 4472,
  kPositionGroup = 4470,
  kCursor = 4473,
  kTop = 4474,
  kEnd = 4475,
  kFindAll = 4463,
};

// kGroupStart on Up and on Cursor divides the radio buttons into two sets, so a choice of
// direction does not clear the starting position.
inline constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, 4477, "Fi&nd what:", 7, 9, 77, 10},
    {ControlKind::kCustom, kTextBox, nullptr, 86, 7, 161, 14},
    {ControlKind::kCheck, kWord, "Match &whole word only", 7, 28, 110, 10},
    {ControlKind::kCheck, kCase, "Match &case", 7, 41, 123, 10},
    {ControlKind::kCheck, kRegex, "R&egular expression", 7, 54, 110, 10},
    {ControlKind::kCheck, kFuzzy, "Fuzzy &match", 7, 67, 110, 10},
    {ControlKind::kGroupBox, kDirectionGroup, "Direction", 133, 25, 59, 42},
    {ControlKind::kRadio, kUp, "&Up", 138, 37, 50, 10, ui::kGroupStart},
    {ControlKind::kRadio, kDown, "&Down", 138, 51, 43, 10},
    {ControlKind::kGroupBox, kPositionGroup, "From", 195, 25, 76, 55},
    {ControlKind::kRadio, kCursor, "Cur&sor", 200, 37, 50, 10, ui::kGroupStart},
    {ControlKind::kRadio, kTop, "&Top of text", 200, 51, 68, 10},
    {ControlKind::kRadio, kEnd, "&End of text", 200, 65, 59, 10},
    {ControlKind::kDefaultButton, ui::kOk, "&Find Next", 277, 7, 54, 14},
    {ControlKind::kButton, kFindAll, "Find &All", 277, 25, 54, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 277, 43, 54, 14},
};
inline constexpr ui::DialogSpec kSpec = {kFindTemplate, 0, "Find", "Sans Serif", 9, 338, 86, kControls};

// The ids are matched by position, so their order must follow the fields of FindOptionIds. Showing
// and reading the options share this one table.
inline constexpr ui::qt::FindOptionIds kOptionIds = {kWord, kCase, kRegex, kFuzzy, kUp, kDown, kCursor, kTop, kEnd};

// Does not own the view; its destructor resets the pointer when the Qt parent or other code
// deletes it.
FindView* g_view = nullptr;

// The texts the view writes into its template in the Japanese interface.
const char* shown_text(int, const ui::ControlSpec& c) { return japanese_text(kFindJapanese, c); }
const ui::TemplateRegistration kRegistered{kSpec, nullptr, shown_text};

}  // namespace

FindView::FindView(FindServices services, QWidget* parent)
    : ui::qt::Dialog(kSpec, parent), model_(std::move(services)) {
  setModal(false);
  show_japanese(*this, kFindJapanese);
  auto* b = new QComboBox(this);
  b->setEditable(true);
  b->setInsertPolicy(QComboBox::NoInsert);
  b->setObjectName(QString("c%1").arg(kTextBox));
  place(kTextBox, b);
  // Typing changes which buttons are enabled, so the refresh follows the model's own reaction to
  // the text.
  connect(b, &QComboBox::editTextChanged, this, [this] {
    read();
    model_.TextChanged();
    refresh();
  });
  // clicked comes from the user's action and not from setChecked, so showing the model's options
  // does not run this handler.
  for (int id : {kWord, kCase, kRegex, kFuzzy, kUp, kDown, kCursor, kTop, kEnd})
    connect(get<QAbstractButton>(id), &QAbstractButton::clicked, this, [this] {
      read();
      model_.OptionClicked();
    });
  // The controls must show the model's options from the start: ShowDialog reads them back first
  // and would otherwise replace the options with the template's bare state.
  ui::qt::show_find_options(*this, kOptionIds, model_.options);
}

QComboBox* FindView::box() const { return get<QComboBox>(kTextBox); }

// The controls are read before the model's Show, so options changed while the window was open are
// still there when it comes up again. What Show alters, such as the text taken from a selection,
// then goes to the controls.
void FindView::ShowDialog() {
  read();
  model_.Show();
  show_model();
  show();
  raise();
  activateWindow();
  box()->setFocus();
}

void FindView::SetTarget(bool editor) {
  model_.SetTarget(editor);
  show_model();
}

// Reads the controls afresh, so an option that was set without a button press counts too.
FindDialog::Options FindView::CurrentOptions() {
  read();
  return model_.CurrentOptions();
}

void FindView::show_model() {
  {
    // Refilling the box would otherwise emit editTextChanged and read an empty text over
    // model_.text. The block ends with this scope, before the options are shown.
    const QSignalBlocker block(box());
    box()->clear();
    for (const auto& h : model_.history) box()->addItem(ui::qt::text(h));
    box()->setEditText(ui::qt::text(model_.text));
  }
  ui::qt::show_find_options(*this, kOptionIds, model_.options);
  refresh();
}

void FindView::read() {
  model_.text = ui::qt::to_bytes(box()->currentText());
  model_.options = ui::qt::read_find_options(*this, kOptionIds);
}

// Case and direction are missing from the list because they apply to a debugger window too;
// position, whole word, regular expression and fuzzy match need an editor.
void FindView::refresh() {
  control(ui::kOk)->setEnabled(model_.find_next_enabled());
  control(kFindAll)->setEnabled(model_.find_all_enabled());
  const bool editor = model_.editor_options_enabled();
  for (int id : {kPositionGroup, kCursor, kTop, kEnd, kWord, kRegex, kFuzzy}) control(id)->setEnabled(editor);
}

// The enabled states are checked again here because press can be called without a click on the
// button. A refused button changes nothing beyond the read and returns false, as the finds do;
// only Cancel returns true.
bool FindView::press(int button) {
  read();
  if (button == ui::kOk && model_.find_next_enabled()) {
    model_.FindNext();
    show_model();
  } else if (button == kFindAll && model_.find_all_enabled()) {
    model_.FindAll();
    show_model();
  } else if (button == ui::kCancel) {
    model_.Cancel();
    hide();
    ide::qt::focus_current_child();
    return true;
  }
  return false;
}

// Escape takes the Cancel path, so it too hides the window and gives the focus back.
void FindView::reject() { press(ui::kCancel); }

// The dialog goes with the main window; the find commands then take the
// defaults.
FindView::~FindView() {
  // A view made apart from show_find_dialog must not clear the module's pointer.
  if (g_view == this) g_view = nullptr;
}

FindView* find_view() { return g_view; }

// Installs three callbacks that capture nothing. Installing them again just replaces them with the
// same ones.
void connect_find_hooks() {
  FindWindowHooks& h = find_window_hooks();
  h.dialog_settings = [] {
    FindDialogSettings s;
    if (FindView* v = find_view()) {
      const FindDialog::Options o = v->CurrentOptions();
      // Filled by position: the order must match the fields of FindDialogSettings. Without a view,
      // the settings keep their defaults.
      s = {o.direction, o.start_pos, o.word, o.match_case, o.regex, o.fuzzy};
    }
    return s;
  };
  h.set_find_target = [](bool editor) {
    if (FindView* v = find_view()) v->SetTarget(editor);
  };
  h.find_in_files_running = [] {
    FindFilesView* v = find_files_view();
    // A hidden or absent window counts as not running, whatever its model says.
    return v && v->isVisible() && v->model().searching();
  };
}

void show_find_dialog() {
  if (!g_view) {
    QWidget* main = ide::qt::frame_widgets().main;
    // The main window becomes the parent and deletes the view. The destructor then clears g_view,
    // so a later call makes a new one.
    g_view = new FindView(module_find_dialog_services(), main);
    if (main) g_view->move(main->geometry().center() - g_view->rect().center());
  }
  g_view->ShowDialog();
}

}  // namespace cmn::qt
