/*
 * Shows the editor options as a sheet of two pages, with each page view tied to a model that holds
 * the values. pull copies from the controls to the model and push copies back, blocking signals
 * where a write could pass for the user's own change. Colour buttons and the keyword kind call the
 * model through step, the other buttons through on_button. run_editor_options builds the sheet
 * from the editor store and the manager's modes, connects it to the open editors and returns the
 * view's result.
 */
#include "ide/common/docking/qt/editor_options_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTimer>

#include "common/ui/qt/text.h"
#include "ide/common/docking/dialog_texts.h"
#include "ide/common/docking/editor_option_pages.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/texts.h"

namespace cmn::qt {
namespace {

// The lowest byte is red: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
QColor qcolour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

template <class View>
void relabel_page(View& view, int template_id) {
  // An id is tried as a button, then as a label, then as a group box; if none fits, its text is
  // not used. Entries with id 0 are skipped.
  for (const ControlText& t : dialog_texts(template_id)) {
    if (t.id == 0) continue;
    const QString text = ui::qt::text(std::string_view(control_text(t)));
    if (auto* b = view.template get<QAbstractButton>(t.id)) b->setText(text);
    else if (auto* l = view.template get<QLabel>(t.id)) l->setText(text);
    else if (auto* g = view.template get<QGroupBox>(t.id)) g->setTitle(text);
  }
}

template <class View, class Page>
CColorButton* colour_button(View& view, Page& page, int id) {
  auto* b = new CColorButton(&view);
  b->setObjectName(QStringLiteral("c%1").arg(id));
  view.place(id, b);
  // The view is the connection's context, so the link ends with it. The lambda keeps a reference
  // to page, which must live at least as long.
  QObject::connect(b, &QPushButton::clicked, &view, [&view, &page, id] { view.step([&page, id] { page.ChooseColour(id); }); });
  return b;
}

}  // namespace

// --- the colour button ------------------------------------------------------------------------

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void CColorButton::set_colour(uint32_t colour) {
  colour_ = colour;
  update();
}

void CColorButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton o;
  initStyleOption(&o);
  // Without the text the style draws a bare bevel, and the swatch is painted over it, 4 pixels in
  // from the edge.
  o.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
  const QRect swatch = rect().adjusted(4, 4, -4, -4);
  p.fillRect(swatch, qcolour(colour_));
  p.setPen(Qt::black);
  // A one-pixel pen draws one pixel beyond the given width and height, so the outline is made one
  // smaller to stay on the swatch.
  p.drawRect(swatch.adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    QStyleOptionFocusRect f;
    f.initFrom(this);
    f.rect = rect().adjusted(6, 6, -6, -6);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
  }
}

// Enter clicks the button rather than the sheet's default.
void CColorButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The click waits for the event loop, so the key event is finished before the click's handler
    // runs.
    QTimer::singleShot(0, this, &QPushButton::click);
    return;
  }
  QPushButton::keyPressEvent(event);
}

// --- the first page -----------------------------------------------------------------------------

DispPageView::DispPageView(CUxoEdDispDlg& page, bool cpp, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
  relabel_page(*this, kDispPage);
  if (auto* l = get<QLabel>(kCColourLabel)) l->setText(ui::qt::text(cmn::text(cpp ? kStrCppLabel : kStrCLabel)));
  checks_ = new QListWidget(this);
  checks_->setObjectName(QStringLiteral("c%1").arg(kCheckList));
  // Row i stands for page_.checks[i] in pull and push, so the rows must keep the order of the
  // entries. An item has no check box until a check state is set.
  for (const CheckEntry& e : page_.entries()) {
    auto* item = new QListWidgetItem(ui::qt::text(cmn::text(e.text_id)), checks_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  place(kCheckList, checks_);
  // Connected after the list is filled, so that setting up the items does not mark the page as
  // modified.
  connect(checks_, &QListWidget::itemChanged, this, [this] { page_.SetModified(); });
  for (int id : {kTagColour, kErrColour, kCColour, kAsmColour}) colour_button(*this, page_, id);
}

void DispPageView::pull() {
  for (int i = 0; i < checks_->count() && static_cast<size_t>(i) < page_.checks.size(); ++i)
    page_.checks[static_cast<size_t>(i)] = checks_->item(i)->checkState() == Qt::Checked;
  if (auto* e = get<QLineEdit>(kTabWidth)) {
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    // Text that is not a whole number gives 0: "4x" becomes 0, while " 8 " is trimmed and read as
    // 8.
    page_.tab = ok ? v : 0;
  }
}

void DispPageView::push() {
  // Without the blocker, a check state changed here would raise itemChanged and mark the page as
  // modified.
  const QSignalBlocker quiet(checks_);
  for (int i = 0; i < checks_->count() && static_cast<size_t>(i) < page_.checks.size(); ++i)
    checks_->item(i)->setCheckState(page_.checks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
  if (auto* e = get<QLineEdit>(kTabWidth)) e->setText(QString::number(page_.tab));
  for (int id : {kTagColour, kErrColour, kCColour, kAsmColour})
    if (auto* b = get<CColorButton>(id)) b->set_colour(page_.colour(id));
}

void DispPageView::on_button(int id) {
  if (id == kFontButton) page_.ChooseFont();
}

// --- the second page ----------------------------------------------------------------------------

DispPage2View::DispPage2View(CUxoEdDispDlg2& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
  relabel_page(*this, kDispPage2);
  for (int id : {kRemColour, kRetColour, kTabColour, kExtColour, kZspcColour}) colour_button(*this, page_, id);
  if (!page_.zspc_shown())
    for (int id : {kZspcLabel, kZspcColour})
      if (QWidget* w = control(id)) w->hide();
  if (auto* e = get<QLineEdit>(kKeywordPath)) e->setTextMargins(3, 0, 0, 0);
  if (auto* c = get<QComboBox>(kKeywordKind)) {
    // Filled before the connection is made: the first item added becomes current and would
    // otherwise call OnKindChange.
    for (const KeywordKind& k : page_.kinds()) c->addItem(QString::fromLatin1(k.name), k.data);
    connect(c, &QComboBox::currentIndexChanged, this, [this](int index) {
      step([this, index] { page_.OnKindChange(index); });
    });
  }
  if (!page_.browse_shown())
    if (QWidget* w = control(kKeywordBrowse)) {
      w->setEnabled(false);
      w->hide();
    }
}

// Nothing needs reading back, since the kind reaches the model through OnKindChange and the
// colours through ChooseColour.
void DispPage2View::pull() {}

void DispPage2View::push() {
  if (auto* e = get<QLineEdit>(kKeywordPath)) e->setText(QString::fromUtf8(page_.path.c_str()));
  // Set only when it differs, and with signals blocked, so that push does not set off another
  // step.
  if (auto* c = get<QComboBox>(kKeywordKind); c && c->currentIndex() != page_.selected_kind) {
    const QSignalBlocker quiet(c);
    c->setCurrentIndex(page_.selected_kind);
  }
  for (int id : {kRemColour, kRetColour, kTabColour, kExtColour, kZspcColour})
    if (auto* b = get<CColorButton>(id)) b->set_colour(page_.colour(id));
}

void DispPage2View::on_button(int id) {
  if (id == kKeywordBrowse) page_.Browse();
  else if (id == kKeywordDetails) page_.Details();
}

// --- the sheet ----------------------------------------------------------------------------------

int run_editor_options(QWidget* parent) {
  CUxoEdDataBase* store = editor_store();
  const CDllManage* m = manage();
  // Without a store or a manager no sheet is shown, and the caller gets the same result as for a
  // cancel.
  if (!store || !m) return ui::kCancel;
  OptionModes modes;
  modes.japanese = m->japanese();
  modes.cpp = m->cpp_mode;
  modes.extended = m->keyword_mode;
  CUxoEdOption sheet(*store, modes);
  sheet.apply_to_editors = [] {
    if (CEditorDocs* d = editor_docs()) d->ApplyToAll();
  };
  sheet.page2.keyword_list = [extended = modes.extended](const std::string& path, int kind) {
    // Where no keyword list dialog is registered, the call does nothing.
    if (auto run = editor_dialogs().keyword_list) run(path, kind, extended);
  };
  // Declared after sheet, so it is destroyed first and the pages' references to sheet.page1 and
  // sheet.page2 stay valid throughout.
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet, modes](int index, QWidget* holder) -> ui::qt::PageView* {
        if (index == 0) return new DispPageView(sheet.page1, modes.cpp, holder);
        return new DispPage2View(sheet.page2, holder);
      },
      parent);
  return view.run();
}

}  // namespace cmn::qt
