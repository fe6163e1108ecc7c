// The output window's view: a read-only text view fed by the model's line
// changes (appended and cut blocks, never the whole text again), the
// model's colours, selection and scrolling shown, and the user's double
// click, F1 and pop-up menu (4101) turned into model calls and commands.
// The caret and the scroll that follow a tool's output are taken once a
// turn of the event loop, for all the lines of the turn.
#pragma once

#include <QPlainTextEdit>

#include "ide/common/docking/output_window.h"

namespace cmn::qt {

class OutputView : public QPlainTextEdit, public OutputObserver {
  Q_OBJECT

 public:
  OutputView(COutputView& model, QWidget* parent);
  ~OutputView() override;

  // The model's byte offset as a position of the document, and back.
  int position_of(size_t offset) const;
  size_t offset_of(int position) const;
  // The pop-up menu as it would open (tests run its actions).
  QMenu* make_menu();

  void replaced(int first, int removed, int inserted) override;
  void selection_changed() override;
  void scrolled() override;
  void focus_wanted() override;
  void font_changed() override;
  void followed() override;
  // The caret and the scroll of the text appended this turn, taken now.
  void settle();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void insert_line(QTextCursor& cursor, int line);
  void take_selection();
  COutputView& model_;
  bool applying_ = false;
  bool follow_posted_ = false;
};

// The font of the model's face: "System", or a face the system lacks, is
// the system's fixed font.
QFont output_font(const OutputFont& font);

}  // namespace cmn::qt
