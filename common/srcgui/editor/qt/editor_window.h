// The built-in editor's windows: each an MDI child holding the editor
// control over one document, and the template that opens them, finds an
// open one by its path, and pushes the display settings into all of them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/srcgui/editor/editor_document.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace srcgui::qt {

class InterimEditor;

class EditorWindow : public QWidget {
  Q_OBJECT
 public:
  EditorWindow(EditorViewHost host, QWidget* parent = nullptr);
  ~EditorWindow() override;

  CIntEditorDoc& doc() { return doc_; }
  CIntEditorView& view() { return *view_; }
  InterimEditor* control() const { return control_; }

  // The pop-up menu of the window (the program's menu 174).
  std::function<QMenu*(QWidget* parent)> make_menu;
  std::function<void()> on_closed;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  CIntEditorDoc doc_;
  InterimEditor* control_ = nullptr;
  std::unique_ptr<CIntEditorView> view_;
};

// What every editor window of a program gets.
struct EditorSetup {
  bool english = true;
  // The folder of a keyword kind's file (the user's copy or the shipped one).
  std::function<std::string(short kind)> keyword_folder;
  std::string help_file;
  EditorDisplaySettings* settings = nullptr;
  std::function<void()> open_settings;
  std::function<void()> find_in_files;
  std::function<void()> saved;
  std::function<QMenu*(QWidget* parent)> make_menu;
  // The control's child id (its object name is "c" and the id).
  int control_id = editor_ids::kControlId;
  bool tags_are_bookmarks = false;
  // Each new window once it is made (a program adds its view's commands).
  std::function<void(EditorWindow&)> made;
};

class EditorTemplate {
 public:
  EditorTemplate(QMdiArea* area, EditorSetup setup) : area_(area), setup_(std::move(setup)) {}

  // The open document whose path is this one (absolute, normalised,
  // compared exactly), or null.
  EditorWindow* find(const std::string& path) const;
  // Opens the file in a new window; null (the error shown) when it cannot
  // be read.
  EditorWindow* open(const std::string& path);
  EditorWindow* open_new();
  std::vector<EditorWindow*> windows() const;
  EditorWindow* active() const;
  void activate(EditorWindow* w);
  // Every view applies the program's display record again.
  void update_all_views();
  // Each modified document asks to be saved; false when one was cancelled.
  bool save_all_modified();
  // Each modified document that has a file is saved without a question
  // (a run about to read the files takes them as the windows show them);
  // false when a save failed (its error shown).
  bool save_modified_files();
  // Closes the window without asking, its edits dropped (the file was
  // changed by another program and the user takes that version).
  void discard(EditorWindow* w);

 private:
  EditorWindow* make();
  QMdiArea* area_;
  EditorSetup setup_;
  int untitled_ = 0;
};

// The absolute, lexically normalised form of a path ("a/../b" is "b").
std::string normal_path(const std::string& path);

}  // namespace srcgui::qt
