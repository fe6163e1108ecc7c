// The analyser's report windows in the main window's MDI area: the
// cross-reference report and the summary of a function, the argument
// check of every database and the argument view of one call. Each is a
// text report window over the report's text; the frame gives the places
// they open sources and the checker's run.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "analyzer/cinspect/reports/argument_check.h"
#include "analyzer/cinspect/reports/summary_report.h"

class QMdiArea;
class QMdiSubWindow;

namespace cinspect {

class AnalysisDatabase;
class TextReportView;
struct DbFunction;

struct ReportHost {
  QMdiArea* mdi = nullptr;
  std::function<void(const std::string& path, long line)> openSource;
  std::function<void(bool)> printing;
  // The checker's folder, family and the output folder, with the message
  // bar's echo when the TOOLVIEW switch is on.
  std::function<CheckerRun()> checker;
  // The call graph draws the marked functions afresh.
  std::function<void()> marksChanged;
  // The flow chart of a function, asked of the frame (null: no entry).
  std::function<void(DbFunction*)> flowChart;
};

// Null when the report refuses (its message was shown).
QMdiSubWindow* OpenXrefReport(const ReportHost& host, DbFunction& f);
QMdiSubWindow* OpenSummary(const ReportHost& host, DbFunction& f);
QMdiSubWindow* OpenArgumentCheck(const ReportHost& host, AnalysisDatabase& db);
// An open view of the same pair is brought to the front.
QMdiSubWindow* OpenArgumentView(const ReportHost& host, DbFunction& caller, DbFunction& called);

// The const and static candidate reports (their lines in tab-separated
// columns); a double click on a place of the static report opens it.
QMdiSubWindow* OpenConstCandidates(const ReportHost& host, const std::string& text, const QString& caption);
QMdiSubWindow* OpenStaticCandidates(const ReportHost& host, const std::string& text, const QString& caption);

// The total sizes of the global variables by memory area in a window
// that only shows them; an open one is brought to the front as it is.
QMdiSubWindow* OpenTotalSizes(const ReportHost& host, const TotalSizes& totals, uint64_t directLimit);

// The text window of a report frame (tests and the smoke look into it).
TextReportView* ReportViewOf(QMdiSubWindow* frame);

}  // namespace cinspect
