// The log view on screen: the stacked channel panes and the time strip
// over the view's model, its keys (pre-translated for the panes and the
// strip), its context menu and its printing.
#pragma once

#include <QWidget>
#include <map>
#include <memory>

#include "ramview/model/display/log_view.h"
#include "ramview/qt/dialogs.h"

namespace ui::qt {
class ActionSet;
}

namespace ramview {

class PaneWidget;
class StripWidget;

class LogViewWidget : public QWidget, public ViewHost {
  Q_OBJECT
 public:
  LogViewWidget(LogDocument& doc, ViewerFlags& flags, const ColourTable& colours, QWidget* parent);
  ~LogViewWidget() override;

  LogView& model() { return *view_; }
  void set_actions(ui::qt::ActionSet* actions) { actions_ = actions; }
  // Status panes' texts go to this callback.
  std::function<void(uint32_t, int64_t)> on_status;

  // ViewHost
  void panes_changed() override;
  void redraw(bool full) override;
  void status(uint32_t period, int64_t count) override;
  bool channel_dialog(std::vector<ChannelSetting>& table) override;
  int find_dialog(FindDialogModel& dialog) override;
  Progress& progress() override { return progress_; }
  void print() override;

  // Renders the panes for a printer page.
  void render_print(QPainter& p, const QRect& page);
  std::vector<PaneWidget*> panes() const;
  StripWidget* strip_widget() const { return strip_; }
  ProgressDialog& progress_dialog() { return progress_; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void send_metrics();
  bool key(QKeyEvent* e);
  LogDocument& doc_;
  ViewerFlags& flags_;
  std::unique_ptr<LogView> view_;
  std::map<PaneModel*, PaneWidget*> panes_;
  StripWidget* strip_ = nullptr;
  ui::qt::ActionSet* actions_ = nullptr;
  ProgressDialog progress_;
};

}  // namespace ramview
