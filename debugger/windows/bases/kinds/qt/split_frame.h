// A frame of two panes at most, one above the other: a splitter whose
// second pane a window adds (command 35781 splits or joins) and takes away.
#pragma once

#include <QSplitter>
#include <functional>

class GridWidget;
class QAbstractScrollArea;

inline constexpr int kCmdSplitRows = 35781;
inline constexpr int kSplitMinPane = 10;
// A drag of the split box shorter than this is a click: no split.
inline constexpr int kSplitDragMin = 4;

class CSplitFrame : public QSplitter {
  Q_OBJECT
 public:
  // The maker of a pane (the window's view class).
  explicit CSplitFrame(std::function<QWidget*()> make_pane, QWidget* parent = nullptr);
  int rows() const { return count(); }
  // Splits at a height from the top (the first pane keeps it); nothing
  // when already split or the maker fails.
  void SplitRow(int height);
  // Removes pane 0 or 1; the last pane stays.
  void DeleteRow(int row);
  // Command 35781: split in the middle, or join.
  void ToggleSplit();

  // Lets a grid pane ask for the split (command 35781 and its update) and
  // gives it the split box above its vertical scroll bar: dragging the box
  // down makes the second pane where it is let go.
  void AttachGrid(GridWidget& pane);
  // The split box alone, for a pane that is a scroll area of its own
  // (it splits through ToggleSplit rather than a grid's command).
  void AttachPane(QAbstractScrollArea& pane);
  // A drag of the split box is under way.
  bool tracking() const { return tracking_; }
  void set_tracking(bool on) { tracking_ = on; }

 private:
  // The boxes go once the frame holds both its panes.
  void show_split_boxes();
  std::function<QWidget*()> make_pane_;
  bool tracking_ = false;
};
