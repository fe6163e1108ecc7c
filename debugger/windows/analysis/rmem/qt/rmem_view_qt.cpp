/*
 * Shows the real-time memory document in Qt and registers the maker that builds the view for a
 * frame. RMemView holds a splitter whose maker wraps each pane of the document in an
 * RMemPaneWidget, which passes input on to its pane. Changes come back through OnDocUpdate, which
 * adds a widget for a new pane and repaints the viewports. Widgets share ownership of their panes
 * but hold the document by plain pointer, so detach() has to clear those pointers before the
 * document goes away.
 */
#include "debugger/windows/analysis/rmem/qt/rmem_view_qt.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/rmem/rmem_doc.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

class RMemPaneWidget : public GridWidget {
 public:
  // The base takes a reference to the pane before the shared pointer is moved into pane_. The move
  // leaves the pane where it is, so the reference stays good.
  RMemPaneWidget(CRMemDoc& doc, std::shared_ptr<CRMemView> pane, CCmnFrame& frame, QWidget* parent)
      : GridWidget(*pane, parent), doc_(&doc), pane_(std::move(pane)), frame_(frame) {
    setObjectName("realtime_pane");
    accept_text_drops(
        frame_, [this] { return pane_->CanDrop(); }, [this](const std::string& text) { pane_->Drop(text); });
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar maps the area's 256 bytes, not the grid's lines.
    own_vertical_bar([this](int code, int thumb) { pane_->VScroll(code, thumb); }, [this] { sync_bar(); });
    on_context_menu = [this](const QPoint& at) { frame_.ShowContextMenu(viewport()->mapToGlobal(at)); };
  }
  // The grid is released first because pane_ is destroyed before the GridWidget base, which would
  // otherwise still refer to it. pane_ also keeps the pane alive while the document drops its own
  // share.
  ~RMemPaneWidget() override {
    release_grid();
    // A pane the user joined away leaves the document too.
    if (doc_) doc_->RemovePane(pane_.get());
  }
  CRMemView& pane() const { return *pane_; }
  // After this the destructor leaves the document's list of panes alone and a change of focus no
  // longer reaches the document.
  void forget_document() { doc_ = nullptr; }
  void scroll_bars_changed() override {
    GridWidget::scroll_bars_changed();
    // Comes after the base's work so that the area's range and thumb are what the bar ends up
    // with.
    sync_bar();
  }

 protected:
  // Qt offers Tab to this method first. Refusing it lets the key reach keyPressEvent, where the
  // pane uses Tab and Shift+Tab itself.
  bool focusNextPrevChild(bool) override { return false; }
  void resizeEvent(QResizeEvent* e) override {
    GridWidget::resizeEvent(e);
    pane_->RedrawFrom();
  }
  void focusInEvent(QFocusEvent* e) override {
    GridWidget::focusInEvent(e);
    // The pane with the focus becomes the one that the document's commands and queries work on.
    if (doc_) doc_->set_active(pane_.get());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return GridWidget::mousePressEvent(e);
    setFocus();
    const GridPos cell = pane_->PointToCell(e->position().toPoint().x(), e->position().toPoint().y());
    // Shift extends the selection to the cell, and a plain click starts anew there.
    pane_->Click(cell.column, cell.line, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // The button state is tested along with the flag, so a release that never arrived does not
    // leave the selection following the mouse.
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return GridWidget::mouseMoveEvent(e);
    const GridPos cell = pane_->PointToCell(e->position().toPoint().x(), e->position().toPoint().y());
    pane_->Click(cell.column, cell.line, true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    dragging_ = false;
    e->accept();
  }
  // Qt delivers the second press of a double click here. It is swallowed, so it does not act as
  // another click.
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void keyPressEvent(QKeyEvent* e) override {
    // Command keys are tried before typed characters, and what neither test takes goes to the
    // grid. Tab with Shift is turned into kBackTab.
    if (std::optional<RMemKey> key = DebDumpKeyOf<RMemKey>(e->key())) {
      const bool shift = DebDumpKeyShift(e->key(), e->modifiers());
      pane_->KeyDown(*key == RMemKey::kTab && shift ? RMemKey::kBackTab : *key, shift);
      e->accept();
      return;
    }
    if (const std::optional<std::string> typed = DebTypedAscii(e->key(), e->text(), e->modifiers())) {
      for (char c : *typed) pane_->Char(c);
      e->accept();
      return;
    }
    GridWidget::keyPressEvent(e);
  }

 private:
  void sync_bar() {
    QScrollBar* vb = verticalScrollBar();
    // Signals are blocked so that setting the bar from the pane is not taken for a scroll by the
    // user. The range is set first because Qt clamps the value to it.
    const QSignalBlocker block(vb);
    vb->setRange(0, kRMemThumbEnd);
    vb->setPageStep(16);
    vb->setSliderPosition(pane_->thumb());
    vb->setValue(pane_->thumb());
  }
  CRMemDoc* doc_;
  std::shared_ptr<CRMemView> pane_;
  CCmnFrame& frame_;
  bool dragging_ = false;
};

class RMemView : public QWidget, public DocView {
 public:
  RMemView(CRMemDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc), frame_(frame) {
    // The splitter's maker wraps the document's panes in turn, and asks
    // the document for a new one when the user splits.
    split_ = new CSplitFrame([this]() -> QWidget* { return make_pane(); }, this);
    split_->setObjectName("realtime_split");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
    // A pane made while CSplitFrame was still being constructed could not be attached, since
    // split_ was null then. make_pane() kept it in attach_first_ for this moment.
    if (attach_first_) split_->AttachGrid(*attach_first_);
    if (doc.pane_count() > 1) split_->SplitRow(height() / 2);
    // The set-up keeps the first pane's height.
    connect(split_, &QSplitter::splitterMoved, this, [this] {
      if (doc_) doc_->set_split_row(split_->sizes().value(0));
    });
    doc.AddView(this);
    frame.set_on_detach([this] { detach(); });
    if (split_->count() > 0) setFocusProxy(split_->widget(0));
  }
  // The splitter and its widgets are still alive here, as Qt deletes children later, in the
  // QWidget destructor. Detaching now keeps their destructors from removing the panes from the
  // document.
  ~RMemView() override { detach(); }
  void OnDocUpdate(CCmnDoc&) override {
    // A pane the document made since (its opening command's split) gets its widget.
    if (doc_ && doc_->pane_count() > static_cast<size_t>(split_->count())) split_->SplitRow(split_->height() / 2);
    for (RMemPaneWidget* w : panes()) w->viewport()->update();
  }

 private:
  std::vector<RMemPaneWidget*> panes() const {
    std::vector<RMemPaneWidget*> out;
    for (int i = 0; i < split_->count(); ++i)
      if (auto* w = dynamic_cast<RMemPaneWidget*>(split_->widget(i))) out.push_back(w);
    return out;
  }
  // The count of widgets in the splitter is the index of the next pane. With one widget and one
  // pane, index 1 finds nothing and the document is asked to split; with two panes already there,
  // the second is wrapped. Null means that no pane can be added.
  QWidget* make_pane() {
    if (!doc_) return nullptr;
    const size_t index = split_ ? static_cast<size_t>(split_->count()) : 0;
    std::shared_ptr<CRMemView> pane = doc_->shared_pane(index);
    if (!pane) {
      if (!doc_->Split()) return nullptr;
      pane = doc_->shared_pane(doc_->pane_count() - 1);
    }
    auto* w = new RMemPaneWidget(*doc_, std::move(pane), frame_, nullptr);
    if (split_) {
      split_->AttachGrid(*w);
      // The focus is set once control is back in the event loop, after the splitter has taken the
      // widget. Passing w as the context drops the call if the widget is deleted before that.
      QTimer::singleShot(0, w, [w] { w->setFocus(); });
    } else {
      attach_first_ = w;
    }
    return w;
  }
  // Can run more than once, from the frame's callback and from the destructor; the null doc_ makes
  // later calls do nothing.
  void detach() {
    if (!doc_) return;
    for (RMemPaneWidget* w : panes()) w->forget_document();
    doc_->RemoveView(this);
    doc_ = nullptr;
  }
  CRMemDoc* doc_;
  CCmnFrame& frame_;
  CSplitFrame* split_ = nullptr;
  RMemPaneWidget* attach_first_ = nullptr;
};

}  // namespace

void DebRegisterRealtimeMemoryView() {
  CRMemDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kRealtimeMemoryKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* rmem = dynamic_cast<CRMemDoc*>(&doc);
    // A document of another type gets no view.
    return rmem ? new RMemView(*rmem, frame) : nullptr;
  });
}
