/*
 * Builds two kinds of MDI sub-window around widgets handed in by the caller. One stacks a view
 * over a status bar inside a plain body widget; the other holds a vertical splitter that starts
 * empty and takes its rows through split().
 */
#include "analyzer/cinspect/app/qt/child_frames.h"

#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/ui/qt/text.h"

namespace cinspect {

CStatusBarFrame::CStatusBarFrame(QWidget* view, QWidget* parent) : QMdiSubWindow(parent) {
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (view != nullptr) layout->addWidget(view, 1);
  status_ = new QStatusBar(body);
  status_->setObjectName(QStringLiteral("statusBar%1").arg(0xE801));
  status_->setSizeGripEnabled(false);
  // Both panes show the indicator's text: nothing updates them.
  for (int i = 0; i < 2; ++i) {
    auto* pane = new QLabel(ui::qt::text(kStatusFrameIndicator), status_);
    pane->setObjectName(QStringLiteral("pane%1").arg(i));
    status_->addPermanentWidget(pane, 1);
  }
  layout->addWidget(status_);
  setWidget(body);
}

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setObjectName(QStringLiteral("splitter%1").arg(0xE900));
  splitter_->setChildrenCollapsible(false);
  setWidget(splitter_);
}

// A null view or a third row is refused before the widget is touched, so it stays with the caller;
// an accepted one becomes a child of the splitter.
bool CChildFrame::split(QWidget* second) {
  if (second == nullptr || splitter_->count() >= 2) return false;
  second->setMinimumSize(10, 10);
  splitter_->addWidget(second);
  return true;
}

}  // namespace cinspect
