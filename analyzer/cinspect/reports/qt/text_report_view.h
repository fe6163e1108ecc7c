// The read-only text window of the analyser's reports: fixed-pitch text
// with bold blue headings, find forward and backward with or without case,
// the action of a double-clicked line, extra context-menu entries of the
// report (its section toggles) and printing. The report decides what the
// text holds and what a line opens; the window only shows and asks.
#pragma once

#include <QMenu>
#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "analyzer/cinspect/reports/report_text.h"
#include "common/ui/qt/printing.h"

namespace cinspect {

class TextReportView : public QPlainTextEdit {
  Q_OBJECT
 public:
  struct Hooks {
    // A double click on line `index` (0-based) of the text.
    std::function<void(size_t index)> doubleClicked;
    // Adds the report's own entries to the context menu.
    std::function<void(QMenu&)> contextMenu;
    // Printing starts and ends (the main frame's printing flag).
    std::function<void(bool printing)> printing;
  };
  explicit TextReportView(Hooks hooks, QWidget* parent = nullptr);

  // Replaces the text; the heading ranges are drawn bold and blue and the
  // caret goes to the start.
  void setReport(const ReportText& report);
  const std::string& reportText() const { return text_; }
  // Tab stops every `columns` characters of the report's face.
  void setTabColumns(int columns);
  // A window that only shows its text: keys, clicks and the context menu
  // go nowhere, so the text can be neither selected nor searched.
  void setInert();
  bool inert() const { return inert_; }

  // The find dialog, then a find in its direction; message 3007 for an
  // empty text.
  void FindDialog();
  // From one character after (before) the selection's start; a hit is
  // selected, else message 3087. False when nothing was found.
  bool FindNext();
  bool FindPrevious();
  void setSearch(const std::string& text, bool matchCase, bool down);
  const std::string& searchText() const { return search_; }

  // The print job of the text: pages of the printer's rows, margins of
  // 1000 twips left, top and right and 500 below.
  ui::qt::PrintJob PrintJob(const QString& title) const;
  // The context menu a right click shows (the caller owns it).
  QMenu* MakeMenu();
  void Print(const QString& title);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool find(bool down);

  Hooks hooks_;
  std::string text_;
  std::string search_;
  bool matchCase_ = false;
  bool down_ = true;
  bool inert_ = false;
};

}  // namespace cinspect
