// The source-control operation and connection dialogs on the desktop:
// their templates' controls arranged by Qt layouts (the operation dialog
// is resizable), every rule in the models; registered with the runner by
// class name.
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/text_fit.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/project_settings/scc/scc_dialogs.h"

namespace manager::qt {

namespace {

using ui::ControlKind;
using ui::ControlSpec;
namespace ids = man_scc_ids;

// Puts two source-control dialogs on the desktop, one for running an operation on a set of files
// and one for connecting and disconnecting. The tables give the controls their ids, captions and
// sizes; the views put trees and lists in the custom slots and arrange the whole in Qt layouts.
// User actions go to the model first, and sync then copies back what the model may have changed.
// The operation view writes its comment and keep flag to the model when OK is pressed. The
// initializer at the end registers both views under their models' class names.
inline constexpr ControlSpec kOperationControls[] = {
    {ControlKind::kLabel, ids::kFilesLabel, "&Files:", 7, 7, 100, 9},
    {ControlKind::kList, ids::kCheckList, nullptr, 7, 18, 200, 120, ui::kHidden | ui::kDisabled},
    {ControlKind::kCustom, ids::kTree, nullptr, 7, 18, 200, 120},
    {ControlKind::kCustom, ids::kList, nullptr, 7, 18, 200, 120},
    {ControlKind::kLabel, ids::kCommentLabel, "&Comment:", 7, 143, 100, 9},
    {ControlKind::kCustom, ids::kComment, nullptr, 7, 154, 200, 26},
    {ControlKind::kCheck, ids::kKeep, "&Keep checked out", 7, 184, 150, 10},
    {ControlKind::kDefaultButton, 1, "OK", 214, 7, 60, 14},
    {ControlKind::kButton, 2, "Cancel", 214, 25, 60, 14},
    {ControlKind::kButton, ids::kSelectAll, "&Select all", 214, 43, 60, 14, ui::kHidden},
    {ControlKind::kButton, ids::kAdvanced, "&Advanced...", 214, 61, 60, 14},
    {ControlKind::kButton, ids::kDiff, "&Differences...", 214, 79, 60, 14},
};
inline constexpr ui::DialogSpec kOperationTemplate{ids::kOperationDialog, 0, "Source control", "MS Shell Dlg", 9, 281,
                                                   200, kOperationControls};
const ui::TemplateRegistration kOperationTemplateRegistered{kOperationTemplate};

// The rows (7 + 300) and Close (247 + 60) both end at 307, leaving a margin of 7 in the width of
// 314. Close has id 2, the id Cancel has in the operation template, and there is no button with id
// 1.
inline constexpr ControlSpec kConnectionControls[] = {
    {ControlKind::kLabel, ids::kInfoLabel, "&Source control information:", 7, 7, 120, 9},
    {ControlKind::kCustom, ids::kRows, nullptr, 7, 22, 300, 110},
    {ControlKind::kButton, ids::kConnect, "&Connect...", 7, 138, 60, 14},
    {ControlKind::kButton, ids::kDisconnect, "&Disconnect", 71, 138, 60, 14},
    {ControlKind::kDefaultButton, 2, "Close", 247, 138, 60, 14},
};
inline constexpr ui::DialogSpec kConnectionTemplate{ids::kConnectionDialog, 0, "Change source control", "MS Shell Dlg",
                                                    9, 314, 159, kConnectionControls};
const ui::TemplateRegistration kConnectionTemplateRegistered{kConnectionTemplate};

// Holds an item's index in the model's nodes. fill writes it; the tree's handlers and sync read
// it, so an item's place in the tree need not match the model's order.
constexpr int kNodeRole = Qt::UserRole + 1;

// Translates when called, so the headings take the language in force when the dialog is built.
QStringList headers(std::initializer_list<const char*> english) {
  QStringList out;
  for (const char* e : english) out << ui::qt::text(ui::translated(e));
  return out;
}

// Keeps a reference to the model, which must outlive the view. Tree items refer to nodes by index,
// so the model's node list must keep its order and size while the dialog is open.
class OperationView : public ui::qt::Dialog {
 public:
  OperationView(CManSccOperationDialog& model, QWidget* parent)
      : ui::qt::Dialog(kOperationTemplate, parent), m_(model) {
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(4);
    tree_->setHeaderLabels(headers({"Name", "Modified", "Attributes", "Folder"}));
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setRootIsDecorated(true);
    place(ids::kTree, tree_);
    list_ = new QListWidget(this);
    place(ids::kList, list_);
    comment_ = new QPlainTextEdit(this);
    place(ids::kComment, comment_);
    // The tree, the list and the comment must be placed by now, as arrange fetches them by id.
    arrange();
    if (!m_.title.empty()) setWindowTitle(ui::qt::text(m_.title));
    fill();
    sync();
    // Connected after fill and sync, so that setting up the widgets is not taken for the user's
    // choices.
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
      // The check boxes are in column 0; a change to the other columns says nothing about what is
      // chosen.
      if (column != 0) return;
      // A partly checked folder clicked takes every file below it.
      m_.SetChecked(item->data(0, kNodeRole).toInt(), item->checkState(0) != Qt::Unchecked);
      sync();
    });
    // Passes the whole selection, not the difference from the last one; an empty selection is
    // passed on too.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
      std::vector<int> chosen;
      for (QTreeWidgetItem* i : tree_->selectedItems()) chosen.push_back(i->data(0, kNodeRole).toInt());
      m_.SelectNodes(chosen);
      sync();
    });
    const auto expanded = [this](QTreeWidgetItem* item, bool on) {
      m_.Expand(item->data(0, kNodeRole).toInt(), on);
    };
    connect(tree_, &QTreeWidget::itemExpanded, this, [expanded](QTreeWidgetItem* i) { expanded(i, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [expanded](QTreeWidgetItem* i) { expanded(i, false); });
    // Qt reports row -1 when no line is current, and the model gets that value as it is.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      m_.SelectLine(row);
      sync();
    });
  }

 protected:
  // The comment and the flag are stored before OnOK so that the model decides on the current
  // input; they stay stored even if it refuses. The refusal has an empty text and names the tree:
  // with everything unchecked the model shows its own message and the dialog stays open.
  ui::Exchange exchange_ok() override {
    m_.comment = ui::qt::to_bytes(comment_->toPlainText());
    m_.keep_checked_out = get<QCheckBox>(ids::kKeep)->isChecked() ? 1 : 0;
    if (m_.OnOK()) return std::nullopt;
    return ui::ExchangeRefusal{{}, ids::kTree};
  }
  bool press_other(int id) override {
    if (id == ids::kDiff) m_.OnDiff();
    if (id == ids::kAdvanced) m_.OnAdvanced();
    return false;
  }

 private:
  // The template's controls in layouts: the files and the comment on
  // the left, taking the room the dialog grows by; the buttons on the
  // right.
  void arrange() {
    auto* left = new QVBoxLayout;
    for (int id : {ids::kFilesLabel, ids::kCheckList, ids::kTree, ids::kList}) left->addWidget(control(id));
    // The three file widgets share one place in the column. Hidden widgets take no room in a Qt
    // layout, so the visible one gets all the stretch. The check list is hidden by its template
    // flag and fill never shows it.
    for (int id : {ids::kCheckList, ids::kTree, ids::kList}) left->setStretchFactor(control(id), 1);
    for (int id : {ids::kCommentLabel, ids::kComment, ids::kKeep}) left->addWidget(control(id));
    // A fixed height sends any extra room to the files instead of the comment.
    comment_->setFixedHeight(form().units().y(26));
    auto* right = new QVBoxLayout;
    std::vector<int> buttons = {1, 2, ids::kSelectAll, ids::kAdvanced, ids::kDiff};
    // Without Cancel the differences button takes its place.
    if (m_.diff_in_cancel_place) buttons = {1, ids::kDiff, 2, ids::kSelectAll, ids::kAdvanced};
    for (int id : buttons) right->addWidget(control(id));
    // Keeps the buttons at the top. Hidden ones stay in the layout without taking room, so those
    // below move up.
    right->addStretch(1);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addLayout(right);
  }

  // Runs once, from the constructor. A second run would add the items and lines again and connect
  // the comment's limit twice.
  void fill() {
    control(ids::kTree)->setVisible(m_.use_tree);
    control(ids::kList)->setVisible(!m_.use_tree);
    {
      QSignalBlocker quiet(tree_);
      std::vector<QTreeWidgetItem*> made(m_.nodes.size(), nullptr);
      // Parents come before their children in the model's order.
      std::vector<int> todo = m_.roots();
      // The list grows while it is walked, hence an index and not an iterator. With root 0, its
      // child 1 and that node's children 2 and 3, the visits are 0, 1, 2, 3, so a parent's item
      // exists before a child asks for it. This relies on a node's parent and the parent's
      // children agreeing.
      for (size_t at = 0; at < todo.size(); ++at) {
        const int k = todo[at];
        const ManSccTreeNode& n = m_.nodes[static_cast<size_t>(k)];
        auto* item = n.parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(made[static_cast<size_t>(n.parent)]);
        made[static_cast<size_t>(k)] = item;
        item->setText(0, ui::qt::text(n.name));
        item->setText(1, ui::qt::text(n.modified));
        item->setText(2, ui::qt::text(n.attributes));
        item->setText(3, ui::qt::text(n.folder));
        item->setIcon(0, style()->standardIcon(n.item_class == ManSccTreeNode::kFile ? QStyle::SP_FileIcon
                                               : n.item_class == ManSccTreeNode::kFolder ? QStyle::SP_DirIcon
                                                                                         : QStyle::SP_DriveHDIcon));
        item->setData(0, kNodeRole, k);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, check_state(n));
        for (int c : n.children) todo.push_back(c);
      }
      // Expansion waits until the children are in place. An empty slot is a node that no root
      // leads to, and it has no item.
      for (size_t i = 0; i < made.size(); ++i)
        if (made[i] != nullptr) made[i]->setExpanded(m_.nodes[i].expanded);
      tree_->header()->resizeSection(0, form().units().x(86));
    }
    {
      QSignalBlocker quiet(list_);
      for (const ManSccListLine& l : m_.lines) list_->addItem(ui::qt::text(l.text));
      // A negative selected line leaves the list without a current row.
      if (m_.selected_line >= 0) list_->setCurrentRow(m_.selected_line);
    }
    control(ids::kCommentLabel)->setVisible(m_.comment_shown);
    control(ids::kComment)->setVisible(m_.comment_shown);
    control(ids::kCommentLabel)->setEnabled(m_.comment_enabled);
    control(ids::kComment)->setEnabled(m_.comment_enabled);
    control(ids::kKeep)->setVisible(m_.keep_shown);
    get<QCheckBox>(ids::kKeep)->setChecked(m_.keep_checked_out != 0);
    // A limit of 0 or less means no limit, and then no handler is connected. The limit counts
    // encoded bytes, not characters, so text outside ASCII can reach it with fewer characters.
    if (m_.comment_limit > 0) {
      connect(comment_, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = comment_->toPlainText();
        if (ui::qt::to_bytes(t).size() <= static_cast<size_t>(m_.comment_limit)) return;
        // Without this, setPlainText below would raise textChanged and enter the handler again.
        QSignalBlocker quiet(comment_);
        // A long text pasted is cut in halving steps, not a character at a
        // time with the whole text converted each time.
        const size_t keep = ui::longest_fitting_head(static_cast<size_t>(t.size()), [&](size_t n) {
          return ui::qt::to_bytes(t.left(static_cast<qsizetype>(n))).size() <= static_cast<size_t>(m_.comment_limit);
        });
        comment_->setPlainText(t.left(static_cast<qsizetype>(keep)));
        // setPlainText puts the cursor at the start; typing should go on at the end.
        comment_->moveCursor(QTextCursor::End);
      });
    }
    // An empty text keeps the template's caption; the list of differing files uses this to say
    // Close.
    if (!m_.ok_text.empty()) get<QPushButton>(1)->setText(ui::qt::text(m_.ok_text));
    control(2)->setVisible(m_.cancel_shown);
    control(ids::kDiff)->setVisible(m_.diff_shown);
    control(ids::kAdvanced)->setVisible(m_.advanced_shown);
    control(ids::kAdvanced)->setEnabled(m_.advanced_shown);
    // Read here and not in sync, so OK keeps this state while the dialog is open.
    control(1)->setEnabled(m_.ok_enabled);
    // Shortened to end a little below the top of the first control that
    // is not shown; the user may still make it larger.
    const ui::DialogUnits& u = form().units();
    // If shortened_at were the comment label, at y 143, the height would be 143 units plus 5
    // pixels instead of 200 units. An id not in the table leaves the full height.
    int height = u.y(kOperationTemplate.cy);
    for (const ControlSpec& c : kOperationControls)
      if (c.id == m_.shortened_at) height = u.y(c.y) + 5;
    // The minimum must not exceed the starting size, or Qt would enlarge a shortened dialog: a
    // height of 220 pixels gives a minimum of 220, a height of 400 one of 250.
    setMinimumSize(std::min(300, u.x(kOperationTemplate.cx)), std::min(250, height));
    resize(u.x(kOperationTemplate.cx), height);
  }

  // Checked wins over partly, so a node with both flags set shows a full check.
  static Qt::CheckState check_state(const ManSccTreeNode& n) {
    return n.checked ? Qt::Checked : n.partly ? Qt::PartiallyChecked : Qt::Unchecked;
  }

  // Called after a change of the model. Without the blocker, setCheckState would raise
  // itemChanged, which calls SetChecked and sync again. The iterator visits items at all depths,
  // so folders above and files below a changed item are both brought up to date.
  void sync() {
    control(ids::kDiff)->setEnabled(m_.diff_enabled);
    // A folder's check follows its files (the model checked them).
    QSignalBlocker quiet(tree_);
    for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
      const int k = (*it)->data(0, kNodeRole).toInt();
      (*it)->setCheckState(0, check_state(m_.nodes[static_cast<size_t>(k)]));
    }
  }

  CManSccOperationDialog& m_;
  QTreeWidget* tree_;
  QListWidget* list_;
  QPlainTextEdit* comment_;
};

// Ties tree rows to the model's rows by position: the rows are made once, in the model's order,
// and never sorted. The view therefore expects the number of rows to stay the same while it is
// open; sync rewrites only their texts.
class ConnectionView : public ui::qt::Dialog {
 public:
  ConnectionView(CManSccConnectionDialog& model, QWidget* parent)
      : ui::qt::Dialog(kConnectionTemplate, parent), m_(model) {
    rows_ = new QTreeWidget(this);
    rows_->setRootIsDecorated(false);
    rows_->setColumnCount(4);
    rows_->setHeaderLabels(headers({"Workspace/Project", "Server name", "Server path", "Connection"}));
    rows_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(ids::kRows, rows_);
    tools_ = new QToolBar(this);
    tools_->setObjectName("c59392");  // the toolbar's window id, 0xE800
    tools_->setIconSize(QSize(16, 15));
    // Runs parallel to the toolbar ids: the icon at position i belongs to the id at position i, so
    // a change to one list needs the same change in the other. The separators before positions 4
    // and 6 split seven tools into groups of 4, 2 and 1.
    const QStyle::StandardPixmap looks[] = {QStyle::SP_ArrowDown,       QStyle::SP_FileDialogStart,
                                            QStyle::SP_DialogApplyButton, QStyle::SP_DialogCancelButton,
                                            QStyle::SP_FileDialogNewFolder, QStyle::SP_TrashIcon,
                                            QStyle::SP_FileDialogContentsView};
    for (size_t i = 0; i < ids::kToolbar.size(); ++i) {
      if (i == 4 || i == 6) tools_->addSeparator();
      const int id = ids::kToolbar[i];
      QAction* a = tools_->addAction(style()->standardIcon(looks[i]), {});
      // The name is the letter c and the command id, such as c37085, which lets an action be found
      // by its command.
      a->setObjectName(QString("c%1").arg(id));
      a->setToolTip(ui::qt::text(ManSccDialogText(static_cast<uint32_t>(id))).left(79));
      connect(a, &QAction::triggered, this, [this, id] {
        m_.OnTool(id);
        sync();
      });
      // Kept in toolbar order, because sync matches actions_[i] with the model's tools[i].
      actions_.push_back(a);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(control(ids::kInfoLabel));
    top->addStretch(1);
    top->addWidget(tools_);
    auto* bottom = new QHBoxLayout;
    for (int id : {ids::kConnect, ids::kDisconnect}) bottom->addWidget(control(id));
    bottom->addStretch(1);
    bottom->addWidget(control(2));
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(rows_, 1);
    whole->addLayout(bottom);
    resize(form().size());
    // Made empty and owned by the tree; the sync that follows fills in the four columns.
    for (size_t i = 0; i < m_.rows.size(); ++i) new QTreeWidgetItem(rows_);
    sync();
    connect(rows_, &QTreeWidget::itemSelectionChanged, this, [this] {
      std::vector<int> chosen;
      for (QTreeWidgetItem* i : rows_->selectedItems()) chosen.push_back(rows_->indexOfTopLevelItem(i));
      m_.Select(chosen);
      sync();
    });
  }

 protected:
  bool press_other(int id) override {
    if (id == ids::kConnect) m_.OnConnect();
    if (id == ids::kDisconnect) m_.OnDisconnect();
    // Connecting can change both the row texts and which buttons and tools are enabled, so all are
    // read again.
    sync();
    return false;
  }
  // The column widths depend on the viewport, which has its real width only once the dialog is
  // laid out for showing. They are computed again at each show.
  void showEvent(QShowEvent* event) override {
    const std::array<int, 4> widths = CManSccConnectionDialog::ColumnWidths(rows_->viewport()->width());
    for (int c = 0; c < 4; ++c) rows_->header()->resizeSection(c, widths[static_cast<size_t>(c)]);
    ui::qt::Dialog::showEvent(event);
  }

 private:
  void sync() {
    for (int r = 0; r < rows_->topLevelItemCount(); ++r)
      for (int c = 0; c < 4; ++c) rows_->topLevelItem(r)->setText(c, ui::qt::text(m_.RowText(r, c)));
    control(ids::kConnect)->setEnabled(m_.connect_enabled);
    control(ids::kDisconnect)->setEnabled(m_.disconnect_enabled);
    for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->setEnabled(m_.tools[i]);
  }

  CManSccConnectionDialog& m_;
  QTreeWidget* rows_;
  QToolBar* tools_;
  std::vector<QAction*> actions_;
};

// Shown on the desktop; elsewhere the host answers with the request, as
// it does where no view is built.
const bool kRegistered = [] {
  // Runs during static initialization, before any dialog can be asked for by name.
  ManSccRegisterDialogTexts();
  ManSccInstallOperationDialog();
  ui::register_dialog<CManSccOperationDialog, ManSccOperationRequest>(
      "CManSccOperationDialog", [](CManSccOperationDialog* m, ManSccOperationRequest& r) {
        // Without a model there is nothing to show, and the caller gets the same answer as for
        // Cancel.
        if (!m) return static_cast<int>(ui::kCancel);
        if (!on_desktop()) return host_answer(ids::kOperationDialog, &r);
        // The view lives for this one modal run; the model belongs to the caller and holds the
        // result afterwards.
        OperationView view(*m, nullptr);
        return view.run();
      });
  register_view<CManSccConnectionDialog, ManSccConnectionRequest, ConnectionView>("CManSccConnectionDialog",
                                                                                 ids::kConnectionDialog);
  return true;
}();

}  // namespace

}  // namespace manager::qt
