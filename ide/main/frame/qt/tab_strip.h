// The tab strip under the IDE's work area: one tab per window of the area
// in the order they were opened, the active window's tab current, each
// tab's tool tip the document's full path (else the title) for 30 s, and a
// right click that asks for the tab menu.
#pragma once

#include <QPointer>
#include <QTabBar>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace hq::qt {

inline constexpr int kTabTipMs = 30000;

class TabStrip : public QTabBar {
  Q_OBJECT
 public:
  explicit TabStrip(QMdiArea& area, QWidget* parent = nullptr);
  // The area's windows in tab order.
  std::vector<QMdiSubWindow*> windows() const;
  // The tab's tool tip: the path of its window's document, else its title.
  QString tip(int index) const;
  // Brings the tabs in step with the area now.
  void sync();

 signals:
  // A right click, on the tab of that index (-1 for none), at that point.
  void menu_requested(int index, QPoint global);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void schedule_sync();
  QMdiArea& area_;
  std::vector<QPointer<QMdiSubWindow>> windows_;
  bool syncing_ = false;
  bool sync_due_ = false;
};

}  // namespace hq::qt
