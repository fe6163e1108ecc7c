// The call-stack dialog lists the active calls from the innermost outward
// and makes a chosen one the current scope. Modeless: its view draws the
// list and hands scrolling and clicks to the model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/callstack/call_stack.h"
#include "common/ui/model/canvas.h"

// The engine's frame walk as the dialog uses it; tests put a walk of
// their own in its place.
class ScopeWalk {
 public:
  virtual ~ScopeWalk() = default;
  virtual int First(call_frame* out);
  // 0, 4 past the outermost frame, else an error.
  virtual int Next(const call_frame* frame, call_frame* out);
  virtual int Text(const call_frame* frame, char* buffer, int size, int with_arguments);
  virtual int Select(const call_frame* frame);
  // The current scope's code position and frame base; 0 when none is
  // selected.
  virtual int Current(deb_addr* code, deb_addr* base);
};
ScopeWalk& DebEngineScopeWalk();

class CFrameListBox {
 public:
  static constexpr int kControl = 3247;
  static constexpr int kItemHeight = 17;
  static constexpr unsigned kMaxDrawn = 255;  // entries from here on stay blank
  static constexpr int kTextLeft = 21, kTextTop = 2;

  explicit CFrameListBox(ScopeWalk& walk) : walk_(&walk) {}
  void set_walk(ScopeWalk& walk) { walk_ = &walk; }
  ScopeWalk& walk() const { return *walk_; }

  // Frees the frames and lists them again: at least twelve, more until
  // the current scope, never more than 255.
  void Fill(int show_arguments);
  // The list scrolled to its end or its selection moved to the last
  // entry: one more frame while there are more.
  void OnReachedEnd();
  // Formats every loaded frame again with the flag.
  void Reformat(int show_arguments);
  void Clear();

  int count() const { return static_cast<int>(frames_.size()); }
  const std::vector<std::string>& texts() const { return texts_; }
  const call_frame& frame(int index) const { return *frames_[static_cast<size_t>(index)]; }
  int current() const { return current_; }
  int more_frames() const { return more_; }
  int selection = -1;
  int show_arguments = 1;
  // The font's metrics, from the view.
  int char_width = 8, char_height = 16;
  int horizontal_extent() const { return longest_ * char_width; }

  // Drawing one entry: whether it is drawn, and the current frame's marker.
  static bool Draws(unsigned item) { return item < kMaxDrawn; }
  struct Marker {
    ui::Rect bounds;
    int points[3][2];  // a triangle pointing right
  };
  static Marker MarkerAt(const ui::Rect& item);

 private:
  // Formats and appends the frame; false (the messages shown) on failure.
  bool append(std::unique_ptr<call_frame> frame, int show);
  bool is_current(const call_frame& f, bool have_scope, const deb_addr& code, const deb_addr& base) const;

  ScopeWalk* walk_;
  std::vector<std::unique_ptr<call_frame>> frames_;
  std::vector<std::string> texts_;
  int current_ = -1;
  int more_ = 0;
  int longest_ = 0;
};

class CCallStackDlg {
 public:
  static constexpr char kName[] = "CCallStackDlg";
  static constexpr int kTemplate = 2220, kShowArguments = 3248, kJump = 3249;

  explicit CCallStackDlg(ScopeWalk& walk = DebEngineScopeWalk()) : list(walk) {}

  void OnInitDialog();
  void Refresh() { list.Fill(show_arguments); }
  void EnableControls(int flag) { controls_enabled = flag; }
  void OnShowArgumentsClicked(int checked);
  // The jump button or a double click on an entry.
  void OnJump();
  void OnCancel() { open = 0; }
  void OnDestroy() { list.Clear(); }

  CFrameListBox list;
  int show_arguments = 1;
  int open = 0;
  int controls_enabled = 1;
};

// The back-trace dialog: the trace frame the source display follows, as
// the trace window gives it, stepped by the back-trace commands through
// GetFrame and SetFrame.
class CBackTraceDlg {
 public:
  static constexpr char kName[] = "CBackTraceDlg";
  static constexpr int kTemplate = 2233, kFrameEdit = 3331, kPrevious = 3332, kNext = 3333;

  CBackTraceDlg();
  void OnInitDialog();
  // The trace window's current back-trace frame, or 0.
  void Refresh();
  // The frame number in the field, signed; 0 while closed or when the
  // field does not evaluate (its message shown, the focus kept there).
  int64_t GetFrame();
  void SetFrame(int64_t number);
  void CloseDialog();

  int open = 0;
  DebValue frame;
  DialogControls controls;
  int focus = 0;
};
