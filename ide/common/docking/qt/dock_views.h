// The docking manager's bars on the main window: the project bar and the
// output bar as dock widgets (ids 59431 and 59432), the common and find
// tool bars (59433 and 59446), and what the manager asks of them.
#pragma once

#include <QObject>

class QKeyEvent;
#include <QPointer>
#include <memory>

#include "ide/common/docking/dock_prj.h"

class QComboBox;
class QDockWidget;
class QMainWindow;
class QToolBar;

namespace cmn::qt {

class BookmarkListDialog;
class OutputView;
class PrjFrameView;

class QtDockViews : public QObject, public DockViews {
  Q_OBJECT

 public:
  QtDockViews(CDockPrj& dock, QMainWindow& main);
  ~QtDockViews() override;

  bool bar_floating(uint32_t id) const override;
  bool bar_visible(uint32_t id) const override;
  void show_bar(uint32_t id, bool show) override;
  void float_bar(uint32_t id, int x, int y) override;
  void dock_bar(uint32_t id, BarSide side) override;
  void allow_docking(uint32_t id, bool allowed) override;
  void recalc_layout() override;
  void* page_parent() override;
  void* page_with_id(unsigned id) override;
  void* tool_bar(uint32_t id) override;
  std::string find_text() const override;
  void set_find_list(const std::vector<std::string>& entries) override;
  void set_find_text(const std::string& text) override;
  void focus_find_box() override;
  bool output_has_focus() const override;
  void copy_output() override;
  FrameRect bar_rect(uint32_t id) const override;
  void show_bookmark_list() override;
  void run_dialog(int template_id) override;

  QDockWidget* dock_widget(uint32_t id) const;
  QComboBox* find_box() const;
  BookmarkListDialog* bookmark_dialog() const;
  OutputView* output_view() const;
  PrjFrameView* frame_view() const;

 private:
  QDockWidget* make_dock(uint32_t id, int title, QWidget* content, Qt::DockWidgetArea area);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The find box's keys; true when eaten.
  bool find_box_key(QKeyEvent* key);
  void select_history_match();
  CDockPrj& dock_;
  QMainWindow& main_;
  // The main window owns the bars; the module may go first (its models
  // then take their bars with them) or last.
  QPointer<QDockWidget> project_, output_bar_;
  QPointer<PrjFrameView> frame_;
  QPointer<OutputView> output_;
  QPointer<QToolBar> common_, find_;
  QPointer<QComboBox> find_box_;
  QPointer<BookmarkListDialog> bookmarks_;
  QObject* find_box_watched_ = nullptr;
  QObject* find_edit_watched_ = nullptr;
  QObject* find_list_watched_ = nullptr;
};

// Registers the views with the module: the docking manager's factory and
// the window system (the main window, the event pump, the tools page).
void register_views();

}  // namespace cmn::qt
