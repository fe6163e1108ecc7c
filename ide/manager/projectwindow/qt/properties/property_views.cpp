// The file property sheet on the desktop: each page a template form over
// its model, the sheet run through the runner by its first page's id.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/util/qt/desktop_guard.h"

namespace manager::qt {

namespace {

namespace ids = man_prop_ids;

// The text is set only when it differs, since setText moves the caret to the end, and a page may
// be pushed while the user is typing in the field. A missing control is skipped.
void show_edit(QLineEdit* e, const std::string& text, bool readonly) {
  if (e == nullptr) return;
  const QString t = ui::qt::text(text);
  if (e->text() != t) {
    const QSignalBlocker block(e);
    e->setText(t);
  }
  e->setReadOnly(readonly);
}

void show_label(QLabel* l, const std::string& text) {
  if (l != nullptr) l->setText(ui::qt::text(text));
}

// Fills the list only when its rows differ from the wanted ones, so that an unchanged list is not
// torn down at each push. Signals are blocked because setCurrentRow would otherwise emit
// currentRowChanged and lead back into the page's step during a push. A negative selected leaves
// no row chosen.
void show_rows(QListWidget* list, const std::vector<std::string>& rows, int selected) {
  if (list == nullptr) return;
  const QSignalBlocker block(list);
  bool same = list->count() == static_cast<int>(rows.size());
  // The count is compared first, so the index stays within rows; the loop ends at the first
  // difference.
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == ui::qt::text(rows[static_cast<size_t>(i)]);
  if (!same) {
    list->clear();
    for (const std::string& r : rows) list->addItem(ui::qt::text(r));
  }
  list->setCurrentRow(selected);
  if (selected < 0) list->clearSelection();
}

// The list is a child of the view, which frees it; place() puts it at the template control with
// this id.
QListWidget* place_list(ui::qt::PageView& view, int id) {
  auto* list = new QListWidget(&view);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view.place(id, list);
  return list;
}

class InfoPageView : public ui::qt::PageView {
 public:
  InfoPageView(CManFilePropertyInfoPage& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    if (auto* e = get<QLineEdit>(ids::kDirectory)) {
      // Typing just stores the directory. The page's own handling waits for editingFinished, which
      // Qt emits on Enter or when the field loses focus.
      connect(e, &QLineEdit::textEdited, this, [this](const QString& t) { page_.directory = ui::qt::to_bytes(t); });
      connect(e, &QLineEdit::editingFinished, this, [this] { step([this] { page_.OnDirectoryKillFocus(); }); });
    }
  }
  // The directory is the one field read back, as the name is read-only and the rest are labels.
  void pull() override {
    if (auto* e = get<QLineEdit>(ids::kDirectory)) page_.directory = ui::qt::to_bytes(e->text());
  }
  void push() override {
    show_edit(get<QLineEdit>(ids::kName), page_.name, true);
    show_edit(get<QLineEdit>(ids::kDirectory), page_.directory, page_.directory_readonly);
    if (QWidget* b = control(ids::kBrowse)) b->setEnabled(page_.browse_enabled);
    show_label(get<QLabel>(ids::kType), page_.type_text);
    show_label(get<QLabel>(ids::kSize), page_.size_text);
    show_label(get<QLabel>(ids::kTime), page_.time_text);
  }
  void on_button(int id) override {
    if (id == ids::kBrowse) page_.OnBrowse();
  }

 private:
  CManFilePropertyInfoPage& page_;
};

class FolderPageView : public ui::qt::PageView {
 public:
  FolderPageView(CManFilePropertyInfoFolderPage& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    if (auto* e = get<QLineEdit>(ids::kFolderName)) {
      e->setMaxLength(259);
      // Each edit goes through a step, not just a store, so that the sheet can react while the
      // user types: an emptied name disables OK at once. The text is captured by value for the
      // inner function.
      connect(e, &QLineEdit::textEdited, this,
              [this](const QString& t) { step([this, t] { page_.OnNameChanged(ui::qt::to_bytes(t)); }); });
    }
  }
  void pull() override {
    if (auto* e = get<QLineEdit>(ids::kFolderName)) page_.name = ui::qt::to_bytes(e->text());
  }
  void push() override {
    show_edit(get<QLineEdit>(ids::kFolderName), page_.name, page_.name_readonly);
    show_edit(get<QLineEdit>(ids::kFolderPlace), page_.place, true);
  }

 private:
  CManFilePropertyInfoFolderPage& page_;
};

// Has no pull, since no value on this page is taken back into the model.
class SetupPageView : public ui::qt::PageView {
 public:
  SetupPageView(CManFilePropertyInfoSupPage& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {}
  void push() override {
    show_edit(get<QLineEdit>(ids::kSetupName), page_.setup_name, true);
    show_edit(get<QLineEdit>(ids::kDebuggerKind), page_.debugger_kind, true);
    if (auto* info = get<QPlainTextEdit>(ids::kSetupInfo)) {
      QString t = ui::qt::text(page_.info);
      // toPlainText() gives line breaks as a bare \n. With "\r\n" left in, the comparison below
      // would fail at each push and the text would be set again, losing the scroll position.
      t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (info->toPlainText() != t) info->setPlainText(t);
    }
  }

 private:
  CManFilePropertyInfoSupPage& page_;
};

// The dependency, input and output pages: a tool row, the files, the
// time of the selected one.
class ListPageView : public ui::qt::PageView {
 public:
  ListPageView(CManFilePropertyListPage& page, QWidget* parent, int tool_id, int files_id, int time_id)
      : ui::qt::PageView(page, parent), page_(page), time_id_(time_id) {
    tool_ = place_list(*this, tool_id);
    files_ = place_list(*this, files_id);
    // Covers clicks, keys and setCurrentRow from code; the row is -1 when no row is current. The
    // tool list has no such connection, as it holds a single row.
    connect(files_, &QListWidget::currentRowChanged, this,
            [this](int row) { step([this, row] { page_.OnFileSelected(row); }); });
  }
  void push() override {
    show_rows(tool_, {page_.tool}, 0);
    show_rows(files_, page_.files, page_.selected);
    show_label(get<QLabel>(time_id_), page_.time_text);
  }

 protected:
  CManFilePropertyListPage& page_;
  QListWidget* tool_;
  QListWidget* files_;
  int time_id_;
};

// Adds an editable output name to the list page. out_ and the base's page_ refer to the same
// object; out_ keeps the derived type, through which the name is reached.
class OutputPageView : public ListPageView {
 public:
  OutputPageView(CManFilePropertyInfoOutPage& page, QWidget* parent)
      : ListPageView(page, parent, ids::kOutputTool, ids::kOutputList, ids::kOutputTime), out_(page) {
    if (auto* e = get<QLineEdit>(ids::kOutputName)) {
      e->setMaxLength(259);
      // The page takes the new name when editing ends, not at each key, and the file list then
      // follows: main.obj becomes entry.obj.
      connect(e, &QLineEdit::editingFinished, this, [this] { step([this] { out_.OnNameKillFocus(); }); });
    }
  }
  void pull() override {
    // No textEdited handler stores the name here, so this is how the typed text gets into the
    // page.
    if (auto* e = get<QLineEdit>(ids::kOutputName)) out_.output_name = ui::qt::to_bytes(e->text());
  }
  void push() override {
    ListPageView::push();
    show_edit(get<QLineEdit>(ids::kOutputName), out_.output_name, out_.name_readonly);
  }

 private:
  CManFilePropertyInfoOutPage& out_;
};

}  // namespace

// The view and its pages keep references to the sheet, so the sheet must outlive them. With a null
// parent the caller has to delete the view.
ui::qt::PropertySheetView* make_file_property_view(CManFilePropertySheet& sheet, QWidget* parent) {
  return new ui::qt::PropertySheetView(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        // The index counts the pages this sheet shows, which vary with the item, so the page is
        // recognised by its address and not by its number.
        ui::PropertyPage* page = &sheet.GetPage(index);
        if (page == &sheet.info_page) return new InfoPageView(sheet.info_page, holder);
        if (page == &sheet.folder_page) return new FolderPageView(sheet.folder_page, holder);
        if (page == &sheet.setup_page) return new SetupPageView(sheet.setup_page, holder);
        if (page == &sheet.output_page) return new OutputPageView(sheet.output_page, holder);
        if (page == &sheet.input_page)
          return new ListPageView(sheet.input_page, holder, ids::kToolList, ids::kFileList, ids::kFileTime);
        // What remains is the include page. It shares class and control ids with the input page;
        // each view looks up its own controls.
        return new ListPageView(sheet.include_page, holder, ids::kToolList, ids::kFileList, ids::kFileTime);
      },
      parent);
}

namespace {

// The lambda runs while the program loads, which puts the sheet in the dialog registry without a
// call from elsewhere. The constant exists to trigger it.
const bool kRegistered = [] {
  ManRegisterPropertyTexts();
  ui::register_dialog<CManFilePropertySheet, ManDialogRequest>(
      "CManFilePropertySheet", [](CManFilePropertySheet* sheet, ManDialogRequest&) {
        if (sheet == nullptr) return static_cast<int>(ui::kSheetCancelId);
        // Without a desktop the host gives the answer and no widget is created.
        if (!on_desktop()) return host_answer(sheet->id(), sheet);
        ui::qt::PropertySheetView* view = make_file_property_view(*sheet, nullptr);
        const int answer = view->run();
        // The view was made without a parent, so it is deleted here; the sheet stays with the
        // caller.
        delete view;
        return answer;
      });
  return true;
}();

}  // namespace

}  // namespace manager::qt
