#include "debugger/windows/main/memory/qt/memory_view_qt.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/bases/kinds/tip_text.h"
#include "debugger/windows/main/memory/memory_doc.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"
#include "common/ui/qt/text.h"

namespace {

// The pointer rests this long over a bookmark before its name shows.
inline constexpr int kTipDelayMs = 1500;

class MemoryPaneWidget : public GridWidget {
 public:
  MemoryPaneWidget(CMemDoc& doc, std::shared_ptr<CMemView> pane, CCmnFrame& frame)
      : GridWidget(*pane, nullptr), doc_(&doc), pane_(std::move(pane)), frame_(frame) {
    setObjectName("memory_pane");
    accept_text_drops(
        frame_, [this] { return pane_->CanDrop(); }, [this](const std::string& text) { pane_->Drop(text); });
    // The memory bar maps the address space, not the grid's lines: its
    // actions go to the pane's own scrolling.
    own_vertical_bar([this](int code, int thumb) { pane_->VScroll(code, thumb); }, [this] { sync_bar(); });
    tip_timer_.setSingleShot(true);
    tip_timer_.setInterval(kTipDelayMs);
    connect(&tip_timer_, &QTimer::timeout, this, [this] { show_tip(); });
    on_context_menu = [this](const QPoint& at) { frame_.ShowContextMenu(viewport()->mapToGlobal(at)); };
  }
  ~MemoryPaneWidget() override {
    // pane_ may hold the last reference to the grid the base draws.
    release_grid();
    if (doc_) doc_->RemovePane(pane_.get());
  }
  CMemView& pane() const { return *pane_; }
  // The document went first (the window closes): the pane is the view's alone.
  void forget_document() { doc_ = nullptr; }

  void scroll_bars_changed() override {
    GridWidget::scroll_bars_changed();
    sync_bar();
  }

 protected:
  bool focusNextPrevChild(bool) override { return false; }
  bool viewportEvent(QEvent* e) override {
    // The pane's own timer shows the bookmark tips.
    if (e->type() == QEvent::ToolTip) return true;
    return GridWidget::viewportEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    GridWidget::resizeEvent(e);
    pane_->OnSize();
  }
  void focusInEvent(QFocusEvent* e) override {
    GridWidget::focusInEvent(e);
    if (doc_) doc_->set_active(pane_.get());
    pane_->UpdateCaret();
  }
  void focusOutEvent(QFocusEvent* e) override {
    GridWidget::focusOutEvent(e);
    if (doc_ && pane_->CommitEdit() != 0) doc_->target().ShowMessages();
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return GridWidget::mousePressEvent(e);
    setFocus();
    const GridPos cell = pane_->PointToCell(e->position().toPoint().x(), e->position().toPoint().y());
    pane_->Click(cell.column, cell.line, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    last_point_ = e->position().toPoint();
    QToolTip::hideText();
    tip_timer_.start();
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
      const GridPos cell = pane_->PointToCell(last_point_.x(), last_point_.y());
      pane_->Click(cell.column, cell.line, true);
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    dragging_ = false;
    e->accept();
  }
  // The press before it has put the caret where the double click acts.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && doc_) doc_->OnDoubleClick();
    e->accept();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (std::optional<MemKey> key = DebDumpKeyOf<MemKey>(e->key())) {
      pane_->KeyDown(*key, DebDumpKeyShift(e->key(), e->modifiers()));
      e->accept();
      return;
    }
    if (const std::optional<std::string> typed = DebTypedAscii(e->key(), e->text(), e->modifiers())) {
      for (char c : *typed) pane_->Char(static_cast<unsigned char>(c));
      e->accept();
      return;
    }
    GridWidget::keyPressEvent(e);
  }

 private:
  void sync_bar() {
    QScrollBar* vb = verticalScrollBar();
    const QSignalBlocker block(vb);
    vb->setRange(0, kMemThumbMax);
    vb->setPageStep(16);
    vb->setSliderPosition(pane_->thumb());
    vb->setValue(pane_->thumb());
    QScrollBar* hb = horizontalScrollBar();
    hb->setRange(0, pane_->h_maximum());
  }
  void show_tip() {
    if (!underMouse()) return;
    const GridPos cell = pane_->PointToCell(last_point_.x(), last_point_.y());
    // A bookmark's name is shown as it is, while the tips are switched on.
    std::string tip = pane_->GetTipText(cell.column, cell.line);
    if (DebTipTextToShow(tip, 0))
      QToolTip::showText(viewport()->mapToGlobal(last_point_), ui::qt::text(tip), this, QRect(), kTipShowMs);
  }

  CMemDoc* doc_;
  std::shared_ptr<CMemView> pane_;
  CCmnFrame& frame_;
  QTimer tip_timer_;
  QPoint last_point_;
  bool dragging_ = false;
};

class MemoryView : public QWidget, public DocView {
 public:
  MemoryView(CMemDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc), frame_(&frame) {
    frame.set_tip_mode(0);
    frame.set_on_detach([this] { detach(); });
    split_ = new CSplitFrame([this]() -> QWidget* { return make_pane(); }, this);
    split_->setObjectName("memory_split");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
    if (first_pane_) {
      split_->AttachGrid(*first_pane_);
      setFocusProxy(first_pane_);
    }
    // A window restored split gets its second pane at the stored height.
    if (doc.pane_count() > 1) split_->SplitRow(doc.split_row() > 0 ? doc.split_row() : 100);
    // The set-up keeps the first pane's height while there are two.
    connect(split_, &QSplitter::splitterMoved, this, [this] { keep_split_row(); });
    doc.SetRowSplitter([this](bool split) {
      if (split) split_->SplitRow(std::max(split_->widget(0)->height() / 2, kSplitMinPane));
      else split_->DeleteRow(1);
    });
    doc.AddView(this);
  }
  ~MemoryView() override { detach(); }
  void OnDocUpdate(CCmnDoc&) override {
    for (int i = 0; i < split_->count(); ++i) split_->widget(i)->update();
  }
  CSplitFrame& split() { return *split_; }

 private:
  QWidget* make_pane() {
    if (!doc_) return nullptr;
    // The split frame asks for a pane for each row it gets.
    std::shared_ptr<CMemView> pane;
    const size_t shown = static_cast<size_t>(split_ ? split_->count() : 0);
    if (shown < doc_->pane_count())
      pane = doc_->shared_pane(shown);
    else if (doc_->Split())
      pane = doc_->shared_pane(doc_->pane_count() - 1);
    if (!pane) return nullptr;
    auto* w = new MemoryPaneWidget(*doc_, pane, *frame_);
    // A new pane takes the keys, as a click on it would give them; a
    // second pane's height is the split the set-up keeps.
    QTimer::singleShot(0, w, [this, w] {
      w->setFocus();
      keep_split_row();
    });
    // The frame makes its first pane while it is being built.
    if (split_)
      split_->AttachGrid(*w);
    else
      first_pane_ = w;
    return w;
  }
  void keep_split_row() {
    if (doc_ && split_->count() > 1) doc_->set_split_row(std::max(split_->sizes().value(0), 1));
  }
  void detach() {
    if (!doc_) return;
    for (MemoryPaneWidget* w : findChildren<MemoryPaneWidget*>()) w->forget_document();
    doc_->SetRowSplitter(nullptr);
    doc_->RemoveView(this);
    doc_ = nullptr;
  }
  CMemDoc* doc_;
  CCmnFrame* frame_ = nullptr;
  CSplitFrame* split_ = nullptr;
  MemoryPaneWidget* first_pane_ = nullptr;
};

}  // namespace

void DebRegisterMemoryView() {
  CMemDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kMemoryKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* mem = dynamic_cast<CMemDoc*>(&doc);
    if (!mem) return nullptr;
    return new MemoryView(*mem, frame);
  });
}
