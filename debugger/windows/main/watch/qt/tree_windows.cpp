#include "debugger/windows/main/watch/qt/tree_windows.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/main/local/local_doc.h"
#include "debugger/windows/main/symbol/symbol_doc.h"
#include "debugger/windows/main/watch/watch_doc.h"

#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/trees/qt/tree_widget.h"

namespace {

class TreeWindowView : public QWidget, public DocView {
 public:
  TreeWindowView(CCmnDoc& doc, MultiSelTree& tree, TreeImageSet images, CCmnFrame& frame)
      : QWidget(&frame), doc_(&doc) {
    widget_ = new TreeWidget(tree, images, this);
    widget_->setObjectName("tree");
    widget_->on_context_menu = [&frame](const QPoint& at) { frame.ShowContextMenu(at); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);
    setFocusProxy(widget_);
    doc.AddView(this);
    frame.set_on_detach([this] { Detach(); });
    // A window just opened takes the keyboard, as its frame comes to the
    // front.
    // Not when other windows opened after it (a set-up reopening several).
    QPointer<TreeWidget> tree_widget(widget_);
    QPointer<CCmnFrame> own(&frame);
    QTimer::singleShot(0, widget_, [tree_widget, own] {
      if (!tree_widget || !own || (own->mdiArea() && own->mdiArea()->activeSubWindow() != own)) return;
      tree_widget->window()->activateWindow();
      tree_widget->setFocus(Qt::OtherFocusReason);
    });
  }
  ~TreeWindowView() override { Detach(); }
  // The document and its tree go before the frame does: the widget over
  // the tree goes with them.
  void Detach() {
    if (doc_ != nullptr) doc_->RemoveView(this);
    doc_ = nullptr;
    delete widget_;
    widget_ = nullptr;
  }
  void OnDocUpdate(CCmnDoc&) override {
    if (widget_ != nullptr) widget_->Sync();
  }
  TreeWidget* widget() { return widget_; }

 private:
  CCmnDoc* doc_;
  TreeWidget* widget_;
};

// A double click edits a writable item's value; any other item opens or
// closes.
void edit_or_toggle(VarTree& tree, TreeItem* item) {
  if (!tree.OnDoubleClick(item) && item->shows_button()) tree.store().Toggle(item);
}

}  // namespace

void DebRegisterTreeViews() {
  for (int32_t kind : kWatchKinds)
    DebRegisterViewMaker(kind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
      auto* watch = dynamic_cast<CWchDoc*>(&doc);
      if (watch == nullptr) return nullptr;
      auto* view = new TreeWindowView(doc, watch->tree(), TreeImageSet::kWatch, frame);
      view->widget()->on_key = [watch](int key) {
        if (key != Qt::Key_Delete) return false;
        watch->OnCommand(kCmdWatchDelete);
        return true;
      };
      view->widget()->on_double_click = [watch](TreeItem* item) { edit_or_toggle(watch->tree(), item); };
      return view;
    });
  DebRegisterViewMaker(kLocalKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* local = dynamic_cast<CLclDoc*>(&doc);
    if (local == nullptr) return nullptr;
    auto* view = new TreeWindowView(doc, local->tree(), TreeImageSet::kNone, frame);
    view->widget()->on_double_click = [local](TreeItem* item) { edit_or_toggle(local->tree(), item); };
    return view;
  });
  DebRegisterViewMaker(kSymbolKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* symbols = dynamic_cast<CSymDoc*>(&doc);
    if (symbols == nullptr) return nullptr;
    auto* view = new TreeWindowView(doc, symbols->tree(), TreeImageSet::kSymbol, frame);
    view->widget()->on_key = [symbols](int key) {
      if (key != Qt::Key_Delete) return false;
      symbols->tree().DeleteKey();
      return true;
    };
    view->widget()->on_double_click = [symbols](TreeItem* item) {
      if (!symbols->OnDoubleClick() && item->shows_button()) symbols->store().Toggle(item);
    };
    return view;
  });
}
