// An editor window: the sub-window of the IDE's work area that holds an
// editor document's control, with the frame's own status bar of five
// panes, the editor's context menu, the deferred reload trigger and the
// jump dialog.
#pragma once

#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "ide/common/editor/editor_view.h"

class QLabel;
class QMenu;
class QStatusBar;

namespace cmn::qt {

class EditorWindow : public QWidget, public ViewHost {
  Q_OBJECT
 public:
  EditorWindow(CUxoEdDoc& doc, CEditorDocs& docs, QWidget* parent);
  ~EditorWindow() override;

  // The control's parent.
  QWidget* client() const { return client_; }
  // The control is in and the file loaded: the view set up.
  void ready();
  // The document goes: nothing of the window touches it any more.
  void detach();
  CUxoEdView* view() const { return view_.get(); }
  CUxoEdDoc& doc() const { return doc_; }
  QStatusBar* status_bar() const { return status_; }
  QLabel* pane(int index) const { return panes_[static_cast<size_t>(index)]; }
  void refresh_panes();
  // The last context menu shown (tests look at its items).
  QMenu* last_menu() const { return menu_; }

  // ViewHost
  bool clipboard_has_text() const override;
  bool mouse_button_down() const override;
  void start_timer() override { timer_.start(); }
  void stop_timer() override { timer_.stop(); }
  void show_menu(int x, int y) override;
  void run_jump_dialog(const std::function<bool(const std::string&)>& accept) override;
  void toggle_status_bar() override;
  bool status_bar_visible() const override;
  void help(const std::string& keyword) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CUxoEdDoc& doc_;
  CEditorDocs& docs_;
  QWidget* client_ = nullptr;
  QStatusBar* status_ = nullptr;
  std::array<QLabel*, 5> panes_{};
  std::unique_ptr<CUxoEdView> view_;
  QTimer timer_;
  QTimer panes_timer_;
  QPointer<QMenu> menu_;
  bool detached_ = false;
};

// The sub-window: its close asks the document's save question first.
class EditorSubWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  EditorSubWindow(CUxoEdDoc& doc, CEditorDocs& docs);
  ~EditorSubWindow() override;
  EditorWindow* editor() const { return editor_; }
  // The document went first: nothing here may touch it.
  void orphan() { orphan_ = true; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CUxoEdDoc& doc_;
  CEditorDocs& docs_;
  EditorWindow* editor_ = nullptr;
  bool orphan_ = false;
};

// Where the frames read the Caps Lock state (the keyboard LEDs' folder;
// empty: the system's).
void set_lock_leds_dir(std::string dir);

// The editor documents' window layer on the IDE's work area.
void register_editor_frames();
void attach_editor_frames(CEditorDocs& docs);
// The work area no longer reports to the documents (they go).
void detach_editor_frames();
// The sub-window of a document (null for one without a window).
EditorSubWindow* editor_sub_window(CUxoEdDoc& doc);

}  // namespace cmn::qt
