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

// A modeless dialog of the set: its name, template and open word (1 from
// its set-up until it closes). A dialog whose model lives with the windows
// (the memory search, compare and edit dialogs) derives from it; the
// others are the word alone until their models come.
class ModelessDialog {
 public:
  ModelessDialog(const char* name, int template_id) : name(name), template_id(template_id) {}
  virtual ~ModelessDialog() = default;
  // The set-up of a new window of the dialog.
  virtual void OnInitDialog() { open = 1; }
  // The window goes (the session closes its windows).
  virtual void OnDestroy() {}
  // The windows were refreshed after a change of the target's state (or a
  // run started): true when the dialog's window is to show it again.
  virtual bool OnChange(uint32_t flags) { return (void)flags, false; }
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
  // A new window, the focus to the open one, the window gone (the session
  // closes its windows), its contents shown again (a stop moved them).
  enum class Showing { kCreate, kFocus, kDestroy, kRefresh };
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
  // Refreshes the call-stack dialog, and every open member that follows
  // the target, after a change of the target's state.
  void RefreshOnChange(uint32_t flags);
  // The members alone (a run's start tells them, not the call stack).
  void RefreshMembers(uint32_t flags);

  CLineAsmDlg* line_assemble() { return line_assemble_.get(); }
  CCallStackDlg* call_stack() { return call_stack_.get(); }
  FindState& find() { return find_; }
  // The view's hook: it makes, shows and focuses the named dialog's window.
  void set_host(ModelessHost host) { host_ = std::move(host); }
  // The model of a member that has one of its own (made by the maker its
  // library registered), else its plain record; null before CreateAll.
  ModelessDialog* member(Member m) const { return others_[m].get(); }
  template <class D>
  D* model(Member m) const {
    return dynamic_cast<D*>(others_[m].get());
  }
  using Maker = std::function<std::unique_ptr<ModelessDialog>()>;
  // Registered once by the library that has the member's model; the next
  // CreateAll makes it.
  static void RegisterMaker(Member m, Maker maker);
  static const char* NameOf(Member m);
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
