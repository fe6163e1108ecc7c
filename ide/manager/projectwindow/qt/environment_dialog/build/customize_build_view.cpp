// The customize-build dialog's form: the target combo, the toolbar and the
// tree on the left, the selected entry's fields on the right, the
// temporary file's contents below; every change goes to the model and the
// form shows the model again.
#include "ide/manager/projectwindow/qt/environment_dialog/build/customize_build_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/manager/projectwindow/environment_dialog/build/customize_texts.h"
#include "ide/manager/util/qt/desktop_guard.h"

namespace manager::qt {

// Empty by default, and open_macros then runs the menu itself with exec. A function set here is
// called in its place, with the button's top right corner in screen coordinates. The menu is a
// local of open_macros, so the function must be done with it before it returns.
std::function<void(QMenu&, const QPoint&)> g_show_macro_menu;

namespace {

namespace ids = man_cbuild_ids;
using ui::ControlKind;
using ui::ControlSpec;

inline constexpr int kToolbar = 5104;

// Each entry gives kind, id, caption, then x, y, width and height. The kCustom entries are slots
// which the view's constructor fills through place(). The right edges line up at 353: 164 + 189
// for the upper group box, 7 + 346 for the lower one and 263 + 90 for Cancel. push() enables the
// labels 6009 to 6012 and 6023 by number, so a changed id has to change there too.
inline constexpr ControlSpec kControls[] = {
    {ControlKind::kLabel, 6006, "Settings &for:", 7, 7, 80, 9},
    {ControlKind::kCombo, ids::kTarget, nullptr, 7, 18, 150, 80},
    {ControlKind::kButton, ids::kExport, "E&xport...", 164, 17, 62, 14},
    {ControlKind::kButton, ids::kReset, "Re&set", 231, 17, 62, 14},
    {ControlKind::kLabel, 6005, "Tree &view:", 7, 38, 60, 9},
    {ControlKind::kCustom, kToolbar, nullptr, 89, 33, 72, 15},
    {ControlKind::kCustom, ids::kTree, nullptr, 7, 49, 150, 158},
    {ControlKind::kGroupBox, 6007, nullptr, 164, 36, 189, 171},
    {ControlKind::kLabel, 6009, "&Title:", 170, 46, 100, 9},
    {ControlKind::kEdit, ids::kTitle, nullptr, 170, 56, 147, 12},
    {ControlKind::kLabel, 6010, "Program &name:", 170, 72, 100, 9},
    {ControlKind::kEdit, ids::kProgram, nullptr, 170, 82, 106, 12},
    {ControlKind::kButton, ids::kBrowseProgram, "&Browse...", 279, 81, 68, 14},
    {ControlKind::kLabel, 6011, "&Options:", 170, 98, 100, 9},
    {ControlKind::kEdit, ids::kOption, nullptr, 170, 108, 131, 12},
    {ControlKind::kCustom, ids::kOptionMacros, nullptr, 304, 108, 13, 12},
    {ControlKind::kLabel, 6012, "Run director&y:", 170, 124, 100, 9},
    {ControlKind::kEdit, ids::kDirectory, nullptr, 170, 134, 106, 12},
    {ControlKind::kButton, ids::kBrowseDirectory, "B&rowse...", 279, 133, 63, 14},
    {ControlKind::kCheck, ids::kEnable, "&Enabled", 170, 153, 147, 10},
    {ControlKind::kCheck, ids::kAsk, "Ask for additional o&ptions at run time", 170, 167, 167, 10},
    {ControlKind::kCheck, ids::kOutput, "&Use the output window", 170, 181, 147, 10},
    {ControlKind::kGroupBox, 6008, nullptr, 7, 210, 346, 62},
    {ControlKind::kLabel, 6023, "Temporary &file contents:", 13, 218, 150, 9},
    {ControlKind::kEdit, ids::kFileData, nullptr, 13, 229, 288, 38, ui::kMultiLine},
    {ControlKind::kCustom, ids::kFileMacros, nullptr, 304, 229, 13, 12},
    {ControlKind::kDefaultButton, 1, "OK", 199, 278, 60, 14},
    {ControlKind::kButton, 2, "Cancel", 263, 278, 90, 14},
};
inline constexpr ui::DialogSpec kTemplate{ids::kDialog, 0, "Customize build settings", "MS Shell Dlg", 9, 360, 298,
                                          kControls};
const ui::TemplateRegistration kTemplateRegistered{kTemplate};

// Only Shift and Ctrl reach the model; other modifiers are dropped, so Alt with Shift counts as
// Shift alone.
int modifiers_of(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? kMstShift : 0) | ((m & Qt::ControlModifier) ? kMstCtrl : 0);
}

// A value that is neither checked nor mixed shows as unchecked.
Qt::CheckState check_state(int s) {
  return s == kManBoxChecked ? Qt::Checked : s == kManBoxMixed ? Qt::PartiallyChecked : Qt::Unchecked;
}

// The test for sub-items comes first, so an item with children becomes a submenu whatever its
// command is. Only a childless item with command 0 is a separator. The one pick function is handed
// down through all levels, so a choice in a submenu arrives the same way as one at the top.
void add_menu(QMenu& menu, const std::vector<ManMacroMenuItem>& items, const std::function<void(uint32_t)>& pick) {
  for (const ManMacroMenuItem& i : items) {
    if (!i.items.empty()) {
      add_menu(*menu.addMenu(ui::qt::text(i.caption)), i.items, pick);
    } else if (i.command == 0) {
      menu.addSeparator();
    } else {
      const uint32_t command = i.command;
      QAction* a = menu.addAction(ui::qt::text(i.caption));
      a->setData(command);
      // The lambda holds its own copies of pick and command, since the loop's item and the
      // reference are gone by the time the user chooses. With the menu as context object the
      // connection ends with the menu.
      QObject::connect(a, &QAction::triggered, &menu, [pick, command] { pick(command); });
    }
  }
}

// A user action goes to a handler of the model, and push() then copies the model's state back into
// the controls. The controls hold no state of their own that counts: what the model refuses or
// alters shows at the next push(). Typing is the exception, where at most the tree is refreshed.
class CustomizeBuildView : public ui::qt::Dialog {
 public:
  // The tree, the toolbar and the arrow buttons must all be in place before the closing push(),
  // which looks controls up by id and uses tree_ and actions_ without a check.
  CustomizeBuildView(CManGuiCustomizeBuild& model, QWidget* parent) : ui::qt::Dialog(kTemplate, parent), m_(model) {
    tree_ = new CustomizeTreeView(m_, this);
    place(ids::kTree, tree_);
    // push() calls the tree's sync(), which never calls changed, so this does not loop.
    tree_->changed = [this] { push(); };

    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const std::pair<int, QStyle::StandardPixmap> tools[] = {{ids::kNew, QStyle::SP_FileIcon},
                                                            {ids::kDelete, QStyle::SP_TrashIcon},
                                                            {ids::kUp, QStyle::SP_ArrowUp},
                                                            {ids::kDown, QStyle::SP_ArrowDown}};
    for (const auto& [id, pixmap] : tools) {
      // The caption is cut to its first 79 characters; the tooltip below takes the same cut text.
      QAction* a = bar->addAction(style()->standardIcon(pixmap), ui::qt::text(ManCustomizeText(id).substr(0, 79)));
      a->setToolTip(a->text());
      // The tool buttons are made by the toolbar, not by the template, so they get their "c" plus
      // id name here.
      bar->widgetForAction(a)->setObjectName(QStringLiteral("c%1").arg(id));
      actions_[id] = a;
      // The id is a structured binding, which a C++17 lambda cannot capture by plain name, hence
      // id = id.
      connect(a, &QAction::triggered, this, [this, id = id] { command(id); });
    }
    place(kToolbar, bar);

    for (int id : {ids::kOptionMacros, ids::kFileMacros}) {
      auto* b = new CManArrowButton(this);
      place(id, b);
      connect(b, &QPushButton::clicked, this, [this, id] { open_macros(id); });
    }
    for (int id : {ids::kEnable, ids::kAsk, ids::kOutput}) {
      auto* box = get<QCheckBox>(id);
      // The third state is for showing a mixed selection. A click makes Qt step the box through
      // its own cycle first, but the model decides the new state and push() overwrites what Qt
      // chose.
      box->setTristate(true);
      connect(box, &QCheckBox::clicked, this, [this, id] {
        m_.OnCheckClicked(id);
        push();
      });
    }
    // textEdited fires for the user's typing and not for setText, so push() cannot echo back as an
    // edit. Only the tree is refreshed here, which shows a typed title in its row at once and
    // leaves the field being typed in alone.
    for (int id : {ids::kTitle, ids::kProgram, ids::kOption, ids::kDirectory})
      connect(get<QLineEdit>(id), &QLineEdit::textEdited, this,
              [this, id](const QString& t) { m_.OnEditChanged(id, ui::qt::to_bytes(t)); tree_->sync(); });
    auto* file = get<QPlainTextEdit>(ids::kFileData);
    // QPlainTextEdit has no signal for user edits alone: textChanged also fires when push() sets
    // the text. Without the pushing_ test the model would take its own text for an edit.
    connect(file, &QPlainTextEdit::textChanged, this, [this, file] {
      if (!pushing_) m_.OnEditChanged(ids::kFileData, crlf(file->toPlainText()));
    });
    // activated comes only from the user's choice, not from setCurrentIndex in push().
    connect(get<QComboBox>(ids::kTarget), &QComboBox::activated, this, [this](int i) {
      m_.OnTargetChosen(i);
      push();
    });
    push();
  }

 protected:
  // Returns false for an id it does not handle, and then nothing is pushed. After a handled button
  // the form is always refreshed, whether or not the model changed.
  bool press_other(int id) override {
    switch (id) {
      case ids::kExport: m_.OnExport(); break;
      case ids::kReset: m_.OnReset(); break;
      case ids::kBrowseProgram: m_.OnBrowseProgram(); break;
      case ids::kBrowseDirectory: m_.OnBrowseDirectory(); break;
      default: return false;
    }
    push();
    return true;
  }
  // An empty result accepts OK. When the model refuses, the form is refreshed first, as OnOK may
  // have changed the state, and the refusal names the tree.
  ui::Exchange exchange_ok() override {
    if (m_.OnOK()) return std::nullopt;
    push();
    return ui::ExchangeRefusal{{}, ids::kTree};
  }

 private:
  // The temporary file's lines as the entry keeps them, CR LF apart.
  static std::string crlf(const QString& t) {
    // The input must have bare LF line ends, as toPlainText gives them; a CR already there would
    // be doubled. "a\nb" becomes "a\r\nb", 4 bytes from 3.
    std::string s = ui::qt::to_bytes(t), out;
    for (char c : s) {
      if (c == '\n') out += '\r';
      out += c;
    }
    return out;
  }
  // The way back from crlf(): CRs are dropped, so positions in the shown text count a line end as
  // one character.
  static QString shown_file_text(const std::string& s) {
    std::string out;
    for (char c : s)
      if (c != '\r') out += c;
    return ui::qt::text(out);
  }

  void command(int id) {
    switch (id) {
      case ids::kNew: m_.OnNew(); break;
      case ids::kDelete: m_.OnDelete(); break;
      case ids::kUp: m_.OnUp(); break;
      case ids::kDown: m_.OnDown(); break;
      default: return;
    }
    push();
  }

  void open_macros(int id) {
    QWidget* b = control(id);
    b->setFocus();
    // The edit's caret and selection as the model inserts at them.
    if (id == ids::kOptionMacros) {
      auto* e = get<QLineEdit>(ids::kOption);
      // With nothing selected, start and end are both the caret.
      const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
      const int end = e->hasSelectedText() ? e->selectionEnd() : start;
      // The model counts bytes and the edit counts QString units, so the text before the position
      // is converted and measured. In "-o  -v" with the caret at 3 both ends are 3; a character
      // taking several bytes before the caret would move them further.
      m_.option.start = ui::qt::to_bytes(e->text().left(start)).size();
      m_.option.end = ui::qt::to_bytes(e->text().left(end)).size();
    } else {
      const QTextCursor c = get<QPlainTextEdit>(ids::kFileData)->textCursor();
      const QString text = get<QPlainTextEdit>(ids::kFileData)->toPlainText();
      // Each line end before the caret is two bytes in the entry.
      const auto offset = [&](int at) { return crlf(text.left(at)).size(); };
      m_.file_data.start = offset(c.selectionStart());
      m_.file_data.end = offset(c.selectionEnd());
    }
    QMenu menu(this);
    // The offsets stored above must be set before this runs, since OnMacroCommand works on the
    // model's fields and not on the widgets.
    add_menu(menu, m_.MacroMenu(id), [this, id](uint32_t command) {
      m_.OnMacroCommand(id, command);
      push();
    });
    const QPoint at = b->mapToGlobal(QPoint(b->width(), 0));
    if (g_show_macro_menu)
      g_show_macro_menu(menu, at);
    else
      menu.exec(at);
  }
  // Copies the whole model state into the controls. pushing_ stays true throughout, and an early
  // return added in between would leave it set, after which edits of the file text would no longer
  // reach the model.
  void push() {
    pushing_ = true;
    auto* combo = get<QComboBox>(ids::kTarget);
    {
      // Emptying and refilling the combo changes its current index several times; the blocker
      // keeps these steps from being signalled.
      const QSignalBlocker block(combo);
      combo->clear();
      for (const std::string& s : m_.targets.items) combo->addItem(ui::qt::text(s));
      combo->setCurrentIndex(m_.targets.sel);
      combo->setEnabled(m_.targets.enabled);
    }
    control(ids::kExport)->setEnabled(m_.export_enabled);
    control(ids::kReset)->setEnabled(m_.reset_enabled);
    const std::pair<int, const ManEditField*> edits[] = {{ids::kTitle, &m_.title},
                                                         {ids::kProgram, &m_.program},
                                                         {ids::kOption, &m_.option},
                                                         {ids::kDirectory, &m_.directory}};
    for (const auto& [id, field] : edits) {
      auto* e = get<QLineEdit>(id);
      const QString t = ui::qt::text(field->text);
      // Equal text is left alone, because setText would move the caret to the end and drop the
      // selection and the undo history.
      if (e->text() != t) {
        const QSignalBlocker block(e);
        e->setText(t);
        // The model's end is a byte offset, so the text before it is converted back and its length
        // taken. An end of 13 in "-o %(OBJPATH) -v" puts the caret right behind the macro.
        if (id == ids::kOption) e->setCursorPosition(ui::qt::text(field->text.substr(0, field->end)).size());
      }
      e->setEnabled(m_.fields_enabled);
    }
    auto* file = get<QPlainTextEdit>(ids::kFileData);
    // The comparison is made in the entry's CR LF form. If it matches, the caret and the undo
    // history survive the push.
    if (crlf(file->toPlainText()) != m_.file_data.text) {
      file->setPlainText(shown_file_text(m_.file_data.text));
      QTextCursor c = file->textCursor();
      // The reverse of the offset in open_macros: an end of 5 in "ab\r\ncd" covers "ab\r\nc",
      // shown as "ab\nc", so the cursor goes to 4.
      c.setPosition(shown_file_text(m_.file_data.text.substr(0, m_.file_data.end)).size());
      file->setTextCursor(c);
    }
    file->setEnabled(m_.fields_enabled);
    // The fields' labels, browse buttons and arrow buttons follow the same flag as the fields. The
    // numbers are label ids from kControls.
    for (int id : {6009, 6010, 6011, 6012, 6023, ids::kBrowseProgram, ids::kBrowseDirectory, ids::kOptionMacros,
                   ids::kFileMacros})
      control(id)->setEnabled(m_.fields_enabled);
    const std::pair<int, int> boxes[] = {{ids::kEnable, m_.enable}, {ids::kAsk, m_.ask}, {ids::kOutput, m_.output}};
    for (const auto& [id, state] : boxes) {
      auto* box = get<QCheckBox>(id);
      const QSignalBlocker block(box);
      box->setCheckState(check_state(state));
      box->setEnabled(m_.checks_enabled);
    }
    // operator[] would insert a null action for an unknown id, so these four ids must stay in the
    // constructor's tool table.
    actions_[ids::kNew]->setEnabled(m_.new_enabled);
    actions_[ids::kDelete]->setEnabled(m_.delete_enabled);
    actions_[ids::kUp]->setEnabled(m_.up_enabled);
    actions_[ids::kDown]->setEnabled(m_.down_enabled);
    tree_->sync();
    pushing_ = false;
  }

  // Held by reference, so the model must outlive the view.
  CManGuiCustomizeBuild& m_;
  CustomizeTreeView* tree_ = nullptr;
  std::map<int, QAction*> actions_;
  // True only while push() runs; read by the file text's change handler.
  bool pushing_ = false;
};

}  // namespace

void CManArrowButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton o;
  initStyleOption(&o);
  // Text and icon are cleared so the style draws just the button's frame and background; the
  // triangle is painted over it by hand.
  o.text.clear();
  o.icon = QIcon();
  style()->drawControl(QStyle::CE_PushButton, &o, &p, this);
  const QPoint c = rect().center();
  QPainterPath triangle;
  // On a 24 by 24 button the centre is (11, 11), which gives the corners (10, 7), (10, 15) and
  // (14, 11).
  triangle.moveTo(c.x() - 1, c.y() - 4);
  triangle.lineTo(c.x() - 1, c.y() + 4);
  triangle.lineTo(c.x() + 3, c.y());
  triangle.closeSubpath();
  const QPalette& pal = palette();
  if (isEnabled()) {
    p.fillPath(triangle, pal.color(QPalette::ButtonText));
  } else {
    // The embossed look of a disabled button: a light edge under the grey.
    p.setPen(QPen(pal.color(QPalette::Light), 1));
    // Both lines run along the triangle's lower slanting edge, the second one pixel further out.
    // The grey fill comes last and covers what overlaps, leaving the light edge visible below.
    p.drawLine(c.x(), c.y() + 3, c.x() + 3, c.y());
    p.drawLine(c.x(), c.y() + 4, c.x() + 4, c.y());
    p.fillPath(triangle, pal.color(QPalette::Disabled, QPalette::Text));
  }
}

QIcon CustomizeTreeIcon(int image) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case 0:
    case 1:  // a tool: a box, open when expanded
      p.setBrush(QColor(70, 110, 180));
      p.setPen(QColor(30, 50, 100));
      // Both boxes end at the same bottom line: 3 + 10 closed and 5 + 8 open.
      p.drawRect(2, image == 1 ? 5 : 3, 12, image == 1 ? 8 : 10);
      break;
    case 2:
    case 4:
    case 3:
    case 5: {  // before (pointing in) and after (pointing out)
      // Odd numbers have the arrow head at the right end, even ones at the left; 4 and 5 are
      // green, 2 and 3 grey. Image 5 is thus a green arrow with its head at x = 13 and barbs
      // running back to x = 9.
      const bool after = image == 3 || image == 5;
      p.setPen(QPen(image >= 4 ? QColor(0, 120, 0) : QColor(90, 90, 90), 2));
      p.drawLine(2, 8, 13, 8);
      p.drawLine(after ? 13 : 2, 8, after ? 9 : 6, 4);
      p.drawLine(after ? 13 : 2, 8, after ? 9 : 6, 12);
      break;
    }
    default:  // an entry, enabled or disabled
      // Only 6 is green; any other number that gets here is red.
      p.setBrush(image == 6 ? QColor(40, 170, 60) : QColor(200, 50, 50));
      p.setPen(Qt::NoPen);
      p.drawEllipse(3, 3, 10, 10);
      break;
  }
  return QIcon(pm);
}

CustomizeTreeView::CustomizeTreeView(CManGuiCustomizeBuild& model, QWidget* parent)
    : QTreeWidget(parent), m_(model) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Qt's own selection is off because the model keeps the marks; add() paints them as highlight
  // colours on the rows.
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::StrongFocus);
  setObjectName(QStringLiteral("c%1").arg(man_cbuild_ids::kTree));
  sync();
}

// Adds the item's row and then, depth first, those of its children. Each row and its item are
// recorded as a pair for the lookups in both directions.
void CustomizeTreeView::add(MstItem item, QTreeWidgetItem* parent) {
  auto* w = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  w->setText(0, ui::qt::text(item->text));
  w->setIcon(0, CustomizeTreeIcon(item->image));
  if (item->selected) {
    w->setBackground(0, palette().brush(QPalette::Highlight));
    w->setForeground(0, palette().brush(QPalette::HighlightedText));
  }
  items_.emplace_back(item, w);
  for (const auto& c : item->children) add(c.get(), w);
  // setExpanded works only on a row that already belongs to a tree widget, which the constructor
  // call above has seen to.
  w->setExpanded(item->expanded);
}

void CustomizeTreeView::sync() {
  // Rebuilt whole (the tree is small); the view stays where the user had it.
  const int scrolled = verticalScrollBar()->value();
  clear();
  // clear() deletes the rows, so the recorded pairs must go with them. A QTreeWidgetItem pointer
  // kept from before a sync() is no longer valid.
  items_.clear();
  for (MstItem r = m_.tree.GetRootItem(); r != nullptr; r = m_.tree.GetNextSiblingItem(r)) add(r, nullptr);
  // Qt would lay the new rows out later. Doing it now gives the scroll bar its full range, without
  // which the old position would be clamped.
  executeDelayedItemsLayout();
  updateGeometries();
  verticalScrollBar()->setValue(scrolled);
  if (QTreeWidgetItem* c = widget_of(m_.tree.GetCaret())) {
    // NoUpdate moves the current row without touching Qt's selection. scrollToItem then moves the
    // view only if the caret's row is out of sight.
    setCurrentItem(c, 0, QItemSelectionModel::NoUpdate);
    scrollToItem(c);
  }
}

// Null for a click beside the rows, since a null widget matches no pair.
MstItem CustomizeTreeView::item_of(QTreeWidgetItem* w) const {
  for (const auto& [item, widget] : items_)
    if (widget == w) return item;
  return nullptr;
}

QTreeWidgetItem* CustomizeTreeView::widget_of(MstItem item) const {
  for (const auto& [i, widget] : items_)
    if (i == item) return widget;
  return nullptr;
}

// The base handler is not called, so Qt neither selects nor expands by itself; the model does both
// and the rows are rebuilt from it.
void CustomizeTreeView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* w = itemAt(pos);
  MstItem item = item_of(w);
  if (event->button() != Qt::LeftButton) return;  // the right button does nothing here
  // The row's rectangle starts behind its indentation, so a click left of it falls on the branch
  // area. The test for item also ensures that w is not null.
  if (item != nullptr && pos.x() < visualItemRect(w).left()) {
    // The expand button.
    const bool open = !item->expanded;
    m_.tree.Expand(item, open ? kMstExpand : kMstCollapse);
    m_.OnItemExpanded(item, open);
    // This deletes w. Only the tree is redrawn and changed is not called, so the form's fields
    // stay as they are.
    sync();
    return;
  }
  // item may be null here, for a click on empty space, and is passed on as such. The tree's
  // selection must be updated before OnTreeChanged, and changed comes last so the dialog shows the
  // result; it also redraws this tree.
  m_.tree.OnLeftButtonDown(item, modifiers_of(event->modifiers()));
  m_.OnTreeChanged();
  if (changed) changed();
}

void CustomizeTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  MstItem item = item_of(itemAt(event->position().toPoint()));
  // Rows without children have nothing to open. The first press of the double click has already
  // gone through mousePressEvent and set the selection.
  if (item == nullptr || item->children.empty()) return;
  const bool open = !item->expanded;
  m_.tree.Expand(item, open ? kMstExpand : kMstCollapse);
  m_.OnItemExpanded(item, open);
  sync();
}

void CustomizeTreeView::keyPressEvent(QKeyEvent* event) {
  const int mods = modifiers_of(event->modifiers());
  const int k = event->key();
  if (k == Qt::Key_Up || k == Qt::Key_Down) {
    m_.tree.OnArrowKey(k == Qt::Key_Down, mods);
  } else if (k == Qt::Key_Delete) {
    m_.OnKey(kManKeyDelete, mods);
  } else if (k >= Qt::Key_F2 && k <= Qt::Key_F9) {
    // Relies on consecutive key codes: F5 is sent as kManKeyF2 + 3.
    m_.OnKey(kManKeyF2 + (k - Qt::Key_F2), mods);
  } else if (k >= Qt::Key_A && k <= Qt::Key_Z && (mods & kMstCtrl) != 0) {
    // Letters count only with Ctrl, so Ctrl+N arrives as 'N' with the Ctrl bit in mods; a plain
    // letter goes to the base class below.
    m_.OnKey('A' + (k - Qt::Key_A), mods);
  } else {
    QTreeWidget::keyPressEvent(event);
    // A key left to Qt skips OnTreeChanged and the refresh.
    return;
  }
  m_.OnTreeChanged();
  if (changed) changed();
}

namespace {

// Runs during static initialisation, so the dialog can be opened by name without a call to set it
// up. The texts are registered here as well because the view's constructor reads the toolbar
// captions from them. The returned true only gives the constant a value.
const bool kRegistered = [] {
  ManRegisterCustomizeTexts();
  register_view<CManGuiCustomizeBuild, ManDialogRequest, CustomizeBuildView>("CManGuiCustomizeBuild",
                                                                             man_cbuild_ids::kDialog);
  // The manager shell's export reaches the dialog by this name.
  ui::register_dialog<ui::NoModel, ManModalRequest>("ManSetCustomizeBuild", [](ui::NoModel*, ManModalRequest&) {
    return ManRunCustomizeBuild();
  });
  return true;
}();

}  // namespace

}  // namespace manager::qt
