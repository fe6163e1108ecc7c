/*
 * Shows the performance model as a Qt form. A choice in either drop-down list goes to the CPfmView
 * shared with the document, and show_model then copies the model's state back into the controls;
 * document updates and resizes take that same path. The widget joins the document when it is
 * built, and clearing doc_ on detach keeps the destructor from removing it a second time. The
 * registration at the end ties the form to the window kind.
 */
#include "debugger/windows/analysis/performance/qt/performance_widget.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/performance/performance_doc.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

inline constexpr int kLeastResultRows = 3;

QString q(const std::string& bytes) { return ui::qt::text(bytes); }
QString tr_label(const char* en) { return ui::qt::text(ui::translated(en)); }

// Rebuilds the list from nothing, so a selection or an item pointer does not outlive a call.
void fill(QTreeWidget& tree, const PfmList& list) {
  tree.clear();
  tree.setColumnCount(static_cast<int>(list.columns.size()));
  QStringList heads;
  for (const std::string& c : list.columns) heads << q(c);
  tree.setHeaderLabels(heads);
  for (const auto& row : list.rows) {
    // Giving the tree as parent appends the row and hands over ownership; the next clear() deletes
    // it.
    auto* item = new QTreeWidgetItem(&tree);
    for (size_t i = 0; i < row.size(); ++i) item->setText(static_cast<int>(i), q(row[i]));
  }
  // Each column an equal share of the list, however wide it is.
  tree.header()->setSectionResizeMode(QHeaderView::Stretch);
}

class PerformanceView : public QWidget, public DocView {
 public:
  PerformanceView(CPfmDoc& doc, CCmnFrame& frame) : QWidget(&frame), doc_(&doc), view_(doc.shared_view()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto* type_label = new QLabel(tr_label("Display &type:"), this);
    display_ = new QComboBox(this);
    display_->setObjectName("display_type");
    type_label->setBuddy(display_);
    section_label_ = new QLabel(tr_label("Display &event:"), this);
    section_ = new QComboBox(this);
    section_->setObjectName("section");
    section_label_->setBuddy(section_);
    auto* result_label = new QLabel(tr_label("&Results:"), this);
    summary_ = new QTreeWidget(this);
    summary_->setObjectName("summary");
    summary_->setRootIsDecorated(false);
    summary_->setFixedHeight(summary_->fontMetrics().height() * 3 + 8);
    main_ = new QTreeWidget(this);
    main_->setObjectName("results");
    main_->setRootIsDecorated(false);
    result_label->setBuddy(main_);
    for (QWidget* w : std::initializer_list<QWidget*>{type_label, display_, section_label_, section_, result_label,
                                                      summary_, main_})
      layout->addWidget(w);
    // The items go in before the signals are connected: the first item moves an empty list's index
    // from -1 to 0, which would otherwise call SelectDisplay(0) and overwrite the type the model
    // holds.
    for (const std::string& s : view_->display_items) display_->addItem(q(s));
    for (const std::string& s : view_->section_items) section_->addItem(q(s));
    // Keys move the selection as much as a click does.
    connect(display_, &QComboBox::currentIndexChanged, this, [this](int i) {
      // The comma keeps both calls under the condition, so a change made by show_model itself does
      // neither.
      if (!syncing_) view_->SelectDisplay(i), show_model();
    });
    connect(section_, &QComboBox::currentIndexChanged, this, [this](int i) {
      if (!syncing_) view_->SelectSection(i), show_model();
    });
    // The form as made, with the time display's controls and a few result
    // rows, is the least the frame shrinks to: switching to the count
    // display and back never finds the controls squeezed.
    main_->setMinimumHeight(main_->fontMetrics().height() * (kLeastResultRows + 1) + 8);
    // Taken before the first show_model, which may hide the section controls and so give a smaller
    // hint.
    setMinimumSize(minimumSizeHint());
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setFocusProxy(display_);
    frame_ = &frame;
    doc.AddView(this);
    // After this callback the form no longer touches the document, though it can still draw from
    // view_.
    frame.set_on_detach([this] {
      if (doc_) doc_->RemoveView(this);
      doc_ = nullptr;
    });
    show_model();
  }
  ~PerformanceView() override {
    if (doc_) doc_->RemoveView(this);
  }
  void OnDocUpdate(CCmnDoc&) override { show_model(); }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override { frame_->ShowContextMenu(e->globalPos()); }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    show_model();
  }

 private:
  void show_model() {
    // setCurrentIndex emits currentIndexChanged when the index differs; without this flag the
    // handlers would select again in the model and re-enter this method halfway through.
    syncing_ = true;
    display_->setCurrentIndex(view_->display_type);
    section_->setCurrentIndex(view_->section);
    syncing_ = false;
    const bool time = view_->time_controls_shown();
    section_label_->setVisible(time);
    section_->setVisible(time);
    summary_->setVisible(time);
    fill(*summary_, view_->summary);
    fill(*main_, view_->main);
  }

  CPfmDoc* doc_;
  // Shared ownership keeps the model alive for a resize that comes after doc_ is cleared.
  std::shared_ptr<CPfmView> view_;
  CCmnFrame* frame_ = nullptr;
  bool syncing_ = false;
  QComboBox *display_, *section_;
  QLabel* section_label_;
  QTreeWidget *summary_, *main_;
};

}  // namespace

void DebRegisterPerformanceView() {
  DebRegisterViewMaker(kPerformanceKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* d = dynamic_cast<CPfmDoc*>(&doc);
    // A document of another type gets no view; otherwise the frame, as Qt parent, owns the new
    // widget.
    return d ? new PerformanceView(*d, frame) : nullptr;
  });
}
