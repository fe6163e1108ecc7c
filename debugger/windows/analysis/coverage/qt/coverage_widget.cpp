/*
 * Puts the coverage document on screen with Qt: a splitter holds one pane or two, each a CovGrid
 * beside a scroll bar. Keys, clicks, drops and bar moves become calls on CCovView, and its
 * on_redraw callback brings the bar and grid back in step. The document and the widgets can go in
 * either order, so the frame view and its panes hold a document pointer that is nulled on detach
 * and tested before use. DebRegisterCoverageView has to run before a frame can be given this view.
 */
#include "debugger/windows/analysis/coverage/qt/coverage_widget.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/coverage/coverage_doc.h"
#include "debugger/core/object/core.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

// Tab and Backtab both become kTab, so the direction is lost here and keyPressEvent gives it back
// through the shift flag. A kOther result sends the key on to be tried as a character.
CovKey key_of(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return CovKey::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return CovKey::kReturn;
    case Qt::Key_Escape: return CovKey::kEscape;
    case Qt::Key_Home: return CovKey::kHome;
    case Qt::Key_End: return CovKey::kEnd;
    case Qt::Key_Left: return CovKey::kLeft;
    case Qt::Key_Right: return CovKey::kRight;
    case Qt::Key_Up: return CovKey::kUp;
    case Qt::Key_Down: return CovKey::kDown;
    default: return CovKey::kOther;
  }
}

// The character a key types: its text, else (a key sent without one) the
// digit or letter of its code.
char char_of(const QKeyEvent& e) {
  // Text outside ASCII falls through to the key code. An event for Key_7 without text gives '0' +
  // 7 = '7', a letter comes out in upper case, and a key that is neither gives '\0'.
  if (e.text().size() == 1 && e.text()[0].unicode() < 0x80) return static_cast<char>(e.text()[0].unicode());
  if (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9) return static_cast<char>('0' + (e.key() - Qt::Key_0));
  if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return static_cast<char>('A' + (e.key() - Qt::Key_A));
  return '\0';
}

// While the debugger is busy nothing can be dropped.
bool busy() {
  CDebCore* core = DebGetCore();
  return core && core->interpreter().IsBusy();
}

// Holds plain references to the document and the pane, so it has to be destroyed before the pane;
// ~CovPane sees to that.
class CovGrid : public GridWidget {
 public:
  CovGrid(CCovDoc& doc, CCovView& pane, QWidget* parent) : GridWidget(pane, parent), doc_(doc), pane_(pane) {
    // The scroll area's own bars stay off because CovPane puts a separate bar beside the grid,
    // which stands for the whole address space.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
  }

 protected:
  // Refusing Qt's focus change lets Tab and Backtab arrive in keyPressEvent as caret keys.
  bool focusNextPrevChild(bool) override { return false; }
  void resizeEvent(QResizeEvent* e) override {
    // Goes straight to the scroll area, past GridWidget's handler. The pane then gets the
    // viewport's size in pixels.
    QAbstractScrollArea::resizeEvent(e);
    pane_.Resize(viewport()->width(), viewport()->height());
  }
  void focusInEvent(QFocusEvent* e) override {
    GridWidget::focusInEvent(e);
    // The active pane is the one that unit commands and the pop-up menu act on, so it follows the
    // keyboard focus.
    doc_.SetActive(&pane_);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Focus comes first, so that the pane is made active before it handles the click.
    setFocus();
    if (e->button() == Qt::LeftButton) {
      const QPoint at = e->position().toPoint();
      const GridPos cell = pane_.PointToCell(at.x(), at.y());
      pane_.OnClick(cell.column, cell.line, e->modifiers() & Qt::ShiftModifier);
    }
    e->accept();
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    // Text from an input method comes without key events, so its characters are fed to the pane
    // here one by one.
    for (QChar c : e->commitString())
      if (c.unicode() < 0x80) pane_.OnChar(static_cast<char>(c.unicode()));
    viewport()->update();
    e->accept();
  }
  // Plain text dropped on the pane: a symbol or an address to show.
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData()->hasText() && !busy()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (e->mimeData()->hasText() && !busy()) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    if (!e->mimeData()->hasText()) return;
    // The proposed action is accepted after the pane has found an address for the text; a refused
    // text leaves the drop unaccepted.
    if (pane_.DropText(e->mimeData()->text().toStdString())) e->acceptProposedAction();
    viewport()->update();
  }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  // Qt sends the second press of a double click as this event, so the pane gets one OnClick for
  // it.
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void keyPressEvent(QKeyEvent* e) override {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const CovKey key = key_of(e->key());
    if (key != CovKey::kOther) {
      // Shift+Tab comes in as Key_Backtab, so shift is forced on for it whatever the modifiers
      // say.
      pane_.OnKey(key, shift || e->key() == Qt::Key_Backtab);
    } else if (!(e->modifiers() & Qt::ControlModifier) && pane_.OnChar(char_of(*e))) {
    } else {
      // Neither a caret key nor a character the pane took: the base class decides, and the event
      // is not accepted here.
      GridWidget::keyPressEvent(e);
      return;
    }
    viewport()->update();
    e->accept();
  }

 private:
  CCovDoc& doc_;
  CCovView& pane_;
};

// A pane: the grid and its bar over the whole space.
class CovPane : public QWidget {
 public:
  // The shared pointer keeps the pane's model alive as long as the widget. The frame is captured
  // by reference for the context menu, so it must outlive the widget.
  CovPane(CCovDoc& doc, std::shared_ptr<CCovView> pane, CCmnFrame& frame, QWidget* parent)
      : QWidget(parent), doc_(&doc), pane_(std::move(pane)) {
    grid_ = new CovGrid(doc, *pane_, this);
    grid_->setObjectName("coverage_grid");
    grid_->on_context_menu = [this, &frame](const QPoint& at) {
      frame.ShowContextMenu(grid_->viewport()->mapToGlobal(at));
    };
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setObjectName("coverage_bar");
    bar_->setRange(0, kCovScrollRange);
    bar_->setPageStep(kCovScrollRange / 64);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_);
    layout->addWidget(bar_);
    setFocusProxy(grid_);
    // This callback holds a bare pointer to the widget, which is why the destructor clears it
    // first.
    pane_->on_redraw = [this] { sync_bar(); };
    connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
      // The thumb goes where it is let go.
      const int code = DebScrollCodeOf(action);
      if (code == kScrollThumbTrack) return;
      pane_->OnVScrollCode(code, 0);
      // Qt emits actionTriggered before it applies the slider's new position to its value, so a
      // value set here would be overwritten. The zero timer runs sync_bar afterwards, and is
      // dropped if the pane has gone.
      QTimer::singleShot(0, this, [this] { sync_bar(); });
    });
    connect(bar_, &QAbstractSlider::sliderReleased, this, [this] {
      // The pane may settle on another position than the one let go at, so the bar is read back
      // from it.
      pane_->OnVScrollCode(kScrollThumbPosition, bar_->sliderPosition());
      sync_bar();
    });
    sync_bar();
  }
  ~CovPane() override {
    // The order matters: first no redraw may call back into this widget, then the grid goes while
    // the pane it refers to still lives. Left to ~QWidget, the grid would outlive pane_, since
    // members are destroyed before child widgets.
    pane_->on_redraw = nullptr;
    delete grid_;
    pane_->set_surface(nullptr);
    if (doc_) doc_->RemovePane(pane_.get());
  }
  void detach() { doc_ = nullptr; }
  CovGrid* grid() const { return grid_; }

 private:
  void sync_bar() {
    const QSignalBlocker block(bar_);
    bar_->setValue(pane_->scroll_position());
    grid_->viewport()->update();
  }

  CCovDoc* doc_;
  std::shared_ptr<CCovView> pane_;
  CovGrid* grid_;
  QScrollBar* bar_;
};

class CoverageFrameView : public QWidget {
 public:
  CoverageFrameView(CCovDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc) {
    // The splitter makes its first pane at once (the document's first),
    // a second one when it splits.
    split_ = new CSplitFrame(
        [this, &frame]() -> QWidget* {
          // The first call shows pane 0, which the document already has; later calls ask it for a
          // new pane, and a null one refuses the split.
          if (!doc_) return nullptr;
          if (!first_made_) {
            first_made_ = true;
            return new CovPane(*doc_, doc_->shared_pane(0), frame, nullptr);
          }
          auto pane = doc_->AddPane();
          if (!pane) return nullptr;
          // The new pane takes the keys (and the unit commands).
          auto* w = new CovPane(*doc_, pane, frame, nullptr);
          // Deferred because the splitter takes the widget in after this function returns; until
          // then it has no size to record.
          QTimer::singleShot(0, w, [this, w] {
            w->setFocus();
            if (doc_) doc_->set_split_position(split_->sizes().value(0));
          });
          return w;
        },
        this);
    split_->setObjectName("coverage_split");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
    if (split_->count() > 0) setFocusProxy(split_->widget(0));
    connect(split_, &QSplitter::splitterMoved, this, [this](int position, int) {
      if (doc_) doc_->set_split_position(position);
    });
    frame.set_on_detach([this] {
      detach_panes();
      doc_ = nullptr;
    });
    if (doc.restore_split() > 0) {
      const int at = doc.restore_split();
      // Waits for the event loop, so the frame has been laid out before it is split. The document
      // may have gone by then, hence the test.
      QTimer::singleShot(0, this, [this, at, &frame] {
        if (!doc_) return;
        // A window saved minimised splits at its own size, then goes back
        // to its icon.
        const bool minimised = frame.isMinimized();
        if (minimised) frame.showNormal();
        split_->SplitRow(at);
        // Records the height the splitter really gave, which can differ from the one asked for.
        doc_->set_split_position(split_->sizes().value(0));
        if (minimised) frame.showMinimized();
        else if (split_->count() > 1) split_->widget(1)->setFocus();
      });
    }
  }
  // Joining a split takes a pane out of the document, but closing the window must not, or the
  // second pane would be missing from the saved state. Detaching here, before ~QWidget deletes the
  // panes, makes their destructors skip RemovePane.
  ~CoverageFrameView() override { detach_panes(); }

 private:
  // The panes are no QObject classes of their own: found by their type.
  void detach_panes() {
    for (QWidget* w : findChildren<QWidget*>())
      if (auto* p = dynamic_cast<CovPane*>(w)) p->detach();
  }
  CCovDoc* doc_;
  bool first_made_ = false;
  CSplitFrame* split_ = nullptr;
};

}  // namespace

void DebRegisterCoverageView() {
  CCovDoc::SetScreenCells(DebScreenCells);
  // A document of another class gets no view.
  DebRegisterViewMaker(kCoverageKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* d = dynamic_cast<CCovDoc*>(&doc);
    return d ? new CoverageFrameView(*d, frame) : nullptr;
  });
}
