// An editor document (CUxoEdDoc): a source file whose text lives in its
// editor control. The document loads and saves through the control in
// the store's character code, keeps the file's status as last seen for
// the reload check, the read-only and insert states, and marks unsaved
// changes with " *" at the end of its title.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/ui/model/document.h"
#include "ide/common/editor/uxoed.h"
#include "ide/editor/control/member_interface.h"

namespace cmn {

class CUxoEdDataBase;

struct FileStatus {
  int64_t mtime_ns = 0;  // full precision: two writes within a second differ
  int64_t size = 0;
  bool read_only = false;  // the user may not write it
};
std::optional<FileStatus> file_status(const std::string& path);

// What UviCmnGetUxoEdInfo hands out.
struct EditorInfo {
  const char* path = nullptr;
  int32_t line = 0;
  int32_t column = 0;
  int32_t read_only = 0;
  int32_t file_type = 0;
};

// The leading decimal digits of a text (0 when none) and, after blanks,
// the next run of them.
int32_t leading_number(const std::string& text, size_t* end = nullptr);

class CUxoEdDoc : public ui::Document, private uxo::DUxoEd2Events {
 public:
  explicit CUxoEdDoc(CUxoEdDataBase& store) : store_(store) {}
  ~CUxoEdDoc() override;

  CUxoEd& ctrl() { return ctrl_; }
  uxo::DUxoEd2Events* sink() { return this; }

  const std::string& title() const { return title_; }
  void set_title(std::string title);
  // The path and the title from its name; " *" again while modified.
  void SetPathName(const std::string& path);

  bool on_new_document() override;
  bool on_open_document(const std::string& path) override;
  // False when nothing was written (refused, or the control's write
  // failed); the document stays modified then.
  bool OnSaveDocument(const std::string& path);
  // The reload check: a file changed on disk is offered for reload.
  void UpdateFile(const std::string& path);
  bool GetInfo(EditorInfo& info);
  // The bookmarked lines the control holds, ascending.
  std::vector<uint32_t> Tags();

  bool read_only() const { return read_only_; }
  void set_read_only(bool on) { read_only_ = on; }
  int insert_mode() const { return insert_mode_; }
  void set_insert_mode(int mode) { insert_mode_ = mode; }
  const FileStatus& status() const { return status_; }

  // The window layer's view of the document (opaque to the other
  // modules); null for a document without a window.
  void* view_handle = nullptr;
  // Activates its frame and gives the view the focus.
  std::function<void()> focus_view;

  // The view's hooks on the control's events.
  std::function<void()> on_change;
  std::function<void(int)> on_insert_change;
  std::function<void(int16_t button)> on_mouse_up;
  // Tells the frame its title changed.
  std::function<void()> on_title;

 private:
  void Change() override;
  void InsChange(int mode) override;
  void MouseUp(int16_t button, int16_t, int32_t, int32_t) override;
  bool load(const std::string& path);
  void drop_mark();

  CUxoEdDataBase& store_;
  CUxoEd ctrl_;
  FileStatus status_;
  bool checking_ = false;
  bool read_only_ = false;
  int insert_mode_ = 1;
  std::string title_;
};

}  // namespace cmn
