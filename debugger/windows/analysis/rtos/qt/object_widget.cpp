/*
 * Puts the object list on screen with Qt: a drop-down list for the kind and a tree widget for the
 * rows. User choices go into the shared CObjView, and show_model then copies its columns and rows
 * back into the widgets. The selected row is written there too, where the document's commands read
 * it. The view maker and the detail dialog's runner are registered at the end.
 */
#include "debugger/windows/analysis/rtos/qt/object_widget.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/rtos/object_doc.h"
#include "debugger/windows/sheets/rtos/object_detail_dialog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"

namespace {

QString q(const std::string& bytes) { return ui::qt::text(bytes); }
QString tr_label(const char* en) { return ui::qt::text(ui::translated(en)); }

// Holds the model by shared pointer, so the model outlives a detached document; doc_ is a plain
// pointer that the detach callback clears.
class ObjectView : public QWidget, public DocView {
 public:
  ObjectView(CObjDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc), view_(doc.shared_view()), frame_(frame) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto* kind_label = new QLabel(tr_label("&Object:"), this);
    kinds_ = new QComboBox(this);
    kinds_->setObjectName("object_kind");
    kind_label->setBuddy(kinds_);
    auto* list_label = new QLabel(tr_label("&State:"), this);
    list_ = new QTreeWidget(this);
    list_->setObjectName("objects");
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_label->setBuddy(list_);
    for (QWidget* w : std::initializer_list<QWidget*>{kind_label, kinds_, list_label, list_}) layout->addWidget(w);
    // Filled before the signal is connected: the first item added to an empty combo box becomes
    // current and would otherwise already select a kind.
    for (const std::string& s : view_->kind_items) kinds_->addItem(q(s));
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this](int i) {
      if (!syncing_) view_->SelectKind(i), show_model();
    });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      // Row indexes match the model's rows, as show_model adds them in order; no current item
      // gives -1.
      view_->selected = item ? list_->indexOfTopLevelItem(item) : -1;
    });
    // A double click below the last row opens the last row's object.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      // Row 0 is object 1; kind -1 means the kind the window shows.
      if (item) CObjWindowKind::ShowObjectDetail(list_->indexOfTopLevelItem(item) + 1, -1);
    });
    list_->viewport()->installEventFilter(this);
    // The list takes the keys first: a row chosen, its detail opened.
    setFocusProxy(list_);
    doc.AddView(this);
    // Clearing doc_ keeps the destructor from removing the view a second time.
    frame.set_on_detach([this] {
      if (doc_) doc_->RemoveView(this);
      doc_ = nullptr;
    });
    show_model();
  }
  ~ObjectView() override {
    if (doc_) doc_->RemoveView(this);
  }
  void OnDocUpdate(CCmnDoc&) override { show_model(); }

 protected:
  // A double click below the last row opens the last row's object.
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The widths follow the list's own client width, which a window laid
    // out after it was shown gives the list later than it gives the view.
    if (watched == list_->viewport() && e->type() == QEvent::Resize) widths();
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
      const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
      const int rows = list_->topLevelItemCount();
      // An empty spot counts as the last row: with five rows the number passed is 5. An empty list
      // leaves the event to Qt.
      if (!list_->itemAt(at) && rows > 0) {
        CObjWindowKind::ShowObjectDetail(rows, -1);
        // Stops the event here, so the tree does not handle it too.
        return true;
      }
    }
    return QWidget::eventFilter(watched, e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override { frame_.ShowContextMenu(e->globalPos()); }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    widths();
  }

 private:
  // Runs on resizing and after each refill, since the widths depend on the number of columns as
  // well as on the space.
  void widths() {
    const std::vector<int> w = view_->ColumnWidths(list_->viewport()->width());
    for (size_t i = 0; i < w.size(); ++i) list_->setColumnWidth(static_cast<int>(i), w[i]);
  }
  // Replaces the whole content from the model; it reads nothing from the target.
  void show_model() {
    // Setting the index emits currentIndexChanged; without the flag that would call SelectKind and
    // enter this method again.
    syncing_ = true;
    kinds_->setCurrentIndex(view_->kind);
    syncing_ = false;
    list_->clear();
    list_->setColumnCount(static_cast<int>(view_->columns.size()));
    QStringList heads;
    for (const std::string& c : view_->columns) heads << q(c);
    list_->setHeaderLabels(heads);
    for (const auto& row : view_->rows) {
      // Constructed with the list as parent, the item is appended to it and owned by it, so
      // clear() deletes it.
      auto* item = new QTreeWidgetItem(list_);
      for (size_t i = 0; i < row.size(); ++i) item->setText(static_cast<int>(i), q(row[i]));
    }
    widths();
  }

  CObjDoc* doc_;
  std::shared_ptr<CObjView> view_;
  CCmnFrame& frame_;
  QComboBox* kinds_;
  QTreeWidget* list_;
  bool syncing_ = false;
};

}  // namespace

void DebRegisterObjectView() {
  // A document of another class gets no widget. The frame is the new view's parent and deletes it.
  DebRegisterViewMaker(kObjectKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* d = dynamic_cast<CObjDoc*>(&doc);
    return d ? new ObjectView(*d, frame) : nullptr;
  });
  DebRegisterDialog<CRtosObjectDlg>(CRtosObjectDlg::kName,
                                    std::function<int(CRtosObjectDlg&, ide::DialogRequest&)>(
                                        [](CRtosObjectDlg& d, ide::DialogRequest&) {
                                          // Runs the dialog until it is closed; any result other
                                          // than OK is answered as cancel.
                                          DebDialogView view(d, DebDialogParent());
                                          return view.run() == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel;
                                        }));
}
