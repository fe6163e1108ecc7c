/*
 * Connects the controls of the find-in-files window to its search model. An edit or a button press
 * first copies the controls into the model, then lets the model act, and then shows the model's
 * state again. The search runs in a control without a window, made on the first show, whose wake
 * callback queues a call to fetch the waiting notices. Cancel hides the window and keeps it, with
 * its model and histories, for the next show.
 */
#include "ide/common/editor/qt/find_files_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include "common/msg/language.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"
#include "ide/common/editor/qt/find_files_texts.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {

namespace {

using ui::ControlKind;

enum : int {
  kTextBox = 4459,
  kTypesBox = 4457,
  kFolderBox = 4460,
  kBrowse = 4454,
  kWordCheck = 4452,
  kCaseCheck = 4453,
  kAbortButton = 4515,
};

// The three kCustom rows only reserve an id and a rectangle: the constructor builds the combo
// boxes and places them there.
inline constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, 4458, "Fi&nd what:", 7, 9, 77, 10},
    {ControlKind::kCustom, kTextBox, nullptr, 86, 7, 144, 14},
    {ControlKind::kLabel, 4451, "In files of &type:", 7, 27, 70, 10},
    {ControlKind::kCustom, kTypesBox, nullptr, 80, 25, 150, 14},
    {ControlKind::kLabel, 4461, "In f&older:", 7, 45, 81, 10},
    {ControlKind::kCustom, kFolderBox, nullptr, 90, 43, 122, 14},
    {ControlKind::kButton, kBrowse, "&...", 214, 43, 16, 14},
    {ControlKind::kCheck, kWordCheck, "Match &whole word only", 7, 64, 120, 10},
    {ControlKind::kCheck, kCaseCheck, "Match &case", 7, 77, 123, 10},
    {ControlKind::kDefaultButton, ui::kOk, "&Find", 238, 7, 50, 14},
    {ControlKind::kButton, kAbortButton, "&Abort", 238, 25, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 238, 43, 50, 14},
};
inline constexpr ui::DialogSpec kSpec = {kFindFilesTemplate, 0, "Find in Files", "Sans Serif", 9, 295, 94, kControls};

bool japanese() { return msg::message_language() != plat::kAscii; }

// The edit text is set last because an editable combo box that receives its first item shows that
// item. Callers block the box's signals around this.
void fill(QComboBox* box, const std::vector<std::string>& items, const std::string& edit) {
  box->clear();
  for (const auto& s : items) box->addItem(ui::qt::text(s));
  box->setEditText(ui::qt::text(edit));
}

// Does not own the view: the Qt parent does, and the view's destructor clears this pointer.
FindFilesView* g_view = nullptr;

// The texts the view writes into its template in the Japanese interface.
const char* shown_text(int, const ui::ControlSpec& c) { return japanese_text(kFindFilesJapanese, c); }
const ui::TemplateRegistration kRegistered{kSpec, nullptr, shown_text};

}  // namespace

FindFilesView::FindFilesView(FindFilesServices services, QWidget* parent)
    : ui::qt::Dialog(kSpec, parent), model_(std::move(services)) {
  setModal(false);
  show_japanese(*this, kFindFilesJapanese);
  // The template has no widgets for these three ids, so they must be placed before box() is used
  // on them.
  for (int id : {kTextBox, kTypesBox, kFolderBox}) {
    auto* b = new QComboBox(this);
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setObjectName(QString("c%1").arg(id));
    place(id, b);
    // An edit in one box reads all the controls again, so the model judges the three texts
    // together; clearing the types box, for example, disables Find at once.
    connect(b, &QComboBox::editTextChanged, this, [this] {
      read_boxes();
      model_.Changed();
      refresh();
    });
  }
}

// The wake callback is taken away before the abort, so that stopping the search posts no more
// calls to a view that is being destroyed.
FindFilesView::~FindFilesView() {
  if (control_.exists()) {
    control_.d().SetFindWake(nullptr);
    if (control_.d().GetFindAtFilesProc()) control_.d().FindAtFilesAbort();
  }
  if (g_view == this) g_view = nullptr;
}

QComboBox* FindFilesView::box(int id) const { return get<QComboBox>(id); }

// Makes the search control once, then shows the model's state. made_ is set before Create, so a
// Create that fails is not tried again on later shows; the window opens all the same.
void FindFilesView::ShowDialog() {
  if (!made_) {
    made_ = true;
    std::string error;
    // Without a window: the control only searches.
    if (control_.Create(nullptr, &model_, error)) {
      const CDllManage* m = manage();
      // Without the manage data the limit is passed as 0.
      model_.SetControl(&control_.d(), japanese(), m ? m->find_in_files_limit : 0);
      QPointer<FindFilesView> self(this);
      // The callback only queues the work: RunNotices then runs from the event loop of the view's
      // thread, where the widgets may be touched. The guarded pointer covers a view that is gone
      // when the queued call comes up.
      control_.d().SetFindWake([self] {
        QMetaObject::invokeMethod(
            self.data(), [self] { if (self) self->RunNotices(); }, Qt::QueuedConnection);
      });
    }
  }
  model_.Show();
  show_model();
  show();
  raise();
  activateWindow();
  box(kTextBox)->setFocus();
}

// The refresh comes after the notices because they can end the search, which changes the buttons
// that are enabled.
void FindFilesView::RunNotices() {
  if (control_.exists()) control_.d().RunFindNotices();
  refresh();
}

void FindFilesView::show_model() {
  // Without the blockers, clear() in fill would emit editTextChanged, and the handler would read
  // the half-filled boxes back over the model's texts before they were shown.
  const QSignalBlocker a(box(kTextBox)), b(box(kTypesBox)), c(box(kFolderBox));
  fill(box(kTextBox), model_.text_history, model_.text);
  fill(box(kTypesBox), model_.type_history, model_.types);
  fill(box(kFolderBox), model_.folder_history, model_.folder);
  get<QAbstractButton>(kWordCheck)->setChecked(model_.whole_word);
  get<QAbstractButton>(kCaseCheck)->setChecked(model_.match_case);
  refresh();
}

void FindFilesView::read_boxes() {
  model_.text = ui::qt::to_bytes(box(kTextBox)->currentText());
  model_.types = ui::qt::to_bytes(box(kTypesBox)->currentText());
  model_.folder = ui::qt::to_bytes(box(kFolderBox)->currentText());
  model_.whole_word = get<QAbstractButton>(kWordCheck)->isChecked();
  model_.match_case = get<QAbstractButton>(kCaseCheck)->isChecked();
}

void FindFilesView::refresh() {
  control(ui::kOk)->setEnabled(model_.start_enabled());
  control(kAbortButton)->setEnabled(model_.abort_enabled());
  control(ui::kCancel)->setEnabled(model_.cancel_enabled());
  if (!model_.searching() && focusWidget() == control(kAbortButton)) box(kTextBox)->setFocus();
}

// The return value tells whether the window was closed: true comes only from a Cancel that was
// accepted. The controls are read first, so that each branch works on what the user sees.
bool FindFilesView::press(int button) {
  read_boxes();
  if (button == ui::kOk) {
    // Noted before Start and show_model, since a running search disables both buttons and the
    // focus could no longer be told from theirs.
    const bool focus_moves = focusWidget() == control(ui::kOk) || focusWidget() == control(ui::kCancel);
    if (model_.Start() && focus_moves) box(kTextBox)->setFocus();
    // Shows the whole model, not just the buttons, so that changes Start made to the histories
    // reach the boxes.
    show_model();
  } else if (button == kAbortButton) {
    model_.Abort();
    refresh();
  } else if (button == ui::kCancel) {
    if (!model_.cancel_enabled()) return false;
    model_.Cancel();
    hide();
    ide::qt::focus_current_child();
    return true;
  } else if (button == kBrowse) {
    ui::FileChooserModel chooser;
    chooser.mode = ui::FileChooserModel::Mode::kFolder;
    chooser.title = FindText(kStrChooseFindFolder);
    chooser.directory = model_.folder;
    ui::qt::FileChooser dialog(chooser, this);
    // Cancel or an empty path leaves the folder as it was.
    if (dialog.run() == ui::kOk && !chooser.path().empty()) {
      model_.FolderChosen(chooser.path());
      show_model();
    }
  }
  return false;
}

void FindFilesView::closeEvent(QCloseEvent* event) {
  // The title bar's close is refused while a search runs.
  if (!model_.close_enabled()) {
    event->ignore();
    return;
  }
  model_.Cancel();
  event->accept();
}

// Escape must obey the same condition as the Cancel button, or it could hide the window during a
// search.
void FindFilesView::reject() {
  if (!model_.cancel_enabled()) return;  // Escape too
  model_.Cancel();
  hide();
}

FindFilesView* find_files_view() { return g_view; }

// Makes the view only when there is none, and centres it only then, so a later show leaves it
// where the user moved it. For a main window centred at (600, 400) and a view of 300 by 100, whose
// own centre is (149, 49), the view's corner goes to (451, 351).
void show_find_files_dialog() {
  if (!g_view) {
    QWidget* main = ide::qt::frame_widgets().main;
    g_view = new FindFilesView(module_find_services(), main);
    if (main) g_view->move(main->geometry().center() - g_view->rect().center());
  }
  g_view->ShowDialog();
}

}  // namespace cmn::qt
