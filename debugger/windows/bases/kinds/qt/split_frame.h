// A frame of two panes at most, one above the other: a splitter whose
// second pane a window adds (command 35781 splits or joins) and takes away.
#pragma once

#include <QSplitter>
#include <functional>

inline constexpr int kCmdSplitRows = 35781;
inline constexpr int kSplitMinPane = 10;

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

 private:
  std::function<QWidget*()> make_pane_;
};
