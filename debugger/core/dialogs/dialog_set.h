// The dialogs that stay open beside the debug windows, kept in one set
// from session start to session end, with the find dialog's state. A
// dialog's model lives as long as the set; its window only while shown.
// The host's view of a modeless dialog is reached through one hook: it
// creates and shows the named dialog's window, or gives it the focus.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/line_assemble.h"

// A modeless dialog without a model of its own here (its contents come
// with the windows): only its open word.
struct ModelessDialog {
  const char* name;
  int template_id;
  int open = 0;
};

struct FindState {
  static constexpr char kName[] = "CFindReplaceDialog";
  bool dialog = false;  // the find dialog exists
  int mode = 0;         // the find-only switch it was made with
  std::string find_text, replace_text;
  int search_down = 1, match_case = 0;
  // What the dialog was made with: its first text and its flags.
  std::string initial_text;
  uint32_t flags = 0;
};

class CDebDialogSet {
 public:
  enum Member { kLineAssemble, kMemoryCompare, kMemorySearch, kMemoryEdit, kBackTrace, kTraceSearch, kEventHit,
                kCallStack, kTimeMeasurement, kMemberCount };
  enum class Showing { kCreate, kFocus };
  using ModelessHost = std::function<void(const char* name, Showing how, bool centred)>;

  void CreateAll();
  void HideAll();
  void DeleteAll();
  bool created() const { return line_assemble_ != nullptr; }
  // The open word of a member.
  int& open_word(Member m);
  // Shows a member: the focus when it is open, else a new window (centred
  // on the main window when asked).
  void Show(Member m, bool centred);
  // Refreshes the call-stack dialog after a change of the target's state.
  void RefreshOnChange(uint32_t flags);

  CLineAsmDlg* line_assemble() { return line_assemble_.get(); }
  CCallStackDlg* call_stack() { return call_stack_.get(); }
  FindState& find() { return find_; }
  void set_host(ModelessHost host) { host_ = std::move(host); }
  // Whether a host shows the dialogs' windows at all.
  bool has_host() const { return static_cast<bool>(host_); }
  // Shows a dialog by name through the host's hook.
  void ShowNamed(const char* name, Showing how, bool centred) {
    if (host_) host_(name, how, centred);
  }

 private:
  std::unique_ptr<CLineAsmDlg> line_assemble_;
  std::unique_ptr<CCallStackDlg> call_stack_;
  std::unique_ptr<ModelessDialog> others_[kMemberCount];
  FindState find_;
  ModelessHost host_;
};

// The session's set.
CDebDialogSet& DebDialogSet();
