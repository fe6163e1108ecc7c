#include "debugger/windows/analysis/rmem/qt/rmem_view_qt.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/rmem/rmem_doc.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

int code_of(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return kScrollLineDown;
    case QAbstractSlider::SliderPageStepSub: return kScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd: return kScrollPageDown;
    case QAbstractSlider::SliderToMinimum: return kScrollTop;
    case QAbstractSlider::SliderToMaximum: return kScrollBottom;
    default: return -1;
  }
}

class RMemPaneWidget : public GridWidget {
 public:
  RMemPaneWidget(CRMemDoc& doc, std::shared_ptr<CRMemView> pane, CCmnFrame& frame, QWidget* parent)
      : GridWidget(*pane, parent), doc_(&doc), pane_(std::move(pane)), frame_(frame) {
    setObjectName("realtime_pane");
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar maps the area's 256 bytes, not the grid's lines.
    QScrollBar* vb = verticalScrollBar();
    vb->disconnect(this);
    connect(vb, &QAbstractSlider::actionTriggered, this, [this](int action) {
      const int code = code_of(action);
      if (code >= 0) pane_->VScroll(code, 0);
      QTimer::singleShot(0, this, [this] { sync_bar(); });
    });
    connect(vb, &QAbstractSlider::sliderReleased, this, [this] {
      pane_->VScroll(kScrollThumbPosition, verticalScrollBar()->sliderPosition());
      sync_bar();
    });
    on_context_menu = [this](const QPoint& at) { frame_.ShowContextMenu(viewport()->mapToGlobal(at)); };
  }
  ~RMemPaneWidget() override { release_grid(); }
  CRMemView& pane() const { return *pane_; }
  void forget_document() { doc_ = nullptr; }
  void scroll_bars_changed() override {
    GridWidget::scroll_bars_changed();
    sync_bar();
  }

 protected:
  bool focusNextPrevChild(bool) override { return false; }
  void resizeEvent(QResizeEvent* e) override {
    GridWidget::resizeEvent(e);
    pane_->RedrawFrom();
  }
  void focusInEvent(QFocusEvent* e) override {
    GridWidget::focusInEvent(e);
    if (doc_) doc_->set_active(pane_.get());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return GridWidget::mousePressEvent(e);
    setFocus();
    const GridPos cell = pane_->PointToCell(e->position().toPoint().x(), e->position().toPoint().y());
    pane_->Click(cell.column, cell.line);
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void keyPressEvent(QKeyEvent* e) override {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    std::optional<RMemKey> key;
    switch (e->key()) {
      case Qt::Key_Tab: key = shift ? RMemKey::kBackTab : RMemKey::kTab; break;
      case Qt::Key_Backtab: key = RMemKey::kBackTab; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: key = RMemKey::kEnter; break;
      case Qt::Key_Escape: key = RMemKey::kEscape; break;
      case Qt::Key_End: key = RMemKey::kEnd; break;
      case Qt::Key_Home: key = RMemKey::kHome; break;
      case Qt::Key_Left: key = RMemKey::kLeft; break;
      case Qt::Key_Right: key = RMemKey::kRight; break;
      case Qt::Key_Up: key = RMemKey::kUp; break;
      case Qt::Key_Down: key = RMemKey::kDown; break;
      default: break;
    }
    if (key) {
      pane_->KeyDown(*key, shift);
      e->accept();
      return;
    }
    QString text = e->text();
    if (text.isEmpty() && e->key() >= 0x20 && e->key() <= 0x7E) text = QChar(e->key());
    if (!text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      for (QChar c : text)
        if (c.unicode() < 0x80) pane_->Char(c.unicode());
      e->accept();
      return;
    }
    GridWidget::keyPressEvent(e);
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (!e->mimeData()->hasText()) return e->ignore();
    if (frame_.mdiArea()) frame_.mdiArea()->setActiveSubWindow(&frame_);
    answer(e);
  }
  void dragMoveEvent(QDragMoveEvent* e) override { answer(e); }
  void dropEvent(QDropEvent* e) override {
    if (!e->mimeData()->hasText() || !pane_->CanDrop()) return e->ignore();
    e->setDropAction(Qt::CopyAction);
    e->accept();
    pane_->Drop(e->mimeData()->text().toStdString());
  }

 private:
  template <typename Event>
  void answer(Event* e) {
    if (e->mimeData()->hasText() && pane_->CanDrop()) {
      e->setDropAction(Qt::CopyAction);
      e->accept();
    } else {
      e->ignore();
    }
  }
  void sync_bar() {
    QScrollBar* vb = verticalScrollBar();
    const QSignalBlocker block(vb);
    vb->setRange(0, kRMemThumbEnd);
    vb->setPageStep(16);
    vb->setSliderPosition(pane_->thumb());
    vb->setValue(pane_->thumb());
  }
  CRMemDoc* doc_;
  std::shared_ptr<CRMemView> pane_;
  CCmnFrame& frame_;
};

class RMemView : public QWidget, public DocView {
 public:
  RMemView(CRMemDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc), frame_(frame) {
    split_ = new QSplitter(Qt::Vertical, this);
    split_->setObjectName("realtime_split");
    split_->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
    for (size_t i = 0; i < doc.pane_count(); ++i) add_pane(doc.shared_pane(i));
    // The set-up keeps the first pane's height.
    connect(split_, &QSplitter::splitterMoved, this, [this] {
      if (doc_) doc_->set_split_row(split_->sizes().value(0));
    });
    doc.AddView(this);
    frame.set_on_detach([this] { detach(); });
    if (!panes_.empty()) setFocusProxy(panes_.front());
  }
  ~RMemView() override { detach(); }
  void OnDocUpdate(CCmnDoc&) override {
    // A pane the document made since (a split) gets its widget.
    for (size_t i = panes_.size(); doc_ && i < doc_->pane_count(); ++i) add_pane(doc_->shared_pane(i));
    for (RMemPaneWidget* w : panes_) w->viewport()->update();
  }

 private:
  void add_pane(std::shared_ptr<CRMemView> pane) {
    auto* w = new RMemPaneWidget(*doc_, std::move(pane), frame_, split_);
    split_->addWidget(w);
    panes_.push_back(w);
  }
  void detach() {
    if (!doc_) return;
    for (RMemPaneWidget* w : panes_) w->forget_document();
    doc_->RemoveView(this);
    doc_ = nullptr;
  }
  CRMemDoc* doc_;
  CCmnFrame& frame_;
  QSplitter* split_;
  std::vector<RMemPaneWidget*> panes_;
};

}  // namespace

void DebRegisterRealtimeMemoryView() {
  CRMemDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kRealtimeMemoryKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* rmem = dynamic_cast<CRMemDoc*>(&doc);
    return rmem ? new RMemView(*rmem, frame) : nullptr;
  });
}
