/*
 * Mirrors the windows of an MDI area as a row of tabs by rereading the area's whole list rather
 * than tracking single changes. The area's activation signal and the filtered events only mark a
 * sync as due, and one sync then runs from the event loop. After it, windows_ and the tabs share
 * one index, by which clicks and tool tips find their window.
 */
#include "ide/main/frame/qt/tab_strip.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolTip>

namespace hq::qt {

TabStrip::TabStrip(QMdiArea& area, QWidget* parent) : QTabBar(parent), area_(area) {
  setObjectName("tab_strip");
  setShape(QTabBar::RoundedSouth);
  // One row with scroll buttons stands for several rows of tabs.
  setUsesScrollButtons(true);
  setExpanding(false);
  setDocumentMode(true);
  setDrawBase(false);
  connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { schedule_sync(); });
  connect(this, &QTabBar::currentChanged, this, [this](int index) {
    // Adding the first tab to an empty bar makes it current and emits this signal, so without
    // syncing_ a sync could activate a window by itself.
    if (syncing_ || index < 0 || static_cast<size_t>(index) >= windows_.size()) return;
    if (QMdiSubWindow* w = windows_[static_cast<size_t>(index)]) area_.setActiveSubWindow(w);
  });
  area_.viewport()->installEventFilter(this);
}

std::vector<QMdiSubWindow*> TabStrip::windows() const {
  std::vector<QMdiSubWindow*> out;
  // A window destroyed since the last sync leaves a null pointer here, so the result can be
  // shorter than the tab row.
  for (const QPointer<QMdiSubWindow>& w : windows_)
    if (w) out.push_back(w);
  return out;
}

QString TabStrip::tip(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= windows_.size() || !windows_[static_cast<size_t>(index)]) return {};
  QMdiSubWindow* w = windows_[static_cast<size_t>(index)];
  const QString path = w->windowFilePath().isEmpty() && w->widget() ? w->widget()->windowFilePath() : w->windowFilePath();
  return path.isEmpty() ? w->windowTitle() : path;
}

void TabStrip::schedule_sync() {
  if (sync_due_) return;
  sync_due_ = true;
  // The delay lets the event under way finish first, since a window being closed may still be in
  // the area's list.
  QTimer::singleShot(0, this, [this] { sync(); });
}

void TabStrip::sync() {
  sync_due_ = false;
  syncing_ = true;
  const QList<QMdiSubWindow*> list = area_.subWindowList(QMdiArea::CreationOrder);
  windows_.clear();
  for (QMdiSubWindow* w : list) {
    windows_.emplace_back(w);
    // Renames and the window's end reach the strip.
    w->removeEventFilter(this);
    w->installEventFilter(this);
  }
  while (count() > static_cast<int>(windows_.size())) removeTab(count() - 1);
  // Tabs are reused by position: when A of A, B, C closes, the third tab goes and the other two
  // are retitled B and C.
  for (int i = 0; i < static_cast<int>(windows_.size()); ++i) {
    const QString title = windows_[static_cast<size_t>(i)]->windowTitle();
    if (i >= count()) addTab(title);
    else if (tabText(i) != title) setTabText(i, title);
  }
  if (QMdiSubWindow* active = area_.activeSubWindow())
    for (int i = 0; i < static_cast<int>(windows_.size()); ++i)
      if (windows_[static_cast<size_t>(i)] == active) setCurrentIndex(i);
  syncing_ = false;
}

bool TabStrip::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::Close:
    case QEvent::Destroy:
    case QEvent::Hide:
    case QEvent::Show:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved: schedule_sync(); break;
    default: break;
  }
  return QTabBar::eventFilter(watched, e);
}

bool TabStrip::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    const int index = tabAt(h->pos());
    // Off the tabs, a tip still showing from a tab is taken down.
    if (index < 0) {
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    QToolTip::showText(h->globalPos(), tip(index), this, tabRect(index), kTabTipMs);
    return true;
  }
  return QTabBar::event(e);
}

void TabStrip::contextMenuEvent(QContextMenuEvent* e) { emit menu_requested(tabAt(e->pos()), e->globalPos()); }

}  // namespace hq::qt
