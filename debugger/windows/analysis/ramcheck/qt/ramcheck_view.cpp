/*
 * Puts the RAM check document's grid into a frame and turns text dropped on it into DropText calls
 * on the document. The document redraws the grid on updates and reports through a callback whether
 * the window may be closed. That callback and the view's place in the document are both undone in
 * detach, which the frame and the destructor share. Registration covers this view and the window's
 * three dialogs.
 */
#include "debugger/windows/analysis/ramcheck/qt/ramcheck_view.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QVBoxLayout>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/sheets/ramcheck/ramcheck_dialogs.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

class RamCheckView : public QWidget, public DocView {
 public:
  RamCheckView(CRChkDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc), grid_(doc.shared_grid()), frame_(frame) {
    widget_ = new GridWidget(*grid_, this);
    widget_->setObjectName("ramcheck_grid");
    widget_->on_context_menu = [this](const QPoint& at) {
      // The grid reports the point relative to its viewport, while the menu needs screen
      // coordinates.
      frame_.ShowContextMenu(widget_->viewport()->mapToGlobal(at));
    };
    widget_->viewport()->setAcceptDrops(true);
    // Drags arrive at the viewport, the child that covers the grid, so they are caught there by a
    // filter and not by this widget's own handlers.
    widget_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);
    setFocusProxy(widget_);
    frame.set_on_detach([this] { detach(); });
    doc.on_close_allowed = [this](bool allowed) {
      // The frame's own close button follows the menu's Close.
      frame_.setWindowFlag(Qt::WindowCloseButtonHint, allowed);
      // Qt hides a window when its flags change, so it has to be shown again.
      frame_.show();
    };
    doc.AddView(this);
  }
  ~RamCheckView() override {
    // The document lets go of this view first. The grid widget is then deleted by hand, since it
    // refers to *grid_, and Qt would delete it as a child only after the members, grid_ among
    // them, are gone.
    detach();
    delete widget_;
  }

  void OnDocUpdate(CCmnDoc&) override {
    if (doc_) doc_->Redraw();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Once detached, events pass through untouched, as there is no document to ask.
    if (watched != widget_->viewport() || !doc_) return QWidget::eventFilter(watched, e);
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* d = static_cast<QDragMoveEvent*>(e);
        // The cursor shows a drop as possible only for text, with the settings command enabled and
        // no logging under way.
        if (d->mimeData()->hasText() && doc_->IsCommandEnabled(kCmdRamCheckSettings) && !doc_->logging())
          d->acceptProposedAction();
        else
          d->ignore();
        return true;
      }
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        // A drop without text is swallowed here, so the grid does not handle it either.
        if (!d->mimeData()->hasText()) return true;
        d->acceptProposedAction();
        doc_->DropText(d->mimeData()->text().toStdString());
        return true;
      }
      default:
        return QWidget::eventFilter(watched, e);
    }
  }

 private:
  void detach() {
    // Makes a second call do nothing: the frame's callback may already have run when the
    // destructor comes.
    if (!doc_) return;
    doc_->RemoveView(this);
    // The callback captures this view, so it must not stay in a document that outlives it.
    doc_->on_close_allowed = nullptr;
    doc_ = nullptr;
  }
  CRChkDoc* doc_;
  std::shared_ptr<CCmnView> grid_;
  CCmnFrame& frame_;
  GridWidget* widget_;
};

// The window's dialogs run on the model the window made and reads back.
template <class Dialog>
void register_dialog() {
  DebRegisterDialog<Dialog>(Dialog::kName, std::function<int(Dialog&, ide::DialogRequest&)>(
                                               [](Dialog& d, ide::DialogRequest&) {
                                                 DebDialogView view(d, DebDialogParent());
                                                 // Any result other than OK, such as closing the
                                                 // dialog, counts as cancel.
                                                 return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
                                               }));
}

}  // namespace

void DebRegisterRamCheckView() {
  register_dialog<CRChkSetDlg>();
  register_dialog<CRChkFileDlg>();
  register_dialog<CRChkViewerDlg>();
  DebRegisterViewMaker(kRamCheckKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* r = dynamic_cast<CRChkDoc*>(&doc);
    if (!r) return nullptr;
    return new RamCheckView(*r, frame);
  });
}
