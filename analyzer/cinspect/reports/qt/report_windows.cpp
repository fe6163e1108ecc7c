/*
 * Opens the report windows as frames in the MDI area. An open function builds its report text or
 * is handed it, puts callbacks into the view's hooks, creates the view, fills it with setReport
 * and passes it to frame_for, which names, sizes and shows the frame. A double click comes back as
 * a line index, which the report's own lookup turns into a file and line for host.openSource. The
 * hooks hold copies of the host but only pointers to functions, so the database objects must
 * outlive the windows.
 */
#include "analyzer/cinspect/reports/qt/report_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <memory>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/reports/const_static_candidates.h"
#include "analyzer/cinspect/reports/qt/text_report_view.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "analyzer/cinspect/reports/summary_report.h"
#include "analyzer/cinspect/reports/xref_report.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

// The section toggles of the cross-reference report's menu.
struct SectionToggle {
  XrefSection section;
  int id;
  const char* text;
};
// The order here is the order in the menu. The id serves only as the action's object name, such as
// "command33468", while the section selects the entry of the report's shown flags.
inline constexpr SectionToggle kToggles[] = {
    {kXrefIdentifiers, 33468, "&Identifiers"},
    {kXrefTags, 33469, "&Tags and Typedefs"},
    {kXrefMacros, 33475, "&Macros"},
    {kXrefFiles, 33470, "Source &Files"},
};

// Joins the resource text, a colon and one or two names: with the text "T", "f" and "g" give "T: f
// - g", and "f" alone gives "T: f".
QString title(int id, std::string_view a, std::string_view b = {}) {
  std::string t = std::string(ui::text(id)) + ": " + std::string(a);
  if (!b.empty()) t += " - " + std::string(b);
  return ui::qt::text(t);
}

// The frame takes over the view through setWidget and deletes itself on close, so pointers to
// either end with the window. Without an MDI area the frame is returned unshown and without a
// parent, and its caller owns it.
QMdiSubWindow* frame_for(const ReportHost& host, TextReportView* view, const QString& name, const QString& caption) {
  auto* frame = new QMdiSubWindow;
  frame->setObjectName(name);
  frame->setWidget(view);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(caption);
  view->setWindowTitle(caption);
  if (host.mdi) {
    host.mdi->addSubWindow(frame);
    // Nine tenths of the area in each direction: 1000 by 800 gives 900 by 720.
    frame->resize(host.mdi->size() * 0.9);
    frame->show();
  }
  view->setFocus();
  return frame;
}

TextReportView::Hooks base_hooks(const ReportHost& host) {
  TextReportView::Hooks h;
  h.printing = host.printing;
  return h;
}

// The flow chart of the report's function heads its menu.
void add_flow_chart(const ReportHost& host, QMenu& menu, DbFunction* f) {
  if (!host.flowChart) return;
  QAction* a = menu.addAction(ui::qt::text(ui::translated("Flow &Chart")));
  a->setObjectName(QStringLiteral("command33446"));
  // The menu is the connection's context, so the connection ends with the menu. The host is copied
  // into the callback, while f stays a plain pointer.
  QObject::connect(a, &QAction::triggered, &menu, [host, f] { host.flowChart(f); });
  menu.addSeparator();
}

void open(const ReportHost& host, const std::string& file, long line) {
  if (!file.empty() && host.openSource) host.openSource(file, line);
}

}  // namespace

// Gives null for a null frame and also for a frame whose widget is of another type.
TextReportView* ReportViewOf(QMdiSubWindow* frame) {
  return frame ? qobject_cast<TextReportView*>(frame->widget()) : nullptr;
}

// The damage warning comes before the build result is looked at, so it appears whether or not a
// window follows. The cut warning appears only for a report that was built.
QMdiSubWindow* OpenXrefReport(const ReportHost& host, DbFunction& f) {
  register_report_texts();
  auto report = std::make_shared<XrefReport>();
  const XrefBuild built = BuildXrefReport(f, *report);
  if (report->damaged && f.file) ui::message_box(ui::format_text(kTextDamagedDatabase, f.file->fileName), ui::Icon::kWarning);
  if (built == XrefBuild::kNotDefined) {
    ui::message_box(ui::text(kTextNotDefined), ui::Icon::kWarning);
    return nullptr;
  }
  if (built != XrefBuild::kBuilt) return nullptr;
  if (report->cut) ui::message_box(ui::text(kTextCut), ui::Icon::kWarning);
  TextReportView::Hooks hooks = base_hooks(host);
  // The callbacks need the view, but they are moved into its constructor before it exists. They
  // share this slot instead, which is filled right after construction and before a user event can
  // run them. It does not own the view.
  auto view_ptr = std::make_shared<TextReportView*>(nullptr);
  hooks.doubleClicked = [host, report, view_ptr](size_t index) {
    open(host, XrefDoubleClickFile(*report, (*view_ptr)->reportText(), index), 0);
  };
  // Runs for each menu made, so the check marks follow the current state of the shared report. A
  // section the report does not have is listed but disabled.
  hooks.contextMenu = [host, report, view_ptr, fp = &f](QMenu& menu) {
    add_flow_chart(host, menu, fp);
    for (const SectionToggle& t : kToggles) {
      QAction* a = menu.addAction(ui::qt::text(ui::translated(t.text)));
      a->setObjectName(QStringLiteral("command%1").arg(t.id));
      a->setCheckable(true);
      a->setChecked(report->shown[t.section]);
      a->setEnabled(report->exists(t.section));
      // Flips the flag and builds the text again. setReport also replaces the text that the double
      // click reads, so line indexes keep matching what is on screen. The toggle is captured by
      // value because the menu entry outlives the loop's reference.
      QObject::connect(a, &QAction::triggered, *view_ptr, [report, view_ptr, t] {
        report->shown[t.section] = !report->shown[t.section];
        (*view_ptr)->setReport(report->Text());
      });
    }
  };
  auto* view = new TextReportView(std::move(hooks));
  *view_ptr = view;
  view->setReport(report->Text());
  return frame_for(host, view, QStringLiteral("xrefReportFrame"), title(3041, f.name));
}

QMdiSubWindow* OpenSummary(const ReportHost& host, DbFunction& f) {
  register_report_texts();
  TextReportView::Hooks hooks = base_hooks(host);
  auto view_ptr = std::make_shared<TextReportView*>(nullptr);
  hooks.doubleClicked = [host, view_ptr](size_t index) {
    open(host, SummaryDoubleClickFile((*view_ptr)->reportText(), index), 0);
  };
  hooks.contextMenu = [host, fp = &f](QMenu& menu) { add_flow_chart(host, menu, fp); };
  auto* view = new TextReportView(std::move(hooks));
  *view_ptr = view;
  view->setReport({BuildSummaryText(f), {}});
  return frame_for(host, view, QStringLiteral("summaryFrame"), title(3040, f.name));
}

QMdiSubWindow* OpenArgumentCheck(const ReportHost& host, AnalysisDatabase& db) {
  register_report_texts();
  // Without a checker the outcome stays default, and a window still opens.
  const CheckOutcome out = host.checker ? RunArgumentCheck(host.checker(), db) : CheckOutcome{};
  // Marks are set before marksChanged, so that a redraw started by it sees them. The callback runs
  // even when there was no output to mark from.
  if (!out.text.empty()) MarkReportedFunctions(db, out.text);
  if (host.marksChanged) host.marksChanged();
  TextReportView::Hooks hooks = base_hooks(host);
  auto view_ptr = std::make_shared<TextReportView*>(nullptr);
  hooks.doubleClicked = [host, view_ptr](size_t index) {
    // The index selects a line of the shown text, and the place is read from that line alone.
    const SourcePlace p = ArgumentCheckJump(LineOf((*view_ptr)->reportText(), index));
    open(host, p.file, p.line);
  };
  auto* view = new TextReportView(std::move(hooks));
  *view_ptr = view;
  // An empty output is replaced by message text 3068, so the window is not blank.
  std::string text = out.text.empty() ? std::string(ui::text(3068)) + "\n" : out.text;
  view->setReport({text, {}});
  return frame_for(host, view, QStringLiteral("argumentCheckFrame"), ui::qt::text(ui::text(3042)));
}

QMdiSubWindow* OpenArgumentView(const ReportHost& host, DbFunction& caller, DbFunction& called) {
  register_report_texts();
  const QString caption = title(3038, caller.name, called.name);
  // The pair is recognised by the addresses of both functions, not by their names. Looking before
  // the check runs means that returning to an open view does not run the checker again.
  if (host.mdi)
    for (QMdiSubWindow* w : host.mdi->subWindowList())
      if (w->objectName() == QLatin1String("argumentViewFrame") && w->property("caller").value<void*>() == &caller &&
          w->property("called").value<void*>() == &called) {
        host.mdi->setActiveSubWindow(w);
        return w;
      }
  // Stays empty when there is no checker or it did not start, which keeps that case apart from a
  // run that started and printed nothing.
  std::optional<std::string> result;
  if (host.checker) {
    const CheckOutcome out = RunCallCheck(host.checker(), caller, called);
    if (out.started) result = out.text;
  }
  // Shared with the double-click hook, so a jump is resolved against the same model the text came
  // from.
  auto view_model = std::make_shared<ArgumentView>(BuildArgumentView(caller, called, result));
  TextReportView::Hooks hooks = base_hooks(host);
  hooks.doubleClicked = [host, view_model](size_t index) {
    const SourcePlace p = ArgumentViewJump(*view_model, index);
    open(host, p.file, p.line);
  };
  hooks.contextMenu = [host, fp = &caller](QMenu& menu) { add_flow_chart(host, menu, fp); };
  auto* view = new TextReportView(std::move(hooks));
  const ArgumentView& v = *view_model;
  // setReport walks the heading ranges once from front to back, so they must be in ascending order
  // of offset.
  view->setReport({v.text, {{v.calledStart, v.calledEnd}, {v.callerStart, v.callerEnd}, {v.legendStart, v.legendEnd}}});
  QMdiSubWindow* frame = frame_for(host, view, QStringLiteral("argumentViewFrame"), caption);
  // These two properties are what the search for an open view compares, so a frame without them
  // would not be found again.
  frame->setProperty("caller", QVariant::fromValue(static_cast<void*>(&caller)));
  frame->setProperty("called", QVariant::fromValue(static_cast<void*>(&called)));
  return frame;
}

// The candidate lists and the total sizes are tab-separated columns of up
// to twenty characters each.
constexpr int kTabColumns = 20;

QMdiSubWindow* OpenConstCandidates(const ReportHost& host, const std::string& text, const QString& caption) {
  auto* view = new TextReportView(base_hooks(host));
  view->setTabColumns(kTabColumns);
  view->setReport({text, {}});
  return frame_for(host, view, QStringLiteral("constCandidatesFrame"), caption);
}

QMdiSubWindow* OpenStaticCandidates(const ReportHost& host, const std::string& text, const QString& caption) {
  TextReportView::Hooks hooks = base_hooks(host);
  auto view_ptr = std::make_shared<TextReportView*>(nullptr);
  hooks.doubleClicked = [host, view_ptr](size_t index) {
    std::string file;
    long line = 0;
    // The lookup gets the line's text and its index, and nothing opens when it finds no place
    // there.
    if (StaticReportPlace(LineOf((*view_ptr)->reportText(), index), static_cast<int>(index), file, line))
      open(host, file, line);
  };
  auto* view = new TextReportView(std::move(hooks));
  *view_ptr = view;
  view->setTabColumns(kTabColumns);
  view->setReport({text, {}});
  return frame_for(host, view, QStringLiteral("staticCandidatesFrame"), caption);
}

// An open window is found by its object name alone and keeps its old text: new totals or another
// limit show only after it has been closed.
QMdiSubWindow* OpenTotalSizes(const ReportHost& host, const TotalSizes& totals, uint64_t directLimit) {
  register_report_texts();
  const QString name = QStringLiteral("totalSizeFrame");
  if (host.mdi)
    for (QMdiSubWindow* w : host.mdi->subWindowList())
      if (w->objectName() == name) {
        host.mdi->setActiveSubWindow(w);
        return w;
      }
  auto* view = new TextReportView({});
  view->setInert();
  view->setTabColumns(kTabColumns);
  view->setReport({TotalSizeText(totals, directLimit), {}});
  return frame_for(host, view, name, ui::qt::text(ui::text(3857)));
}

}  // namespace cinspect
