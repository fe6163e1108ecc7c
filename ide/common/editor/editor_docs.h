// The editor documents of the common module, in the order they were
// opened, with the one whose window is active. Opening makes a document's
// control (in the window the frames' layer gives, or without one), pushes
// the shared settings into it and loads the file; closing hands its
// bookmarks back to the store.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ide/common/editor/editor_doc.h"
#include "ide/common/editor/settings_push.h"
#include "ide/common/editor/tag_store.h"
#include "ide/common/shell/editor_documents.h"

class QWidget;

namespace cmn {

class CUxoEdDataBase;

// What the window layer does for a document: its frame (whose widget is
// the control's parent; null makes the control without a window), its
// activation and its going.
// Commands of the editor view the other modules send.
inline constexpr int kCmdReplace = 36128, kCmdJumpLine = 36147;

struct EditorFrames {
  // Makes the document's control in place of the registered one (a
  // host's own control); false with the reason.
  std::function<bool(CUxoEdDoc&, QWidget* parent, std::string& error)> make_control;
  std::function<QWidget*(CUxoEdDoc&)> make_frame;
  std::function<void(CUxoEdDoc&)> frame_ready;  // the control is in, the file loaded
  std::function<void(CUxoEdDoc&)> activate;
  std::function<void(CUxoEdDoc&)> drop_frame;
  std::function<void(CUxoEdDoc&, int)> command;  // to the document's view
};

class CEditorDocs : public EditorDocuments {
 public:
  CEditorDocs(CUxoEdDataBase& store, PushModes modes) : store_(store), modes_(modes) {}
  ~CEditorDocs() override;

  void set_frames(EditorFrames frames) { frames_ = std::move(frames); }
  const PushModes& modes() const { return modes_; }
  CUxoEdDataBase& store() { return store_; }
  void set_modes(const PushModes& modes) { modes_ = modes; }

  // A new untitled document ("Text1", "Text2", ...); null when its control
  // could not be made (the user was told).
  CUxoEdDoc* New();
  // The open document of the file, activated, or a new one; null when it
  // did not open.
  CUxoEdDoc* Open(const std::string& path);
  // Closes without a question; its bookmarks go back to the store.
  void Close(CUxoEdDoc* doc);
  // The save question of one document: false when cancelled or when a
  // wanted save failed.
  bool AskSave(CUxoEdDoc* doc);
  // Save (under its name; a new document asks for one) or Save As.
  bool Save(CUxoEdDoc* doc, bool ask_name);

  // An exact match of the canonical path first, else one without case
  // that is the same file or names none: a file that exists is its own,
  // whatever window holds a name differing in case.
  CUxoEdDoc* Find(const std::string& path) const;
  CUxoEdDoc* active() const { return active_; }
  void set_active(CUxoEdDoc* doc);
  const std::vector<std::unique_ptr<CUxoEdDoc>>& docs() const { return docs_; }
  bool owns(const void* doc) const;

  // The bookmarks the open documents hold, for the settings file.
  std::vector<TagEntry> OpenTags();
  void Command(CUxoEdDoc* doc, int id) {
    if (doc && frames_.command) frames_.command(*doc, id);
  }
  // The store's push into every open document.
  void ApplyToAll();

  // EditorDocuments
  int open_file_line(const std::string& path, int line) override;
  void close_all() override;
  void mark_error_active(int line) override;
  void mark_error_in(const std::string& path, int line) override;
  bool ask_save_all() override;
  bool find_in_files_running() const override;

 private:
  CUxoEdDoc* make();
  void hand_over_tags(CUxoEdDoc& doc);

  CUxoEdDataBase& store_;
  PushModes modes_;
  EditorFrames frames_;
  std::vector<std::unique_ptr<CUxoEdDoc>> docs_;
  CUxoEdDoc* active_ = nullptr;
  int untitled_ = 0;
};

}  // namespace cmn
