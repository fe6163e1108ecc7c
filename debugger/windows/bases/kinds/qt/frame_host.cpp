#include "debugger/windows/bases/kinds/qt/frame_host.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMdiArea>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "debugger/core/state/window_kinds.h"
#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"

namespace {

inline constexpr int kFixedFontPoints = 9;
inline constexpr int kRowPadding = 2;

std::map<int32_t, DebViewMaker>& view_makers() {
  static std::map<int32_t, DebViewMaker> all;
  return all;
}

// A click in a debug window makes it the debugger's active window even
// where the work area already took it for its active one: a command may
// have activated another window in the debugger's list alone.
class ClickedFrame final : public QObject {
 public:
  explicit ClickedFrame(QMdiArea& area) : QObject(&area), area_(area) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    for (auto* w = static_cast<QWidget*>(watched); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      auto* frame = dynamic_cast<CCmnFrame*>(w);
      if (!frame) continue;
      if (frame->mdiArea() != &area_ || !frame->document()) return false;
      const std::string& name = frame->document()->GetName();
      if (!DebFrameIsActive(frame->kind(), name)) DebFrameActivated(frame->kind(), name.c_str());
      return false;
    }
    return false;
  }

 private:
  QMdiArea& area_;
};

}  // namespace

void DebRegisterViewMaker(int32_t kind, DebViewMaker maker) {
  if (maker)
    view_makers()[kind] = std::move(maker);
  else
    view_makers().erase(kind);
}

QtFrameHost::QtFrameHost(QMdiArea& area) : area_(area) {
  clicks_ = new ClickedFrame(area_);
  // None active (the main window lost the focus) leaves the last one the
  // active debug window; another kind of window takes its place.
  QObject::connect(&area_, &QMdiArea::subWindowActivated, &area_, [](QMdiSubWindow* w) {
    if (auto* f = dynamic_cast<CCmnFrame*>(w); f && f->document())
      DebFrameActivated(f->kind(), f->document()->GetName().c_str());
    else if (w && !dynamic_cast<CCmnFrame*>(w))
      DebOtherWindowActivated();
  });
}

QtFrameHost::~QtFrameHost() {
  delete clicks_.data();
  for (auto& [doc, frame] : frames_) frame->Detach();
}

bool QtFrameHost::CreateFrame(CCmnDoc& doc) {
  auto maker = view_makers().find(doc.GetKind());
  if (maker == view_makers().end()) return false;
  auto* frame = new CCmnFrame(doc);
  QWidget* view = maker->second(doc, *frame);
  if (!view) {
    frame->Detach();
    delete frame;
    return false;
  }
  frame->setWidget(view);
  // The default size counts characters of the font the kind shows.
  const WindowKindRow* row = window_settings(doc.GetKind());
  QFont font = area_.font();
  if (row && row->fixed_font) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kFixedFontPoints);
  }
  const QFontMetrics fm(font);
  FrameMetrics m;
  m.char_width = row && row->fixed_font ? fm.horizontalAdvance(QLatin1Char('0')) : fm.averageCharWidth();
  // A line of a tree or a grid takes a little more than the font's height.
  m.char_height = fm.lineSpacing() + kRowPadding;
  frames_[&doc] = frame;
  area_.addSubWindow(frame);
  // What the frame adds around its view, and the least its view needs
  // (the command window's whole input line and button).
  QStyleOptionTitleBar title;
  title.initFrom(frame);
  title.titleBarFlags = frame->windowFlags();
  const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
  m.decoration_width = 2 * border;
  m.decoration_height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, frame) + border;
  const QSize least = view->minimumSizeHint().expandedTo(view->minimumSize());
  if (least.isValid()) {
    m.min_width = least.width() + m.decoration_width;
    m.min_height = least.height() + m.decoration_height;
  }
  const QSize viewport = area_.viewport()->size();
  const FramePlacement place = DebPlaceFrame(doc.GetKind(), viewport.width(), viewport.height(), m, doc.GetName());
  const FrameRect& r = place.rect;
  if (!r.empty()) frame->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (place.state == 1)
    frame->showMinimized();
  else if (place.state == 2)
    frame->showMaximized();
  else
    frame->show();
  area_.setActiveSubWindow(frame);
  return true;
}

CCmnFrame* QtFrameHost::FrameOf(const CCmnDoc& doc) const {
  auto it = frames_.find(&doc);
  return it == frames_.end() ? nullptr : it->second;
}

void QtFrameHost::ActivateFrame(CCmnDoc& doc) {
  if (CCmnFrame* f = FrameOf(doc)) {
    if (f->isMinimized()) f->showNormal();
    area_.setActiveSubWindow(f);
  }
}

void QtFrameHost::DestroyFrame(CCmnDoc& doc) {
  auto it = frames_.find(&doc);
  if (it == frames_.end()) return;
  CCmnFrame* f = it->second;
  frames_.erase(it);
  const bool closing_already = f->closing();
  f->Detach();
  // A frame the user closes goes by itself; one the debugger closes is
  // closed here.
  if (!closing_already) f->close();
}
