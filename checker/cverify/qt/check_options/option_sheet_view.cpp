/*
 * Builds the check-option sheet's pages as widgets over the sheet's page models and runs the
 * sheet. Control goes in a circle: a widget's signal calls a page method inside step, and push
 * copies the page's state back into the widgets. Because push sets the same widgets that report
 * changes, it blocks their signals while it does so. The check items go through CheckItemModel,
 * which keeps no copy of the tree but reads the page's items on each call, so it must be reset
 * when that tree is built anew.
 */
#include "checker/cverify/qt/check_options/option_sheet_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeView>

#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/qt/check_options/list_page_views.h"
#include "checker/cverify/model/checker_app.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"

namespace cverify::chkopt {

namespace {

QString name_of(int id) { return QStringLiteral("c%1").arg(id); }

// The four pictures: an empty box, a ticked box, and both greyed for an
// item a group covers.
QPixmap mark_picture(int mark) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The mark works as two bits: 1 is the tick, 2 is the grey of a covered item. Mark 3 is thus a
  // grey box with a tick, mark 2 a grey empty one.
  const bool covered = mark >= 2;
  const QColor edge = covered ? QColor(150, 150, 150) : QColor(40, 40, 40);
  g.setPen(QPen(edge, 1));
  g.setBrush(covered ? QColor(225, 225, 225) : QColor(255, 255, 255));
  // The half-pixel offsets centre the one-pixel pen on whole pixels, which keeps the edges sharp
  // under antialiasing.
  g.drawRect(QRectF(2.5, 2.5, 11, 11));
  if (mark == 1 || mark == 3) {
    g.setPen(QPen(covered ? QColor(120, 120, 120) : QColor(0, 110, 0), 2));
    g.drawLine(QPointF(4.5, 8), QPointF(7, 11));
    g.drawLine(QPointF(7, 11), QPointF(12, 4.5));
  }
  return p;
}

// Sets a widget's state without letting it report the change back.
template <class W, class F>
void quietly(W* w, F f) {
  // Blocks w's own signals alone, and just until this function returns.
  const QSignalBlocker block(w);
  f(w);
}

// The page for target, chip, CPU, language and the kinds of check. It keeps no settings itself:
// each handler passes the new value to the page, and push shows what the page made of it,
// including which controls are enabled or visible.
class TargetPageView : public ui::qt::PageView {
 public:
  TargetPageView(COptionPage1& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    target_ = new QComboBox;
    target_->setObjectName(name_of(ids::kTargetBox));
    // The position in kFamilyNames is the value OnTargetChanged receives and push sets, so the
    // order of the names matters.
    for (const char* n : kFamilyNames) target_->addItem(QString::fromLatin1(n));
    place(ids::kTargetBox, target_);
    chip_ = new QComboBox;
    chip_->setObjectName(name_of(ids::kChipBox));
    place(ids::kChipBox, chip_);
    cpu_ = new QComboBox;
    cpu_->setObjectName(name_of(ids::kCpuBox));
    cpu_->setEditable(true);
    cpu_->setInsertPolicy(QComboBox::NoInsert);
    cpu_->setToolTip(ui::qt::text(ui::text(ids::kCpuTip)));
    place(ids::kCpuBox, cpu_);
    language_ = new QComboBox;
    language_->setObjectName(name_of(ids::kLanguageBox));
    // Japanese must stay at 0 and English at 1: push picks 1 for any nonzero language setting.
    language_->addItem(ui::qt::text(ui::translated("Japanese")));
    language_->addItem(ui::qt::text(ui::translated("English")));
    place(ids::kLanguageBox, language_);

    // activated is emitted for the user's choice and not for setCurrentIndex, and also when the
    // same entry is chosen again.
    connect(target_, &QComboBox::activated, this, [this](int i) { step([this, i] { page_.OnTargetChanged(i); }); });
    connect(chip_, &QComboBox::activated, this, [this](int i) { step([this, i] { page_.OnChipChanged(i); }); });
    // The CPU can be typed as well as picked, so this listens to the text; that signal also
    // follows changes made by code, which is why push has to block it.
    connect(cpu_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
      const std::string cpu = t.toStdString();
      step([this, cpu] { page_.OnCpuChanged(cpu); });
    });
    connect(language_, &QComboBox::activated, this, [this](int i) { step([this, i] { page_.OnLanguageChanged(i); }); });
    for (int id : {ids::kChosenKinds, ids::kEveryKind}) {
      const int value = id == ids::kEveryKind ? 1 : 0;
      // clicked is not emitted by setChecked, so a radio button that goes off because its
      // neighbour was set does not call the page.
      connect(get<QRadioButton>(id), &QRadioButton::clicked, this,
              [this, value] { step([this, value] { page_.OnHowToCheck(value); }); });
    }
    for (int id : kBoxIds)
      connect(get<QCheckBox>(id), &QCheckBox::clicked, this,
              [this, id](bool on) { step([this, id, on] { page_.OnCheckKindClicked(id, on); }); });
    for (int id : ids::kPortingRadios)
      connect(get<QRadioButton>(id), &QRadioButton::clicked, this,
              [this, id] { step([this, id] { page_.OnPortingTypeClicked(id); }); });
  }

  void push() override {
    quietly(target_, [&](QComboBox* c) { c->setCurrentIndex(page_.target()); });
    // The chips are filled in anew each time, before the index is set, since the index counts in
    // the page's present list.
    quietly(chip_, [&](QComboBox* c) {
      c->clear();
      for (const std::string& s : page_.chips()) c->addItem(ui::qt::text(s));
      c->setCurrentIndex(page_.chip_index());
    });
    quietly(cpu_, [&](QComboBox* c) {
      // The drop-down holds a single entry, cpu_list(), and is rebuilt when that differs.
      // Rebuilding also changes the edit text, so the CPU is put back after it; equal text is left
      // alone to keep the caret where the user types.
      if (c->count() != 1 || c->itemText(0).toStdString() != page_.cpu_list()) {
        c->clear();
        c->addItem(ui::qt::text(page_.cpu_list()));
      }
      if (c->currentText().toStdString() != page_.cpu()) c->setEditText(ui::qt::text(page_.cpu()));
    });
    quietly(language_, [&](QComboBox* c) { c->setCurrentIndex(page_.kinds()[kLanguage] != 0 ? 1 : 0); });
    for (int id : {ids::kChipBox, ids::kCpuBox, ids::kLanguageBox}) control(id)->setEnabled(page_.enabled(id));
    auto show = [&](int id) {
      auto* b = get<QAbstractButton>(id);
      quietly(b, [&](QAbstractButton* w) { w->setChecked(page_.checked(id)); });
      b->setEnabled(page_.enabled(id));
      b->setVisible(page_.visible(id));
    };
    for (int id : {ids::kChosenKinds, ids::kEveryKind}) show(id);
    for (int id : kBoxIds) show(id);
    for (int id : ids::kPortingRadios) show(id);
  }

 private:
  // Used for both the connections and push, so a check box added here is wired and refreshed
  // alike.
  static constexpr std::array<int, 7> kBoxIds = {ids::kPortingBox,      ids::kExtensionBox, ids::kCodingMissBox,
                                                  ids::kConservativeBox, ids::kNonArchBox,   ids::kArchBox,
                                                  ids::kPortingModeBox};
  COptionPage1& page_;
  QComboBox *target_, *chip_, *cpu_, *language_;
};

// A press on an item's picture toggles it; a double click there is
// swallowed, so the tree neither opens nor closes.
class ItemPageView : public ui::qt::PageView {
 public:
  ItemPageView(COptionPage5& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
    tree_ = new QTreeView;
    tree_->setObjectName(name_of(ids::kItemTree));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setIconSize(QSize(16, 16));
    model_ = new CheckItemModel(page_, tree_);
    tree_->setModel(model_);
    // Mouse events of a scrolling view arrive at its viewport, not at the tree itself, so the
    // filter sits there.
    tree_->viewport()->installEventFilter(this);
    place(ids::kItemTree, tree_);
    auto* heading = get<QLabel>(ids::kItemHeading);
    heading->setText(ui::qt::text(ui::text(ids::kItemHeadingText)));
    heading->setWordWrap(true);
  }
  void push() override {
    // The tree is reset when the number of items differs from the number last shown, starting from
    // 0. A reset folds the branches, hence the roots are expanded again; in other refreshes the
    // user's open branches stay as they are.
    if (shown_ != page_.items().size()) {
      shown_ = page_.items().size();
      model_->reset();
      for (int r : page_.roots()) tree_->expand(model_->index_of(r));
    }
    // Changed marks need just a repaint, as data() reads them from the page.
    tree_->viewport()->update();
  }
  QTreeView* tree() const { return tree_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != tree_->viewport()) return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::LeftButton) return false;
    const QModelIndex at = tree_->indexAt(me->position().toPoint());
    if (!at.isValid()) return false;
    const QRect row = tree_->visualRect(at);
    // The row's rectangle starts after the indentation. With 16-pixel icons the area is 22 pixels
    // wide: a press 21 pixels from the left toggles, one at 22 goes to the tree as usual.
    const QRect picture(row.left(), row.top(), tree_->iconSize().width() + 6, row.height());
    if (!picture.contains(me->position().toPoint())) return false;
    // Qt sends the second press of a double click as a DblClick event, so a quick pair toggles
    // once. The item number is taken out of the index before step, because an index does not
    // survive a model reset.
    if (type == QEvent::MouseButtonPress) {
      const int item = model_->item(at);
      step([this, item] { page_.OnMarkClicked(item); });
    }
    // Swallowing the press also keeps the tree from moving its selection.
    return true;
  }

 private:
  COptionPage5& page_;
  QTreeView* tree_;
  CheckItemModel* model_;
  size_t shown_ = 0;
};

}  // namespace

// The four pictures are drawn once and stored at the position of their mark.
CheckItemModel::CheckItemModel(const COptionPage5& page, QObject* parent) : QAbstractItemModel(parent), page_(page) {
  for (int m = 0; m < 4; ++m) marks_[static_cast<size_t>(m)] = mark_picture(m);
}

// Nothing stands between the two calls because the page has changed its tree already; they make
// the views drop their old indexes.
void CheckItemModel::reset() {
  beginResetModel();
  endResetModel();
}

// An index carries the item number plus one as its internal id: item 4 is stored as 5 and read
// back as 4, and an invalid index gives -1.
int CheckItemModel::item(const QModelIndex& index) const {
  return index.isValid() ? static_cast<int>(index.internalId()) - 1 : -1;
}

// An item's row is its position among its siblings, the roots if its parent is negative. With
// roots 0, 3 and 7, item 3 gets row 1 and internal id 4. A number out of range gives an invalid
// index.
QModelIndex CheckItemModel::index_of(int item) const {
  if (item < 0 || item >= static_cast<int>(page_.items().size())) return {};
  const CheckItem& it = page_.items()[static_cast<size_t>(item)];
  const std::vector<int>& siblings =
      it.parent < 0 ? page_.roots() : page_.items()[static_cast<size_t>(it.parent)].children;
  const auto at = std::find(siblings.begin(), siblings.end(), item);
  return createIndex(static_cast<int>(at - siblings.begin()), 0, static_cast<quintptr>(item + 1));
}

QModelIndex CheckItemModel::index(int row, int column, const QModelIndex& parent) const {
  const std::vector<int>& rows =
      parent.isValid() ? page_.items()[static_cast<size_t>(item(parent))].children : page_.roots();
  if (column != 0 || row < 0 || row >= static_cast<int>(rows.size())) return {};
  return createIndex(row, 0, static_cast<quintptr>(rows[static_cast<size_t>(row)] + 1));
}

// A root's parent is negative, which index_of turns into the invalid index Qt expects for the top
// level.
QModelIndex CheckItemModel::parent(const QModelIndex& child) const {
  const int i = item(child);
  if (i < 0) return {};
  return index_of(page_.items()[static_cast<size_t>(i)].parent);
}

int CheckItemModel::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children; an invalid parent has column -1 and goes on to the roots.
  if (parent.column() > 0) return 0;
  if (!parent.isValid()) return static_cast<int>(page_.roots().size());
  return static_cast<int>(page_.items()[static_cast<size_t>(item(parent))].children.size());
}

int CheckItemModel::columnCount(const QModelIndex&) const { return 1; }

QVariant CheckItemModel::data(const QModelIndex& index, int role) const {
  const int i = item(index);
  if (i < 0) return {};
  const CheckItem& it = page_.items()[static_cast<size_t>(i)];
  switch (role) {
    case Qt::DisplayRole: return ui::qt::text(it.label);
    // The clamp keeps the array access in range: a mark of 5 would show picture 3.
    case Qt::DecorationRole: return marks_[static_cast<size_t>(std::clamp(it.mark, 0, 3))];
    case Qt::ToolTipRole: return ui::qt::text(ui::text(ids::kItemTip));
    default: return {};
  }
}

// The sheet's index is not the page's number: 3, like any other value not listed, gives page5. The
// sheet must outlive the widget, which refers to its page.
ui::qt::PageView* make_option_page(COptionSheet& sheet, int index, QWidget* parent) {
  switch (index) {
    case 0: return new TargetPageView(sheet.page1, parent);
    case 1: return new FolderPageView<COptionPage2>(sheet.page2, parent);
    case 2: return new MacroPageView<COptionPage3>(sheet.page3, parent);
    default: return new ItemPageView(sheet.page5, parent);
  }
}

// Null for a view that is not the check-item page.
QTreeView* item_tree(ui::qt::PageView& page) {
  auto* v = dynamic_cast<ItemPageView*>(&page);
  return v ? v->tree() : nullptr;
}

// The host and the view are locals: the host lasts for the whole run, the view just for the
// callback. The view makes each page through the lambda, which needs the sheet by reference, and
// its result is what the callback returns.
int run_check_option_sheet(CheckerApp& app, QWidget* parent) {
  AppCheckHost host(app);
  return run_check_options(host, app.m_strHelpFile, [parent](COptionSheet& sheet) {
    ui::qt::PropertySheetView view(
        sheet, [&sheet](int index, QWidget* holder) { return make_option_page(sheet, index, holder); }, parent);
    return view.run();
  });
}

}  // namespace cverify::chkopt
