/*
 * Holds the frames of the open flow charts as guarded pointers and hands out their views by index.
 * Opening builds the document first, and a view and frame are made only once the document accepts
 * the function; the frame then belongs to the MDI area and deletes itself on closing. Lookups go
 * through view(i), which counts live frames only, so indices shift when a window goes away.
 */
#include "analyzer/cinspect/flowchart/qt/flow_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "analyzer/cinspect/flowchart/qt/logic_view.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

// The numbered box of the document: its one insert in place of the text's
// %s or %d.
void tell(int id, const std::string& insert) {
  std::string text(ui::text(id));
  // %s is tried before %d and the loop stops at the first hit, so a mark inside the insert itself
  // is left alone.
  for (const char* mark : {"%s", "%d"})
    if (const size_t at = text.find(mark); at != std::string::npos) {
      text.replace(at, 2, insert);
      break;
    }
  const bool warn = id == kTextFlowNoLog || id == kTextFlowSourceMissing || id == kTextFlowNotFound;
  ui::message_box(text, warn ? ui::Icon::kWarning : ui::Icon::kInformation);
}

}  // namespace

FlowWindows::FlowWindows(QMdiArea* area, std::function<Setup()> setup, QObject* parent)
    : QObject(parent), area_(area), setup_(std::move(setup)) {}

std::vector<FlowWindows::Open> FlowWindows::documents() const {
  std::vector<Open> out;
  for (size_t i = 0; i < windows_.size(); ++i)
    if (LogicView* v = view(i)) out.push_back({v->doc().keyPath(), v->doc().function()});
  return out;
}

LogicView* FlowWindows::view(size_t i) const {
  // Closed windows are passed over, as the documents' list leaves them out.
  size_t n = 0;
  for (const QPointer<QMdiSubWindow>& w : windows_) {
    if (!w) continue;
    // With frames A, a destroyed one and B, n is 0 at A and 1 at B, so index 1 gives B. An index
    // past the live frames ends in null.
    if (n++ == i) return qobject_cast<LogicView*>(w->widget());
  }
  return nullptr;
}

LogicView* FlowWindows::active() const {
  QMdiSubWindow* w = area_ ? area_->activeSubWindow() : nullptr;
  return w ? qobject_cast<LogicView*>(w->widget()) : nullptr;
}

bool FlowWindows::inProject(const DbFunction& f, const Setup& s) const {
  const std::string_view path = f.sourcePath;
  // Sizes are compared first because std::equal reads as many characters of path as p has. The
  // casts matter: tolower is undefined for the negative values that bytes above 127 have where
  // char is signed.
  return std::any_of(s.projectSources.begin(), s.projectSources.end(),
                     [&](const std::string& p) { return p.size() == path.size() && std::equal(p.begin(), p.end(), path.begin(), [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }); });
}

bool FlowWindows::open(const std::string& keyPath, const DbFunction* f) {
  if (f == nullptr) return false;
  const Setup s = setup_ ? setup_() : Setup{};
  LogicDocHost host;
  host.message = tell;
  host.output_folder = s.outputFolder;
  auto doc = std::make_unique<CLogicDoc>(host);
  if (!doc->Open(*f, keyPath, inProject(*f, s))) return false;
  const std::string title = doc->Title(s.projectSources);
  auto* view = new LogicView(std::move(doc));
  auto* frame = new QMdiSubWindow;
  frame->setObjectName(QStringLiteral("flowFrame"));
  frame->setWidget(view);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(ui::qt::text(title));
  area_->addSubWindow(frame);
  // Destroyed frames have become null pointers by now; since view() skips them, dropping them
  // changes no index of a live one.
  windows_.erase(std::remove(windows_.begin(), windows_.end(), nullptr), windows_.end());
  windows_.push_back(frame);
  frame->showMaximized();
  view->setFocus();
  return true;
}

void FlowWindows::close(size_t i) {
  if (LogicView* v = view(i))
    if (auto* frame = qobject_cast<QMdiSubWindow*>(v->parentWidget())) frame->close();
}

void FlowWindows::activate(size_t i) {
  if (LogicView* v = view(i))
    if (auto* frame = qobject_cast<QMdiSubWindow*>(v->parentWidget())) area_->setActiveSubWindow(frame);
}

void FlowWindows::setFunction(size_t i, const DbFunction* f) {
  LogicView* v = view(i);
  if (v == nullptr || f == nullptr) return;
  const Setup s = setup_ ? setup_() : Setup{};
  v->doc().ShowFunction(*f, inProject(*f, s));
}

}  // namespace cinspect
