// The include-folder and macro list editors as Qt shows them, for the
// check-option sheet's pages and the preprocessor sheet's: the same
// controls over any page that offers the same steps.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"

namespace cverify::chkopt {

// A list that shows the page's entries and its selection.
inline void show_list(QListWidget* list, const std::vector<std::string>& entries, int selection) {
  // clear and setCurrentRow would emit currentRowChanged, which the page views pass on to
  // OnSelChange; blocked, a refresh from the page cannot come back to it as a choice of the
  // user's.
  const QSignalBlocker block(list);
  // Compares count and then each text, stopping at the first difference. An unchanged list keeps
  // its items, and with them its scroll position, when just the selection moves.
  bool same = list->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = ui::qt::to_bytes(list->item(i)->text()) == entries[static_cast<size_t>(i)];
  if (!same) {
    list->clear();
    for (const std::string& e : entries) list->addItem(ui::qt::text(e));
  }
  list->setCurrentRow(selection);
  // With -1 there is no current row; this also takes away any highlight left.
  if (selection < 0) list->clearSelection();
}

inline void show_edit(QLineEdit* edit, const std::string& text) {
  // Leaves equal text alone because setText puts the caret at the end: a refresh while the user
  // types in the middle of a word would otherwise move it.
  if (ui::qt::to_bytes(edit->text()) == text) return;
  const QSignalBlocker block(edit);
  edit->setText(ui::qt::text(text));
}

// Object name for a control made here: id 101 gives "c101".
inline QString control_name(int id) { return QStringLiteral("c%1").arg(id); }

// Shows a folder list over any Page that has the members called below; there is no common base, so
// a missing one shows up when the template is instantiated. The page is kept by reference and must
// outlive the view.
template <class Page>
class FolderPageView : public ui::qt::PageView {
 public:
  FolderPageView(Page& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    list_ = new QListWidget;
    list_->setObjectName(control_name(ids::kFolderList));
    place(ids::kFolderList, list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { step([this, row] { page_.OnSelChange(row); }); });
    // textEdited reports the user's typing and not setText, so filling the field in push does not
    // call the page.
    connect(this->template get<QLineEdit>(ids::kFolderEdit), &QLineEdit::textEdited, this, [this](const QString& t) {
      const std::string text = ui::qt::to_bytes(t);
      step([this, text] { page_.OnFolderChange(text); });
    });
    this->template get<QLabel>(ids::kStandardFolder)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    this->template get<QLabel>(ids::kStandardFolder)->setWordWrap(true);
    // Lets the page ask for a folder without knowing Qt. The callback refers to this view, so
    // OnBrowse must run while the view lives.
    page_.choose_folder = [this](const std::string& start) -> std::optional<std::string> {
      ui::FileChooserModel m;
      m.mode = ui::FileChooserModel::Mode::kFolder;
      m.directory = start;
      ui::qt::FileChooser chooser(m, this);
      // Cancel and an empty path both come back as nullopt, so the page sees one case for no
      // choice.
      if (chooser.run() != ui::kOk || m.path().empty()) return std::nullopt;
      return m.path();
    };
  }
  void push() override {
    show_list(list_, page_.folders(), page_.selection());
    show_edit(this->template get<QLineEdit>(ids::kFolderEdit), page_.folder());
    this->template get<QLabel>(ids::kStandardFolder)->setText(ui::qt::text(page_.standard_folder()));
    // The page alone decides which steps are possible; Browse is not in the list and keeps its
    // state.
    for (int id : {ids::kFolderAdd, ids::kFolderDelete, ids::kFolderUp, ids::kFolderDown})
      control(id)->setEnabled(page_.enabled(id));
  }
  void on_button(int id) override {
    switch (id) {
      case ids::kFolderAdd: page_.OnAdd(); break;
      case ids::kFolderDelete: page_.OnDelete(); break;
      case ids::kFolderUp: page_.OnMoveUp(); break;
      case ids::kFolderDown: page_.OnMoveDown(); break;
      case ids::kFolderBrowse: page_.OnBrowse(); break;
      default: break;
    }
  }

 private:
  Page& page_;
  QListWidget* list_;
};

// The macro counterpart of FolderPageView: an editable list with a name and a value, beside a
// second list of predefined macros that is for display.
template <class Page>
class MacroPageView : public ui::qt::PageView {
 public:
  MacroPageView(Page& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    list_ = new QListWidget;
    list_->setObjectName(control_name(ids::kMacroList));
    place(ids::kMacroList, list_);
    predefined_ = new QListWidget;
    predefined_->setObjectName(control_name(ids::kPredefinedList));
    // Without selection and focus neither the mouse nor the Tab key can pick a row here.
    predefined_->setSelectionMode(QAbstractItemView::NoSelection);
    predefined_->setFocusPolicy(Qt::NoFocus);
    // A list to read, not to choose from.
    QPalette pal = predefined_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    predefined_->setPalette(pal);
    place(ids::kPredefinedList, predefined_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { step([this, row] { page_.OnSelChange(row); }); });
    // An edit of either field sends both texts, as the page takes name and value as a pair.
    for (int id : {ids::kMacroName, ids::kMacroValue})
      connect(this->template get<QLineEdit>(id), &QLineEdit::textEdited, this, [this] {
        const std::string name = ui::qt::to_bytes(this->template get<QLineEdit>(ids::kMacroName)->text());
        const std::string value = ui::qt::to_bytes(this->template get<QLineEdit>(ids::kMacroValue)->text());
        step([this, name, value] { page_.OnTextChange(name, value); });
      });
  }
  void push() override {
    show_list(list_, page_.macros(), page_.selection());
    // The predefined list is shown through the same helper, with -1 for no selection.
    show_list(predefined_, page_.predefined(), -1);
    show_edit(this->template get<QLineEdit>(ids::kMacroName), page_.name());
    show_edit(this->template get<QLineEdit>(ids::kMacroValue), page_.value());
    // One button serves two steps: its label follows replacing(), and OnAddReplace is called in
    // either case.
    this->template get<QPushButton>(ids::kMacroAdd)
        ->setText(ui::qt::text(ui::text(page_.replacing() ? ids::kReplaceText : ids::kAddText)));
    for (int id : {ids::kMacroAdd, ids::kMacroDelete, ids::kMacroUp, ids::kMacroDown})
      control(id)->setEnabled(page_.enabled(id));
  }
  void on_button(int id) override {
    switch (id) {
      case ids::kMacroAdd: page_.OnAddReplace(); break;
      case ids::kMacroDelete: page_.OnDelete(); break;
      case ids::kMacroUp: page_.OnMoveUp(); break;
      case ids::kMacroDown: page_.OnMoveDown(); break;
      default: break;
    }
  }

 private:
  Page& page_;
  QListWidget *list_, *predefined_;
};

}  // namespace cverify::chkopt
