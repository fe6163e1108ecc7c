/*
 * Shows the call tree in a Qt tree view and runs its commands. The constructor leaves the view
 * empty; Rebuild lets tree_ compute the items and fill makes one row for each. The item number
 * ties the two together: it is stored in the row under Qt::UserRole and is also the index into
 * widgets_. Context menu entries and registered commands both end in RunCommand, which checks the
 * command's state and then acts on target_, so target_ must be set before. Results go to the owner
 * through hooks_, whose members may be empty.
 */
#include "analyzer/cinspect/graph/qt/call_tree_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QStandardItemModel>

#include <cerrno>
#include <cstring>

#include "analyzer/cinspect/graph/call_tree_dialogs.h"
#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/printing.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

using K = ui::ControlKind;

// The program-wide search text, kept between finds and windows.
std::string& search_text() {
  static std::string text;
  return text;
}

QString words(const char* en) { return ui::qt::text(ui::translated(en)); }

// Replaces the first "%s" by hand instead of formatting, so a '%' inside the inserted text stays
// as typed. A text without "%s" comes back unchanged.
std::string with_insert(int id, std::string_view insert) {
  std::string t(ui::text(id));
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, insert);
  return t;
}

// The constructor registers a handler and a state callback for each id here. An id needs both an
// entry in this table and a case in RunCommand to work as a registered command; kNothing has no
// case and falls to the default.
constexpr int kAllCommands[] = {
    tree_ids::kOpenSource,    tree_ids::kGoToCaller, tree_ids::kRecursionTarget, tree_ids::kDetailTarget,
    tree_ids::kExpandAll,     tree_ids::kCollapseAll, tree_ids::kFind,           tree_ids::kFindPrevious,
    tree_ids::kFindNext,      tree_ids::kToggleExternals, tree_ids::kToggleExternals2, tree_ids::kSaveText,
    tree_ids::kPrint,         tree_ids::kFlowChart,  tree_ids::kSummary,         tree_ids::kCrossReference,
    tree_ids::kDetails,       tree_ids::kArgumentCheck, tree_ids::kNothing};

constexpr int kCallerName = 1009;
constexpr int kCallerList = 1014;
constexpr ui::ControlSpec kCallerControls[] = {
    {K::kLabel, -1, "Callers of:", 8, 8, 50, 10},
    {K::kLabel, kCallerName, "", 60, 8, 150, 10},
    {K::kCustom, kCallerList, nullptr, 8, 22, 200, 110},
    {K::kDefaultButton, ui::kOk, "OK", 216, 22, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 216, 40, 50, 14},
};
constexpr ui::DialogSpec kCallerTemplate = {kCallTreeSelectDialog, 0, "Go to Caller", "Sans Serif", 9, 274, 140,
                                            kCallerControls};
const ui::TemplateRegistration kCallerTemplateRegistered{kCallerTemplate};

// Lets the user pick a caller from the lines of the model. The choice is kept in the model, not
// here: goToCaller creates the model before the dialog and reads selected() after run, so the
// model must outlive the dialog.
class CallerDialog : public ui::qt::Dialog {
 public:
  CallerDialog(CCallTreeSelectDlg& model, QWidget* parent) : Dialog(kCallerTemplate, parent), model_(model) {
    setWindowTitle(words("Go to Caller"));
    if (auto* name = get<QLabel>(kCallerName)) name->setText(ui::qt::text(model_.nameText()));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("c%1").arg(kCallerList));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const std::string& l : model_.list().lines) list_->addItem(ui::qt::text(l));
    place(kCallerList, list_);
    // Nothing is chosen yet; the handler below lets the model decide after each row change, which
    // also covers row -1 for no current row.
    ok()->setEnabled(false);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      model_.Select(row);
      ok()->setEnabled(model_.okEnabled());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { press(ui::kOk); });
  }

 protected:
  // Passes the current row to the model again, so that the selection goToCaller reads agrees with
  // the list.
  ui::Exchange exchange_ok() override {
    model_.Select(list_->currentRow());
    return std::nullopt;
  }

 private:
  QWidget* ok() const { return control(ui::kOk); }
  CCallTreeSelectDlg& model_;
  QListWidget* list_ = nullptr;
};

constexpr int kFindEdit = 1152;
constexpr int kFindCase = 1153;
constexpr int kFindUp = 1154;
constexpr int kFindDown = 1155;
constexpr ui::ControlSpec kFindControls[] = {
    {K::kLabel, -1, "Fi&nd what:", 8, 9, 73, 10},
    {K::kEdit, kFindEdit, nullptr, 83, 7, 151, 13},
    {K::kCheck, kFindCase, "Match &case", 8, 28, 107, 12},
    {K::kRadio, kFindUp, "&Up", 127, 28, 43, 12, ui::kGroupStart},
    {K::kRadio, kFindDown, "&Down", 174, 28, 44, 12},
    {K::kDefaultButton, ui::kOk, "OK", 242, 7, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 242, 25, 50, 14},
};
constexpr ui::DialogSpec kFindTemplate = {608, 0, "Find in the Call Tree", "Sans Serif", 9, 300, 48, kFindControls};
const ui::TemplateRegistration kFindTemplateRegistered{kFindTemplate};
// Tells FindTextView which control of kFindTemplate plays which part, so the ids here and in the
// control table must change together.
constexpr srcgui::FindTextIds kFindIds = {kFindEdit, kFindCase, kFindUp, kFindDown};

}  // namespace

QPixmap CallTreeView::Image(int index) {
  // Drawn here at 16 x 16: a box for a function, a ring for a call back
  // up the path, a tree for the top item.
  QPixmap p(16, 16);
  // A new pixmap has undefined content, so it is cleared before the painter starts.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor defined(40, 90, 190), external(130, 130, 130), marked(220, 130, 20), top(40, 140, 60);
  switch (index) {
    case kTreeImageTop:
      g.setPen(QPen(top, 2));
      g.drawLine(4, 3, 4, 13);
      g.drawLine(4, 6, 11, 6);
      g.drawLine(4, 12, 11, 12);
      g.fillRect(10, 4, 4, 4, top);
      g.fillRect(10, 10, 4, 4, top);
      break;
    case kTreeImageRecursiveDefined:
    case kTreeImageRecursiveExternal: {
      const QColor c = index == kTreeImageRecursiveDefined ? defined : external;
      g.setPen(QPen(c, 2));
      // Qt counts angles in sixteenths of a degree: the arc starts at 30 degrees and runs for 300,
      // leaving a gap at the right where the arrow head sits.
      g.drawArc(3, 3, 10, 10, 30 * 16, 300 * 16);
      g.setBrush(c);
      const QPointF head[] = {{13, 3}, {14, 9}, {9, 6}};
      g.drawPolygon(head, 3);
      break;
    }
    default: {
      const QColor c = index == kTreeImageExternal ? external : index == kTreeImageMarked ? marked : defined;
      g.setPen(QPen(c.darker(130), 1));
      g.setBrush(index == kTreeImageExternal ? QColor(Qt::white) : c);
      g.drawRect(2, 3, 11, 10);
      if (index == kTreeImageExternal) {
        g.drawLine(4, 11, 11, 5);
      }
      break;
    }
  }
  return p;
}

CallTreeView::CallTreeView(AnalysisDatabase& db, bool includeExternal, Hooks hooks, QWidget* parent)
    : QTreeView(parent), db_(db), hooks_(std::move(hooks)), includeExternal_(includeExternal) {
  setObjectName(QStringLiteral("callTree"));
  model_ = new QStandardItemModel(this);
  setModel(model_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setStretchLastSection(true);
  // setModel creates the selection model, so this connection has to come after it. The top item
  // has no node, so selecting it does not call the hook.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
    // The item's own node gives the function: a name that begins another
    // (get, get_value) is never taken for it.
    const size_t item = now.isValid() ? static_cast<size_t>(now.data(Qt::UserRole).toULongLong()) : kNoItem;
    if (const CallTreeNode* n = tree_.node(item))
      if (hooks_.selected) hooks_.selected(n->function);
  });
  for (int id : kAllCommands) {
    commands_.on_command(
          id,
          [this, id] {
            // A current item with a node becomes the target. With the top item or no item current,
            // the earlier target stays, so a command can still act on the function of the last
            // right click.
            if (const size_t item = SelectedItem(); tree_.node(item)) target_ = MenuTargetOf(tree_, item);
            RunCommand(id);
          },
          [this, id](ui::CommandState& s) {
            // Works on a copy, because asking for a command's state must not change the target
            // that a later command uses.
            TreeMenuTarget t = target_;
            if (const size_t item = SelectedItem(); tree_.node(item)) t = MenuTargetOf(tree_, item);
            const TreeCommandState st = TreeCommandStateOf(id, tree_, t, !search_text().empty(), includeExternal_);
            s.enabled = st.enabled;
            s.checked = st.checked;
          });
  }
}

CallTreeView::~CallTreeView() = default;

const std::string& CallTreeView::searchText() const { return search_text(); }

// The text is shared by all views, while case and direction are kept in members. lastMatch_ is
// left alone, so the next find goes on from the current item.
void CallTreeView::setSearch(const std::string& text, bool matchCase, bool down) {
  search_text() = text;
  matchCase_ = matchCase;
  searchDown_ = down;
}

// Drops everything that refers to the old tree before building: clear() deletes the row items that
// widgets_ points to, and lastMatch_ and target_ hold old item numbers. If Build fails, the view
// stays empty, the user gets a message and the result is false.
bool CallTreeView::Rebuild() {
  model_->clear();
  widgets_.clear();
  lastMatch_ = kNoItem;
  target_ = {};
  if (!tree_.Build(db_, state_, includeExternal_)) {
    ui::message_box(ui::text(3751), ui::Icon::kInformation);
    return false;
  }
  fill();
  return true;
}

void CallTreeView::fill() {
  const size_t count = tree_.itemCount();
  widgets_.assign(count, nullptr);
  const std::string top(ui::text(3645));
  QPixmap images[8];
  // Drawn once and shared by the rows; ItemImage must answer 0 to 7 to stay inside the array.
  for (int i = 0; i < 8; ++i) images[i] = Image(i);
  for (size_t i = 0; i < count; ++i) {
    auto* w = new QStandardItem(QIcon(images[tree_.ItemImage(i)]), ui::qt::text(tree_.ItemText(i, top)));
    w->setData(QVariant::fromValue<qulonglong>(i), Qt::UserRole);
    w->setEditable(false);
    widgets_[i] = w;
    const CallTreeNode* n = tree_.node(i);
    if (!n) {
      QFont bold = w->font();
      bold.setBold(true);
      w->setFont(bold);
      model_->appendRow(w);
    } else {
      // Relies on tree_ numbering a parent before its children, since the slots of later items are
      // still null here. Nodes without a parent hang under item 0.
      widgets_[n->parent ? tree_.ItemOf(n->parent) : 0]->appendRow(w);
    }
  }
  if (count) expand(widgets_[0]->index());
}

QStandardItem* CallTreeView::ItemWidget(size_t item) const { return item < widgets_.size() ? widgets_[item] : nullptr; }

// Opens the ancestors first so that the row can be seen. Changing the current index also triggers
// the selected hook for an item with a node; a number without a row does nothing.
void CallTreeView::SelectItem(size_t item) {
  if (QStandardItem* w = ItemWidget(item)) {
    const QModelIndex index = w->index();
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) expand(p);
    setCurrentIndex(index);
    scrollTo(index);
  }
}

size_t CallTreeView::SelectedItem() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? static_cast<size_t>(i.data(Qt::UserRole).toULongLong()) : kNoItem;
}

// Judges by target_ as it stands and does not look at the current row, unlike the registered state
// callback. MenuFor therefore sets target_ before it asks for the state of its entries.
TreeCommandState CallTreeView::CommandState(int id) const {
  return TreeCommandStateOf(id, tree_, target_, !search_text().empty(), includeExternal_);
}

QMenu* CallTreeView::MenuFor(size_t item) {
  const bool onItem = item != kNoItem && item != 0 && tree_.node(item);
  if (onItem) {
    target_ = MenuTargetOf(tree_, item);
    SelectItem(item);
  } else {
    // The function of the last right click stays for the commands.
    target_.onItem = false;
    // Removes the highlight only: Qt keeps the current index, so SelectedItem still answers the
    // same item afterwards.
    clearSelection();
  }
  auto* menu = new QMenu(this);
  for (const TreeMenuEntry& e : onItem ? TreeItemMenu() : TreeSpaceMenu()) {
    if (e.id == tree_ids::kSeparator) {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(words(e.text));
    a->setObjectName(QStringLiteral("command%1").arg(e.id));
    const TreeCommandState s = CommandState(e.id);
    a->setEnabled(s.enabled);
    if (e.id == tree_ids::kToggleExternals) {
      a->setCheckable(true);
      a->setChecked(s.checked);
    }
    // Copied so that the handler does not depend on the loop's entry when it runs later.
    const int id = e.id;
    connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
  }
  return menu;
}

void CallTreeView::contextMenuEvent(QContextMenuEvent* e) {
  const QModelIndex at = indexAt(e->pos());
  const size_t item = at.isValid() ? static_cast<size_t>(at.data(Qt::UserRole).toULongLong()) : kNoItem;
  QMenu* menu = MenuFor(item);
  // popup() returns at once, so the menu has to live on after this function and delete itself when
  // it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

void CallTreeView::expandAll(bool open) {
  setUpdatesEnabled(false);
  if (open) QTreeView::expandAll();
  else collapseAll();
  setUpdatesEnabled(true);
  if (widgets_.empty()) return;
  if (open) {
    // Keeps the targeted item in sight, at the top of the view, after the rows around it have
    // opened; without one the top item is shown and made current.
    const size_t first = target_.onItem ? target_.item : 0;
    if (QStandardItem* w = ItemWidget(first)) scrollTo(w->index(), QAbstractItemView::PositionAtTop);
    if (!target_.onItem) setCurrentIndex(widgets_[0]->index());
  } else {
    // collapseAll closes the top item too, so it is opened again to show the first level.
    expand(widgets_[0]->index());
    setCurrentIndex(widgets_[0]->index());
  }
}

void CallTreeView::find(bool down) {
  const std::string& text = search_text();
  if (text.empty()) {
    ui::message_box(ui::text(3594), ui::Icon::kWarning);
    return;
  }
  const size_t caret = SelectedItem();
  // The current item is the starting point only if the last find had a hit and the item is not the
  // top one. A first find therefore ignores the selection; lastMatch_ serves just as a flag, so
  // the user may move to another row between finds.
  const size_t from = caret != kNoItem && caret != 0 && lastMatch_ != kNoItem ? caret : kNoItem;
  const size_t hit = tree_.Find(text, matchCase_, down, from, ui::text(3645));
  if (hit == kNoItem) {
    ui::message_box(with_insert(3646, text), ui::Icon::kInformation);
    if (caret != kNoItem) SelectItem(caret);
    // Makes the next find start afresh instead of going on from the current item.
    lastMatch_ = kNoItem;
    return;
  }
  lastMatch_ = hit;
  SelectItem(hit);
}

// Works on a copy of the settings, so Cancel changes nothing. The direction chosen here is
// remembered for the next dialog; Find Next and Find Previous pass their own and leave it as it
// is.
void CallTreeView::findDialog() {
  srcgui::FindTextFields fields;
  fields.text = search_text();
  fields.match_case = matchCase_;
  fields.down = searchDown_;
  srcgui::qt::FindTextView dialog(kFindTemplate, kFindIds, fields, this);
  if (dialog.run() != ui::kOk) return;
  setSearch(dialog.fields.text, dialog.fields.match_case, dialog.fields.down);
  find(dialog.fields.down);
}

void CallTreeView::goToCaller() {
  if (!target_.function) return;
  CCallTreeSelectDlg model(const_cast<DbFunction*>(target_.function));
  CallerDialog dialog(model, this);
  if (dialog.run() != ui::kOk || !model.selected()) return;
  const size_t item = tree_.ItemOfFunction(model.selected());
  // A caller that has no item in this tree leaves the selection where it was.
  if (item != kNoItem) SelectItem(item);
}

void CallTreeView::saveText() { SaveTreeTextAs(tree_, hooks_.projectTitle); }

void CallTreeView::printTree() {
  const std::vector<std::string> lines = tree_.TextLines(ui::text(3645));
  // The render callback holds a share of the lines, so they live as long as the job needs them.
  auto shared = std::make_shared<std::vector<std::string>>(lines);
  ui::qt::PrintJob job;
  job.title = ui::qt::text(ui::text(3645));
  // The page count follows from the printer's page: made at the first page.
  const int perPage = 60;
  // Follows from the fixed 60 lines a page, not from the paper size: 130 lines give 130 / 60 + 1 =
  // 3 pages, and an empty list still gives one.
  job.pages = static_cast<int>(lines.size() / perPage) + 1;
  job.render = [shared, perPage](QPainter& p, QPrinter&, int page) {
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(8);
    p.setFont(font);
    const QFontMetrics m(font);
    const int line = m.height();
    p.drawText(m.averageCharWidth() * 30, line, QStringLiteral("[") + ui::qt::text(ui::text(3645)) + "]");
    const size_t first = static_cast<size_t>(page) * perPage;
    for (size_t i = first; i < shared->size() && i < first + perPage; ++i)
      p.drawText(m.averageCharWidth() * 2, line * static_cast<int>(4 + i - first), ui::qt::text((*shared)[i].substr(0, 100)));
  };
  ui::qt::print(this, job, false);
}

void CallTreeView::RunCommand(int id) {
  // Checked here as well as in the menu, so a disabled command does nothing whichever way it
  // arrives.
  if (!CommandState(id).enabled) return;
  using namespace tree_ids;
  switch (id) {
    case kExpandAll: expandAll(true); break;
    case kCollapseAll: expandAll(false); break;
    case kRecursionTarget: SelectItem(target_.recursionItem); break;
    case kDetailTarget:
      SelectItem(target_.detailItem);
      // Opened as well as selected, so that the calls below the item show.
      if (QStandardItem* w = ItemWidget(target_.detailItem)) expand(w->index());
      break;
    case kFind: findDialog(); break;
    case kFindPrevious: find(false); break;
    case kFindNext: find(true); break;
    case kGoToCaller: goToCaller(); break;
    case kOpenSource:
      if (target_.function && hooks_.openSource) {
        if (hooks_.selected) hooks_.selected(const_cast<DbFunction*>(target_.function));
        hooks_.openSource(std::string(target_.function->sourcePath), static_cast<long>(target_.function->definitionLine()));
      }
      break;
    case kToggleExternals:
    case kToggleExternals2:
      // The flag changes first because Rebuild reads it. Rebuild also clears target_, and widgets_
      // is empty if it failed, hence the test before the top item is made current. The hook is
      // told the new setting in either case.
      includeExternal_ = !includeExternal_;
      Rebuild();
      if (!widgets_.empty()) setCurrentIndex(widgets_[0]->index());
      if (hooks_.externalsChanged) hooks_.externalsChanged(includeExternal_);
      break;
    case kSaveText: saveText(); break;
    case kPrint: printTree(); break;
    case kSummary:
    case kCrossReference:
    case kDetails:
      if (target_.function) {
        auto* f = const_cast<DbFunction*>(target_.function);
        if (hooks_.selected) hooks_.selected(f);
        // The three commands differ only in the hook they open; the function is reported as
        // selected before that, even if the hook is empty.
        const auto& open = id == kSummary ? hooks_.summary : id == kDetails ? hooks_.details : hooks_.crossReference;
        if (open) open(f);
      }
      break;
    case kArgumentCheck:
      // Needs both ends of the call, and the hook takes the caller first and the called function
      // second.
      if (target_.function && target_.caller && hooks_.argumentView)
        hooks_.argumentView(const_cast<DbFunction*>(target_.caller), const_cast<DbFunction*>(target_.function));
      break;
    case kFlowChart:
      if (target_.function) {
        auto* f = const_cast<DbFunction*>(target_.function);
        if (hooks_.selected) hooks_.selected(f);
        if (hooks_.flowChart) hooks_.flowChart(f);
      }
      break;
    default: break;
  }
}

}  // namespace cinspect
