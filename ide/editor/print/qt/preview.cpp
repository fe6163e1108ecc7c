/*
 * Shows laid-out pages on screen and turns clicks, letters and mouse buttons into commands.
 * OpenPreview computes the layout on a printer and builds a PreviewFrame, which copies the
 * settings, layout and text and counts the pages. The frame's Command sends print, settings and
 * close on to the control and gives the rest to the PreviewModel, which holds page, zoom and
 * scroll position. PreviewView paints from that model by walking the current page into a
 * ScreenSink, while its scroll bars write their values back to it.
 */
#include "ide/editor/print/qt/preview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/qt/printing.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/message_dialog.h"
#include "common/ui/qt/text.h"
#include "ide/editor/control/qt/cp932_text.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/print/page_walker.h"
#include "ide/editor/print/qt/print_job.h"

namespace uxo::qt {

namespace {

struct BarButton {
  int id;
  const char* english;
  const char* japanese;
};
// The bar's constructor stores each button at the same index in buttons_, which has seven places,
// so a new entry here needs a larger array there.
inline constexpr BarButton kBarButtons[] = {
    {kPreviewPrint, "&Print", "印刷(&P)"},           {kPreviewSettings, "&Settings...", "設定(&S)..."},
    {kPreviewNext, "&Next Page", "次ﾍﾟｰｼﾞ(&N)"},     {kPreviewPrevious, "Pre&vious Page", "前ﾍﾟｰｼﾞ(&V)"},
    {kPreviewZoomIn, "Zoom &In", "ｽﾞｰﾑｲﾝ(&I)"},      {kPreviewZoomOut, "Zoom &Out", "ｽﾞｰﾑｱｳﾄ(&O)"},
    {kPreviewClose, "&Close", "閉じる(&C)"},
};

// height is in pixels. Painting, page_size and set_ranges all measure with this font, so they
// agree on the size of a cell.
QFont screen_font(int height) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setFixedPitch(true);
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(height);
  return f;
}

// The page's commands in screen pixels: the printer's rows, columns and
// margins scaled down, the header one row higher than the printout's.
class ScreenSink : public PageSink {
 public:
  // hs and vs are printer units per screen pixel and divide the margins, so neither may be 0;
  // paintEvent keeps them at 1 or more.
  ScreenSink(QPainter& p, const PrintLayout& l, const QRect& page, int cw, int ch, int hs, int vs)
      : p_(p), l_(l), page_(page), cw_(cw), ch_(ch), base_(l.left / hs + page.left()), top_(l.top / vs + page.top()) {}
  void Command(const PageCommand& c) override {
    const int ascent = p_.fontMetrics().ascent();
    // Columns count from 1 and start K cells apart: with K 45 and cells of 8 pixels, column 2
    // begins 360 pixels right of base_.
    const int column_left = base_ + (c.column - 1) * l_.K * cw_;
    const int row_y = (l_.H + c.row) * ch_ + top_;
    switch (c.kind) {
      case PageCommand::kHeader:
        p_.drawText(QPoint(base_, top_ + ascent), from_cp932(c.text));
        // The rule lies one and a half rows below the top, under the header's single row: 24
        // pixels down for rows of 16.
        p_.drawLine(base_, top_ + (3 * ch_) / 2, base_ + l_.C * cw_, top_ + (3 * ch_) / 2);
        break;
      case PageCommand::kFooter:
        p_.drawText(QPoint(base_, (l_.H + l_.N + 1) * ch_ + top_ + ascent), from_cp932(c.text));
        break;
      case PageCommand::kNumber:
        p_.drawText(QPoint(column_left, row_y + ascent), from_cp932(c.text));
        break;
      case PageCommand::kRow:
        // With line numbers on, the text moves ten cells right to clear the number drawn at the
        // column's left edge.
        p_.drawText(QPoint(column_left + (l_.number_width ? 10 * cw_ : 0), row_y + ascent), from_cp932(c.text));
        break;
      default:
        break;  // the preview shows no emphasis
    }
  }

 private:
  QPainter& p_;
  const PrintLayout& l_;
  QRect page_;
  int cw_, ch_, base_, top_;
};

}  // namespace

// --- the bar -------------------------------------------------------------

PreviewBar::PreviewBar(PreviewFrame& frame, bool japanese) : QWidget(&frame), frame_(frame) {
  setObjectName(QStringLiteral("bar311"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  for (size_t i = 0; i < std::size(kBarButtons); ++i) {
    const BarButton& b = kBarButtons[i];
    auto* button = new QPushButton(ui::qt::from_sjis(japanese ? b.japanese : b.english), this);
    button->setObjectName(QStringLiteral("c%1").arg(b.id));
    button->setAutoDefault(false);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { frame_.Command(id); });
    row->addWidget(button);
    buttons_[i] = button;
  }
  row->addStretch();
  CEditorModule::instance().set_preview_bar(static_cast<PreviewAccelerators*>(this));
}

PreviewBar::~PreviewBar() {
  // A newer bar may have registered itself since, and its registration must stay.
  if (CEditorModule::instance().preview_bar() == static_cast<PreviewAccelerators*>(this))
    CEditorModule::instance().set_preview_bar(nullptr);
}

QPushButton* PreviewBar::button(int id) const {
  for (QPushButton* b : buttons_)
    if (b->objectName() == QStringLiteral("c%1").arg(id)) return b;
  return nullptr;
}

void PreviewBar::update_buttons(const PreviewModel& model) {
  // The lookup is not checked for null: it relies on the constructor having made a button for each
  // entry of the table.
  for (const BarButton& b : kBarButtons) button(b.id)->setEnabled(model.enabled(b.id));
}

bool PreviewBar::PressAccelerator(char letter) {
  // A letter without a button finds null here. False tells the caller that the letter was not
  // used, which is also the answer for a disabled button.
  QPushButton* b = button(PreviewModel::ButtonOfLetter(letter));
  if (!b || !b->isEnabled()) return false;
  b->click();
  return true;
}

QObject* PreviewBar::frame() { return &frame_; }

// --- the view ------------------------------------------------------------

PreviewView::PreviewView(PreviewFrame& frame) : QAbstractScrollArea(&frame), frame_(frame) {
  setObjectName(QStringLiteral("preview"));
  setFocusPolicy(Qt::StrongFocus);
  // Bars that are always shown keep the viewport's size independent of the ranges, which
  // set_ranges computes from that size.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    // A page left that would stop below 11 goes to the start.
    if (action != QAbstractSlider::SliderPageStepSub) return;
    PreviewModel& m = frame_.model();
    QScrollBar* bar = horizontalScrollBar();
    // The model first takes over the bar's present value, then applies its own page-back rule to
    // it. The bar has already moved its slider position but not yet its value, so the position set
    // last decides where it lands.
    m.HScroll(PreviewModel::Scroll::kThumb, 0, 0, bar->maximum(), bar->value());
    m.HScroll(PreviewModel::Scroll::kPageBack, bar->singleStep(), viewport()->width(), bar->maximum());
    bar->setSliderPosition(m.hpos());
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    frame_.model().HScroll(PreviewModel::Scroll::kThumb, 0, 0, horizontalScrollBar()->maximum(), v);
    viewport()->update();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    frame_.model().VScroll(PreviewModel::Scroll::kThumb, 0, 0, verticalScrollBar()->maximum(), v);
    viewport()->update();
  });
}

void PreviewView::set_ranges() {
  const PreviewModel& m = frame_.model();
  const QSize page = frame_.page_size();
  const QFontMetrics fm(screen_font(m.font_height()));
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // The bar scrolls over the whole page width once page, offset and 10 spare pixels exceed the
  // viewport. A page of 700 with offset 20 needs 730: a viewport of 720 gives the range 0 to 700,
  // one of 730 gives 0.
  h->setRange(0, page.width() + m.left_offset() + 10 > viewport()->width() ? page.width() : 0);
  v->setRange(0, page.height() + m.top_offset() + 10 > viewport()->height() ? page.height() : 0);
  h->setSingleStep(CellWidth(screen_font(m.font_height()), nullptr));
  v->setSingleStep(std::max(1, fm.height()));
  h->setPageStep(viewport()->width());
  v->setPageStep(viewport()->height());
  // The positions come after the ranges, because a bar clamps its value to the range it has at
  // that moment.
  h->setValue(m.hpos());
  v->setValue(m.vpos());
}

void PreviewView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  set_ranges();
}

void PreviewView::paintEvent(QPaintEvent*) {
  frame_.control().PreviewCommand(kIdPreviewOpen);
  PreviewModel& m = frame_.model();
  const PrintLayout& l = frame_.layout();
  QPainter p(viewport());
  const QFont font = screen_font(m.font_height());
  p.setFont(font);
  const QFontMetrics fm(font);
  const int cw = CellWidth(font, nullptr), ch = std::max(1, fm.height());
  const QSize size = frame_.page_size();
  // Scrolling moves the page against the bar: with offset 20 and hpos 100 its left edge is at -80.
  const QRect page(m.left_offset() - m.hpos(), m.top_offset() - m.vpos(), size.width(), size.height());
  p.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
  p.fillRect(page.adjusted(-5, -5, 5, 5), Qt::white);
  p.setPen(Qt::black);
  frame_.bar()->update_buttons(m);
  // The page's width in printer units over its width in pixels, rounded down. With 100 cells in
  // all, 60 units wide on the printer and 8 pixels on screen, 6000 / 800 gives 7, and a left
  // margin of 300 units becomes 42 pixels. The inner max prevents a division by zero, the outer
  // one a scale of 0.
  const int hs = std::max(1, (l.across_without_left + 5) * l.w / std::max(1, size.width()));
  const int vs = std::max(1, (l.N + 6) * l.h / std::max(1, size.height()));
  ScreenSink sink(p, l, page, cw, ch, hs, vs);
  // A range of one page makes the walk draw just the current page.
  JobSelection one;
  one.all = false;
  one.range = true;
  one.first_page = one.last_page = m.page();
  WalkSource src;
  src.store = &frame_.text();
  src.tab_width = frame_.tab_width();
  WalkPages(frame_.settings(), l, one, src, sink);
}

void PreviewView::keyPressEvent(QKeyEvent* event) {
  // Shift is let through, so capitals work too; Ctrl, Alt and keypad combinations are not taken as
  // button letters.
  const bool letter = event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier));
  const int button = letter ? PreviewModel::ButtonOfLetter(char('A' + (event->key() - Qt::Key_A))) : 0;
  if (button) {
    frame_.Command(button);
    // Close is only queued at this point, so the frame still exists; the key goes no further.
    // Other keys pass on to the base class, even after a command.
    if (button == kPreviewClose) return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) frame_.Command(kPreviewZoomIn);
  if (event->button() == Qt::RightButton) frame_.Command(kPreviewZoomOut);
}

// --- the frame -----------------------------------------------------------

PreviewFrame::PreviewFrame(EditorControl& control, const PrintLayout& layout, QWidget* owner)
    : QWidget(owner, Qt::Window), control_(control), layout_(layout), settings_(control.print_settings()),
      tab_width_(control.GetTabNum()), owner_(owner) {
  setObjectName(QStringLiteral("preview_frame"));
  // Closing the window must not delete it: closeEvent queues the close command, and Destroy does
  // the deleting.
  setAttribute(Qt::WA_DeleteOnClose, false);
  const ui::Language language = control.language();
  setWindowTitle(from_cp932(ControlText(kStrPreviewTitle, language)));
  // This changes the frame's copy of the settings; the control's own document name stays empty.
  if (settings_.document_name.empty()) settings_.document_name = std::string(ControlText(kStrUntitled, language));
  if (settings_.document_name.size() > 259) settings_.document_name.resize(259);
  text_.SetText(control.engine().store().GetText());
  // The count needs the final settings_ and text_, and must precede update_buttons below. It uses
  // the same tab width as paintEvent, so both walks break the text alike.
  model_.set_last_page(CountPages(settings_, layout_, WalkSource{&text_, 0, 0, -1, tab_width_, {}, true, {}}));
  bar_ = new PreviewBar(*this, language == ui::Language::kJapanese);
  view_ = new PreviewView(*this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar_);
  column->addWidget(view_, 1);
  bar_->update_buttons(model_);
  set_owner_enabled(false);
}

PreviewFrame::~PreviewFrame() { set_owner_enabled(true); }

void PreviewFrame::set_owner_enabled(bool on) {
  // The owner's own controls, not the windows it owns: the control's
  // dialogs and this frame stay usable.
  if (!on) {
    QWidget* top = owner_ ? owner_->window() : nullptr;
    if (!top) return;
    // Direct children are enough, since Qt disables a widget's descendants along with it.
    for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Widgets that were disabled before are not recorded, so closing the preview does not enable
      // them by mistake.
      if (w->isWindow() || !w->isEnabled()) continue;
      w->setEnabled(false);
      disabled_.append(w);
    }
    return;
  }
  // A widget destroyed in the meantime has become null in its QPointer and is passed over.
  for (const QPointer<QWidget>& w : disabled_)
    if (w) w->setEnabled(true);
  disabled_.clear();
}

QSize PreviewFrame::page_size() const {
  const QFont font = screen_font(model_.font_height());
  const int cw = CellWidth(font, nullptr), ch = std::max(1, QFontMetrics(font).height());
  // paintEvent repeats the 5 extra cells and 6 extra rows when it computes its scale, so change
  // them in both places. A layout 95 cells across is 800 pixels wide at 8 pixels a cell.
  return {(layout_.across_without_left + 5) * cw, (layout_.N + 6) * ch};
}

void PreviewFrame::Destroy() {
  // At once: the control may go right after, and nothing of the frame
  // may call it then. The commands that close it run from the event loop.
  delete this;
}

void PreviewFrame::Raise() {
  raise();
  activateWindow();
}

void PreviewFrame::Command(int button) {
  EditorControl* c = &control_;
  switch (button) {
    case kPreviewPrint:
      c->PreviewCommand(kIdPrintText);
      return;
    case kPreviewSettings:
      // Run from the event loop, the command does not act inside the click of a button the frame
      // owns. The frame is the timer's context, so a frame deleted first drops the call, and the
      // lambda holds just the control because the frame may go while it runs.
      QTimer::singleShot(0, this, [c] { c->PreviewCommand(kIdPrintSettings); });
      return;
    case kPreviewClose:
      QTimer::singleShot(0, this, [c] { c->PreviewCommand(kIdPreviewClose); });
      return;
    default:
      if (model_.Command(button)) {
        bar_->update_buttons(model_);
        view_->viewport()->update();
        // Zooming changes the font height and with it the page size; turning pages leaves the
        // ranges as they are.
        if (button == kPreviewZoomIn || button == kPreviewZoomOut) view_->set_ranges();
      }
  }
}

void PreviewFrame::closeEvent(QCloseEvent* event) {
  // Taken: a quit of the program closes every window first and gives up
  // at one that refuses. The frame itself goes from the event loop.
  event->accept();
  Command(kPreviewClose);
}

PreviewFrame* OpenPreview(EditorControl& control, QWidget* editor) {
  // The printer is needed for measuring alone: the frame keeps a copy of the layout, and the
  // printer is released on return.
  std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer();
  if (!printer || !printer->isValid()) {
    control.ShowMessageId(kStrNoPrinter, kStyleInformation);
    return nullptr;
  }
  const PrintSettings& s = control.print_settings();
  const PrintFonts fonts = MakePrintFonts(s, printer->logicalDpiY(), EditorControl::font_charset());
  auto layout = ComputeLayout(s, MeasurePrinter(*printer, fonts.text));
  if (!layout) {
    control.ShowMessageId(kStrNoRoomForText, kStyleExclamation);
    return nullptr;
  }
  auto* frame = new PreviewFrame(control, *layout, editor ? editor->window() : nullptr);
  // Over the editor, and never smaller than a page can be read in.
  QRect r = editor ? QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()) : QRect(100, 100, 800, 600);
  // Each dimension grows by itself: an editor of 500 by 900 gives a frame of 720 by 900.
  r.setSize(r.size().expandedTo(QSize(720, 560)));
  frame->setGeometry(r);
  frame->show();
  frame->raise();
  frame->activateWindow();
  // The view handles the button letters in its keyPressEvent, so it needs the focus from the
  // start.
  frame->view()->setFocus();
  return frame;
}

}  // namespace uxo::qt
