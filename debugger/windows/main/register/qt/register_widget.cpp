/*
 * Feeds Qt's key, mouse and resize events to the register pane and ties the pane to its frame's
 * edit command and pop-up menu. The maker registered at the end builds a frame view for a
 * document; that view shares ownership of the pane and puts a grid widget over it. A key is first
 * tried as a navigation key, then as a typed ASCII character, and goes to the base grid widget
 * when it is neither.
 */
#include "debugger/windows/main/register/qt/register_widget.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/main/register/register_doc.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

RegKey key_of(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return RegKey::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return RegKey::kEnter;
    case Qt::Key_Escape: return RegKey::kEscape;
    case Qt::Key_End: return RegKey::kEnd;
    case Qt::Key_Home: return RegKey::kHome;
    case Qt::Key_Left: return RegKey::kLeft;
    case Qt::Key_Right: return RegKey::kRight;
    case Qt::Key_Up: return RegKey::kUp;
    case Qt::Key_Down: return RegKey::kDown;
    default: return RegKey::kOther;
  }
}

class RegisterWidget : public GridWidget {
 public:
  RegisterWidget(CRegView& view, QWidget* parent) : GridWidget(view, parent), view_(view) {}

 protected:
  // Tab moves between registers, not between widgets.
  bool focusNextPrevChild(bool) override { return false; }
  // Goes straight to the scroll area's handler, past GridWidget's own; the pane then flows its
  // registers anew from the viewport's pixels.
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    view_.Resize(viewport()->width(), viewport()->height());
  }
  // OnClick performs press and release in one call, so moving the mouse afterwards drags no
  // selection. Other buttons are accepted without effect.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      const QPoint at = e->position().toPoint();
      view_.OnClick(at.x(), at.y(), e->modifiers() & Qt::ShiftModifier);
      viewport()->update();
    }
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && on_double_click) on_double_click();
    e->accept();
  }
  void keyPressEvent(QKeyEvent* e) override {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const RegKey key = key_of(e->key());
    const bool arrow = key == RegKey::kLeft || key == RegKey::kRight || key == RegKey::kUp || key == RegKey::kDown;
    if (key != RegKey::kOther && !(arrow && shift)) {
      // Qt reports Shift+Tab as a key of its own, which key_of folds into kTab; the flag passed
      // here is what makes it step backwards.
      view_.OnKey(key, shift || e->key() == Qt::Key_Backtab);
    } else if (e->text().size() == 1 && e->text()[0].unicode() < 0x80 && !(e->modifiers() & Qt::ControlModifier)) {
      // One character below 0x80 fits a char unchanged. Whatever is no hexadecimal digit or blank
      // is dropped by OnChar, yet the key still counts as handled.
      view_.OnChar(static_cast<char>(e->text()[0].unicode()));
    } else {
      GridWidget::keyPressEvent(e);
      return;
    }
    viewport()->update();
    e->accept();
  }

 private:
  CRegView& view_;

 public:
  std::function<void()> on_double_click;
};

class RegisterFrameView : public QWidget {
 public:
  RegisterFrameView(std::shared_ptr<CRegView> view, CCmnFrame& frame) : QWidget(&frame), view_(std::move(view)) {
    widget_ = new RegisterWidget(*view_, this);
    widget_->setObjectName("register_grid");
    widget_->on_double_click = [&frame] { frame.RunCommand(kCmdRegisterEdit); };
    widget_->on_context_menu = [this, &frame](const QPoint& at) {
      frame.ShowContextMenu(widget_->viewport()->mapToGlobal(at));
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);
    setFocusProxy(widget_);
  }
  ~RegisterFrameView() override {
    // The widget holds a plain reference to the pane, so it must go before view_ is released; left
    // to QWidget's destructor it would outlive that member. The document may keep the pane longer,
    // hence the surface is cleared too.
    delete widget_;
    view_->set_surface(nullptr);
  }

 private:
  std::shared_ptr<CRegView> view_;
  RegisterWidget* widget_;
};

}  // namespace

void DebRegisterRegisterView() {
  CRegDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kRegisterKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* d = dynamic_cast<CRegDoc*>(&doc);
    return d ? new RegisterFrameView(d->shared_view(), frame) : nullptr;
  });
}
