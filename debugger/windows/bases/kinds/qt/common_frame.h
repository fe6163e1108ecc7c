// The frame of a debug window in the host's work area: it keeps the place
// and show state of its kind while it lives, tells the lists when it
// becomes active, shows the kind's pop-up menu at the pointer (Shift+F10
// and the menu key at the client's top-left corner plus 5, 5), shows the
// document's value tips for 10 s and closes through the kind's holder.
#pragma once

#include <QMdiSubWindow>
#include <QPoint>
#include <functional>
#include <string>

class CCmnDoc;
class QMenu;

inline constexpr int kTipShowMs = 10000;
inline constexpr int kMenuKeyOffset = 5;

class CCmnFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  CCmnFrame(CCmnDoc& doc, QWidget* parent = nullptr);
  ~CCmnFrame() override;

  CCmnDoc* document() const { return doc_; }
  // The document's name: a source window's file, empty for the others.
  const std::string& name() const;
  // Inside its own close: the host need not close it again.
  bool closing() const { return closing_; }
  int32_t kind() const { return kind_; }
  // The document is going: nothing more is saved or asked of it.
  void Detach();
  // Called when the document goes, so the view lets go of it too.
  void set_on_detach(std::function<void()> f) { on_detach_ = std::move(f); }

  // Builds the kind's pop-up menu (null when the kind has none); the
  // caller owns it. Its actions run through the frame.
  QMenu* BuildContextMenu();
  void ShowContextMenu(const QPoint& global);
  // The point Shift+F10 opens the menu at, in screen coordinates.
  QPoint MenuKeyPoint() const;
  // 0: show the document's tip text as it is; 1: the text is a word,
  // shown with its value, and only when it has one.
  void set_tip_mode(int mode) { tip_mode_ = mode; }
  // The display changed: a frame now wholly out of its area's sight
  // comes back to the area's corner with its size kept.
  void OnDisplayChange();
  // The menu that showed last (the tests read where it opened).
  QMenu* last_menu() const { return last_menu_; }
  QPoint last_menu_point() const { return last_menu_point_; }
  // The tests answer the menu themselves instead of running it.
  static void set_menu_runner(std::function<void(QMenu&, const QPoint&)> run);

  void RunCommand(int id);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void save_rect();
  CCmnDoc* doc_;
  int32_t kind_;
  int tip_mode_ = 1;
  bool closing_ = false;
  std::function<void()> on_detach_;
  QMenu* last_menu_ = nullptr;
  QPoint last_menu_point_;
};
