/*
 * Shows the tool tree as a tree view and carries renames, key presses, menus and the properties
 * dialog back to it. The tree holds the data; the rows are a copy that is thrown away and rebuilt
 * whole on a change, each carrying its item number so that signals can be traced back. Two flags
 * keep the sides apart: one marks a rebuild, so that the view's own signals do not return as user
 * input, the other a rename in progress, whose row must not vanish under its editor. The page sets
 * itself as the tree's view when built and withdraws when destroyed, so the tree has to outlive
 * it.
 */
#include "ide/common/docking/qt/tools_page.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QStyle>

#include "common/ui/model/prompts.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "ide/common/docking/qt/menus.h"
#include "ide/common/docking/resources.h"
#include "ide/common/shell/texts.h"
#include "ide/common/tools/tool_dialog.h"

namespace cmn::qt {

namespace {

// The module's texts of the tool dialog's title and controls.
struct ToolDialogText {
  int id;  // 0 the title
  int text;
};
// One table serves both the dialog's constructor and the registered template, so the two cannot
// show different texts.
inline constexpr ToolDialogText kToolDialogTexts[] = {
    {0, kStrToolDialogCaption},        {kToolTitleLabel, kStrToolTitle}, {kToolPathLabel, kStrToolPath},
    {kToolOptionsLabel, kStrToolOptions}, {kToolBrowse, kStrToolBrowse},
};

// Null means that this table has no text for the control.
const char* shown_text(int, const ui::ControlSpec& c) {
  for (const ToolDialogText& t : kToolDialogTexts)
    if (t.id == c.id) return cmn::text(t.text).data();
  return nullptr;
}
// The tool dialog's template, for the audits of the program's templates.
const ui::TemplateRegistration kToolDialogRegistered{kToolDialog, nullptr, shown_text};

}  // namespace
namespace {

constexpr int kItemRole = Qt::UserRole + 1;

// Not every platform has an icon theme. A missing themed icon comes back null, and the style's
// file icon is used in its place.
QIcon tool_icon(QWidget* w) {
  QIcon icon = QIcon::fromTheme("application-x-executable");
  return icon.isNull() ? w->style()->standardIcon(QStyle::SP_FileIcon) : icon;
}

class ToolDialog : public ui::qt::Dialog {
 public:
  ToolDialog(ToolProperties& fields, QWidget* parent) : Dialog(kToolDialog, parent), fields_(fields) {
    // Number 0 goes to the window title. The rest are set through the "text" property, which
    // labels and buttons share, so no cast to either type is needed.
    for (const ToolDialogText& t : kToolDialogTexts) {
      const QString shown = ui::qt::text(cmn::text(t.text));
      if (t.id == 0) setWindowTitle(shown);
      else if (QWidget* w = control(t.id)) w->setProperty("text", shown);
    }
    for (auto [id, text] : {std::pair{kToolTitleField, &fields.title}, std::pair{kToolPathField, &fields.path},
                            std::pair{kToolOptionsField, &fields.options}}) {
      auto* edit = get<QLineEdit>(id);
      edit->setMaxLength(static_cast<int>(CToolTree::kFieldLimit));
      edit->setText(ui::qt::text(*text));
    }
  }

 protected:
  // The fields are read into a local copy and checked there. The caller's properties are written
  // only after the check passes, so a refusal or a cancel leaves them as they were. A refusal
  // points at the path field.
  ui::Exchange exchange_ok() override {
    ToolProperties p{ui::qt::to_bytes(get<QLineEdit>(kToolTitleField)->text()),
                     ui::qt::to_bytes(get<QLineEdit>(kToolPathField)->text()),
                     ui::qt::to_bytes(get<QLineEdit>(kToolOptionsField)->text())};
    if (std::optional<std::string> refused = CToolTree::CheckProperties(p))
      return ui::ExchangeRefusal{*refused, kToolPathField};
    fields_ = p;
    return std::nullopt;
  }
  // Browse starts from the path now in the field and changes only that field; the caller's copy
  // waits for OK. If the file dialog is cancelled, the field keeps its text.
  bool press_other(int id) override {
    if (id != kToolBrowse) return false;
    ui::FileRequest request;
    request.filter = std::string(cmn::text(kStrToolFilter));
    request.default_ext.assign(1, '*');
    request.initial = ui::qt::to_bytes(get<QLineEdit>(kToolPathField)->text());
    if (std::optional<std::string> path = ui::runner().file_dialog(request))
      get<QLineEdit>(kToolPathField)->setText(ui::qt::text(*path));
    return false;
  }

 private:
  ToolProperties& fields_;
};

}  // namespace

ToolsPage::ToolsPage(CToolTree& tree, QWidget* parent) : QTreeView(parent), tree_(tree) {
  setObjectName(QStringLiteral("page%1").arg(CToolTree::kTreeId));
  items_ = new QStandardItemModel(this);
  setModel(items_);
  setHeaderHidden(true);
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  connect(items_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* row) {
    // Changes made while the rows are being rebuilt are the page's own and must not be taken for a
    // rename.
    if (filling_) return;
    const int item = row->data(kItemRole).toInt();
    // The tree may call items_changed() from within EndRename(). The flag makes that call put the
    // rebuild off, since clearing the rows here would destroy the one this handler was called
    // with.
    committing_ = true;
    const bool taken = tree_.EndRename(item, ui::qt::to_bytes(row->text()));
    committing_ = false;
    // A refused name shows the old one again, once the editor is gone.
    if (!taken) QMetaObject::invokeMethod(this, [this] { items_changed(); }, Qt::QueuedConnection);
  });
  connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    tree_.Select(item_of(index));
    tree_.OnDoubleClick(item_of(index));
  });
  // Open and closed folders are noted in the tree, as the rows and their state are lost with each
  // rebuild.
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) { tree_.set_expanded(item_of(i), true); });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) { tree_.set_expanded(item_of(i), false); });
  tree_.set_view(this);
  items_changed();
  // Connected after the first fill, on the selection model that setModel() created. An invalid
  // index, as when the rows are cleared, leaves the tree's selection alone.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (!filling_ && current.isValid()) tree_.Select(item_of(current));
  });
}

ToolsPage::~ToolsPage() { tree_.set_view(nullptr); }

// Adds the item's row and then, by recursion, its children below it. The item model owns the rows;
// the map only points to them. A row is editable just where the tree allows a rename.
void ToolsPage::fill(QStandardItem* into, int item) {
  auto* row = new QStandardItem(ui::qt::text(tree_.text(item)));
  row->setData(item, kItemRole);
  row->setEditable(tree_.CanRename(item));
  row->setIcon(tree_.kind(item) == ToolKind::kTool ? tool_icon(this) : style()->standardIcon(QStyle::SP_DirIcon));
  into->appendRow(row);
  rows_[item] = row;
  for (int child : tree_.children(item)) fill(row, child);
}

void ToolsPage::items_changed() {
  // The row being committed stays until its editor has closed.
  if (committing_) {
    QMetaObject::invokeMethod(this, [this] { items_changed(); }, Qt::QueuedConnection);
    return;
  }
  filling_ = true;
  items_->clear();
  // The map's pointers died with the rows cleared above, so both are emptied together, before
  // anything looks an item up.
  rows_.clear();
  fill(items_->invisibleRootItem(), CToolTree::kRoot);
  // Folders are opened once all rows are in place, from the state kept in the tree.
  for (const auto& [item, row] : rows_)
    if (tree_.expanded(item)) expand(row->index());
  filling_ = false;
  selection_changed();
}

// An unknown item gives an invalid index, which callers test for or hand to Qt as "none".
QModelIndex ToolsPage::index_of(int item) const {
  const auto it = rows_.find(item);
  return it == rows_.end() ? QModelIndex() : it->second->index();
}

// No row stands for the root, so a click on nothing acts on the whole tree.
int ToolsPage::item_of(const QModelIndex& index) const {
  return index.isValid() ? index.data(kItemRole).toInt() : CToolTree::kRoot;
}

// Moving the current row would come back as a selection by the user, so the flag is set meanwhile.
// Its former value is restored, not simply cleared, in case a rebuild is already under way.
void ToolsPage::selection_changed() {
  const bool was = filling_;
  filling_ = true;
  setCurrentIndex(index_of(tree_.selected()));
  filling_ = was;
}

void ToolsPage::begin_rename(int item) {
  const QModelIndex index = index_of(item);
  if (!index.isValid()) return;
  // Moving to the row first also selects the item in the tree, through the signal connected in the
  // constructor.
  setCurrentIndex(index);
  edit(index);
}

// Goes by the view's editing state and does not ask which widget has the focus.
bool ToolsPage::editor_has_focus() const { return state() == QAbstractItemView::EditingState; }

void ToolsPage::key_to_editor(uint16_t key) {
  // The key goes to the widget on the current row or, failing that, to whatever has the focus;
  // with neither, nothing is sent. Every key but Escape arrives as Return.
  if (QWidget* editor = indexWidget(currentIndex()) ? indexWidget(currentIndex()) : QApplication::focusWidget()) {
    QKeyEvent press(QEvent::KeyPress, key == CToolTree::kKeyEscape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
  }
}

bool ToolsPage::edit_properties(ToolProperties& fields) {
  ToolDialog dialog(fields, this);
  return dialog.run() == ui::kOk;
}

void ToolsPage::keyPressEvent(QKeyEvent* event) {
  // While a name is being edited, Delete and Return belong to the editor and must not reach the
  // tree. Otherwise the tree is asked first, and a key it does not take goes on to the view's
  // usual handling.
  if (state() != QAbstractItemView::EditingState) {
    const uint16_t key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? CToolTree::kKeyReturn
                         : event->key() == Qt::Key_Delete                                 ? CToolTree::kKeyDelete
                                                                                          : 0;
    if (key != 0 && tree_.OnKey(key)) return;
    if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) || event->key() == Qt::Key_Menu) {
      QMenu* menu = make_menu(tree_.selected());
      // popup() returns at once with the menu still open, so the menu has to delete itself when it
      // closes.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(viewport()->mapToGlobal(visualRect(index_of(tree_.selected())).center()));
      return;
    }
  }
  QTreeView::keyPressEvent(event);
}

QMenu* ToolsPage::make_menu(int item) { return make_command_menu(kToolsMenu, tree_.MenuOf(item), this); }

void ToolsPage::contextMenuEvent(QContextMenuEvent* event) {
  const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
  // A right click on a row selects it first, so that the menu fits what was clicked. On empty
  // space the selection stays and its menu is shown.
  if (at.isValid()) tree_.Select(item_of(at));
  QMenu* menu = make_menu(tree_.selected());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace cmn::qt
