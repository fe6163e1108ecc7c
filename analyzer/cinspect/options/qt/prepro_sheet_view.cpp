/*
 * Shows a preprocessor sheet model as two pages, one for folders and one for macros, with check
 * boxes below them. On each page, pull copies the edit fields into the model, and push redraws the
 * fields, list, buttons and notice from it. Row changes, typing and button presses go to the base
 * view's step as actions on the model, so the pages decide nothing about the lists themselves. The
 * check boxes bypass the pages and write to the model directly. run_prepro_sheet assembles the
 * parts, runs the window and reports whether OK ended it.
 */
#include "analyzer/cinspect/options/qt/prepro_sheet_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/model/file_chooser.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

using namespace prepro_ids;

QString q(const std::string& s) { return ui::qt::text(s); }
std::string b(const QString& s) { return ui::qt::to_bytes(s); }

// The page is the list's Qt parent and so deletes it. The object name is the letter c and the
// control id, so id 1311 would give "c1311".
QListWidget* make_list(ui::qt::PageView& v, int id) {
  auto* list = new QListWidget(&v);
  list->setObjectName(QStringLiteral("c%1").arg(id));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  v.place(id, list);
  return list;
}

// Signals stay blocked during the rebuild, since clearing, adding and selecting can all move the
// current row, and currentRowChanged would then start a new step in the middle of a push. A
// negative selection leaves no row current or highlighted.
void fill_list(QListWidget* list, const std::vector<std::string>& items, int selection) {
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& i : items) list->addItem(q(i));
  list->setCurrentRow(selection);
  if (selection < 0) list->clearSelection();
}

// A notice of 0 clears the label, so an old message does not outlive its cause. A page without
// label 1311 is left alone.
void show_notice(ui::qt::PageView& v, int notice, const std::string& insert) {
  if (auto* l = v.get<QLabel>(1311)) {
    l->setWordWrap(true);
    l->setText(notice != 0 ? q(ui::format_text(notice, insert)) : QString());
  }
}

void set_buttons(ui::qt::PageView& v, const ListButtons& bt, int add, int remove, int up, int down) {
  v.control(add)->setEnabled(bt.add);
  v.control(remove)->setEnabled(bt.remove);
  v.control(up)->setEnabled(bt.up);
  v.control(down)->setEnabled(bt.down);
}

class FolderPageView : public ui::qt::PageView {
 public:
  FolderPageView(CCompOptPreproPage1& page, QWidget* parent) : PageView(page, parent), m_(page.model) {
    list_ = make_list(*this, kFolderList);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      step([this, row] { m_.select_folder(row); });
    });
    // Typing needs no model action of its own, hence the empty one; the step is there so that the
    // buttons and the notice follow the text.
    connect(get<QLineEdit>(kFolderEdit), &QLineEdit::textEdited, this, [this] { step([] {}); });
  }
  void pull() override { m_.folder_text = b(get<QLineEdit>(kFolderEdit)->text()); }
  void push() override {
    fill_list(list_, m_.folders, m_.folder_selection);
    // The field is set only when its text differs, because setText moves the cursor to the end and
    // would disturb someone typing in the middle of a path.
    if (get<QLineEdit>(kFolderEdit)->text() != q(m_.folder_text)) get<QLineEdit>(kFolderEdit)->setText(q(m_.folder_text));
    get<QLineEdit>(kStandardFolder)->setText(q(m_.standard_folder));
    const ListButtons bt = m_.folder_buttons();
    set_buttons(*this, bt, kFolderAdd, kFolderRemove, kFolderUp, kFolderDown);
    show_notice(*this, bt.notice, m_.folder_text);
  }
  void on_button(int id) override {
    step([this, id] {
      switch (id) {
        case kFolderAdd:
          // add_folder answers 0 for success and otherwise the id of the message to show, which is
          // filled in with the normalised form of the folder.
          if (const int refusal = m_.add_folder(); refusal != 0)
            ui::message_box(ui::format_text(refusal, normal_folder(m_.folder_text)), ui::Icon::kWarning);
          break;
        case kFolderRemove: m_.remove_folder(); break;
        case kFolderUp: m_.move_folder(-1); break;
        case kFolderDown: m_.move_folder(1); break;
        case kFolderBrowse: browse(); break;
        default: break;
      }
    });
  }

 private:
  void browse() {
    ui::FileChooserModel c;
    c.mode = ui::FileChooserModel::Mode::kFolder;
    c.title = std::string(ui::text(3033));
    c.directory = m_.folder_text.empty() ? std::string("/") : m_.folder_text;
    ui::qt::FileChooser chooser(c, this);
    // A cancelled chooser or an empty path leaves the typed folder as it was. A chosen path only
    // goes into the model's text; it joins the list when the user presses the add button.
    if (chooser.run() == ui::kOk && !c.path().empty()) m_.folder_text = c.path();
  }
  PreproSheetModel& m_;
  QListWidget* list_;
};

class MacroPageView : public ui::qt::PageView {
 public:
  MacroPageView(CCompOptPreproPage2& page, QWidget* parent) : PageView(page, parent), m_(page.model) {
    list_ = make_list(*this, kMacroList);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      step([this, row] { m_.select_macro(row); });
    });
    for (int id : {kMacroName, kMacroValue})
      connect(get<QLineEdit>(id), &QLineEdit::textEdited, this, [this] { step([] {}); });
  }
  void pull() override {
    m_.macro_name = b(get<QLineEdit>(kMacroName)->text());
    m_.macro_value = b(get<QLineEdit>(kMacroValue)->text());
  }
  void push() override {
    // update_macro runs before the list and fields are drawn, so that anything it changes in the
    // model shows in this same push. Its result also drives the buttons, the add button's caption
    // and the notice below.
    const ListButtons bt = m_.update_macro();
    fill_list(list_, m_.macros, m_.macro_selection);
    for (auto [id, text] : {std::pair{kMacroName, &m_.macro_name}, std::pair{kMacroValue, &m_.macro_value}})
      if (get<QLineEdit>(id)->text() != q(*text)) get<QLineEdit>(id)->setText(q(*text));
    get<QPlainTextEdit>(kPredefined)->setPlainText(q(m_.predefined_text()));
    set_buttons(*this, bt, kMacroAdd, kMacroRemove, kMacroUp, kMacroDown);
    get<QPushButton>(kMacroAdd)->setText(q(std::string(ui::text(bt.replace ? 3325 : 3321))));
    show_notice(*this, bt.notice, m_.macro_name);
  }
  void on_button(int id) override {
    step([this, id] {
      switch (id) {
        case kMacroAdd: m_.add_or_replace_macro(); break;
        case kMacroRemove: m_.remove_macro(); break;
        case kMacroUp: m_.move_macro(-1); break;
        case kMacroDown: m_.move_macro(1); break;
        default: break;
      }
    });
  }

 private:
  PreproSheetModel& m_;
  QListWidget* list_;
};

// The box keeps a reference to state, so that int must outlive the view. The box is set before the
// signal is connected, so opening the sheet writes nothing: a state of 2 shows as checked and
// stays 2 until the user toggles it, after which it is 0 or 1. The write happens at the toggle,
// without waiting for OK.
QCheckBox* add_check(ui::qt::PropertySheetView& view, int id, int text_id, int& state) {
  auto* box = new QCheckBox(q(std::string(ui::text(text_id))), &view);
  box->setObjectName(QStringLiteral("c%1").arg(id));
  box->setChecked(state != 0);
  QObject::connect(box, &QCheckBox::toggled, &view, [&state](bool on) { state = on ? 1 : 0; });
  // Between the pages and the sheet's buttons.
  if (auto* rows = qobject_cast<QVBoxLayout*>(view.QWidget::layout())) rows->insertWidget(rows->count() - 1, box);
  return box;
}

}  // namespace

bool run_prepro_sheet(PreproSheetModel& model, const std::string& caption, QWidget* parent) {
  CCompOptPreproSheet sheet(model, caption);
  // The view and its page factory refer to sheet, so sheet is declared first and destroyed last.
  // Index 0 makes the folder page, and any other index the macro page.
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        if (index == 0) return new FolderPageView(sheet.page1, holder);
        return new MacroPageView(sheet.page2, holder);
      },
      parent);
  // Each box is inserted before the layout's last item, so the order of these calls is the order
  // on screen: with two items the first box goes in at index 1, the next at index 2, below it.
  add_check(view, kPreproFlagCheck, 3713, model.prepro_flag);
  if (model.has_comment_check()) add_check(view, kCommentCheck, 3431, model.comment_in);
  return view.run() == ui::kOk;
}

}  // namespace cinspect
