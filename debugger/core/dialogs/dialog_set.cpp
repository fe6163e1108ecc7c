/*
 * Owns the models of the modeless dialogs for a session and tells the host when to create, focus,
 * refresh or destroy their windows. The member number indexes the name table, the makers and the
 * model slots alike. The line assembler and the call stack have typed models that take precedence
 * over their plain slots. Models must be created before a member is shown, and each model's open
 * word decides between a new window and the focus. A change of the target's state updates the open
 * models first and then asks the host to redraw them.
 */
#include "debugger/core/dialogs/dialog_set.h"

#include "debugger/core/windows/window_list.h"

namespace {

struct MemberRow {
  const char* name;
  int template_id;
};
// In the set's order; the line assembler and the call stack have models.
inline constexpr MemberRow kMembers[] = {
    {CLineAsmDlg::kName, CLineAsmDlg::kTemplate},
    {"CViewMemCompareDlg", 2141},
    {"CViewMemSearchDlg", 2140},
    {"CViewMemEditDlg", 2143},
    {"CBackTraceDlg", 2233},
    {"CAnlTrcSchSheet", 0},
    {"CEvtHitInfoDlg", 2325},
    {CCallStackDlg::kName, CCallStackDlg::kTemplate},
    {"CTimeMeasureDlg", 2221},
};
// This checks the number of rows only; their order must be kept in step with the enumeration by
// hand.
static_assert(std::size(kMembers) == CDebDialogSet::kMemberCount);

CDebDialogSet::Maker& maker_of(CDebDialogSet::Member m) {
  // A function-local array is built on first use, so makers can be registered from other files'
  // static initialisers whatever order those run in.
  static CDebDialogSet::Maker makers[CDebDialogSet::kMemberCount];
  return makers[m];
}

}  // namespace

void CDebDialogSet::RegisterMaker(Member m, Maker maker) { maker_of(m) = std::move(maker); }

const char* CDebDialogSet::NameOf(Member m) { return kMembers[m].name; }

CDebDialogSet& DebDialogSet() {
  static CDebDialogSet set;
  return set;
}

void CDebDialogSet::CreateAll() {
  if (!line_assemble_) line_assemble_ = std::make_unique<CLineAsmDlg>();
  if (!call_stack_) call_stack_ = std::make_unique<CCallStackDlg>();
  for (int m = 0; m < kMemberCount; ++m) {
    // Existing models are kept, so calling this again fills only the gaps and does not lose a
    // dialog's state.
    if (others_[m]) continue;
    if (const Maker& make = maker_of(static_cast<Member>(m))) others_[m] = make();
    // Covers both a member without a maker and a maker that returned null, so every slot is filled
    // afterwards.
    if (!others_[m]) others_[m] = std::make_unique<ModelessDialog>(kMembers[m].name, kMembers[m].template_id);
  }
}

void CDebDialogSet::HideAll() {
  // The host is told while the models still exist, and for every name, whether or not its window
  // is open.
  if (host_) {
    for (const MemberRow& m : kMembers) host_(m.name, Showing::kDestroy, false);
    host_(FindState::kName, Showing::kDestroy, false);
  }
  if (line_assemble_) line_assemble_->open = 0;
  if (call_stack_) {
    call_stack_->open = 0;
    call_stack_->OnDestroy();
  }
  for (auto& d : others_)
    if (d) {
      d->open = 0;
      d->OnDestroy();
    }
  find_.dialog = false;
}

void CDebDialogSet::DeleteAll() {
  HideAll();
  line_assemble_.reset();
  call_stack_.reset();
  for (auto& d : others_) d.reset();
}

// The plain slots of the line assembler and the call stack are used only while their typed models
// are missing. The slot must be filled by then, as it is dereferenced without a test.
int& CDebDialogSet::open_word(Member m) {
  if (m == kLineAssemble && line_assemble_) return line_assemble_->open;
  if (m == kCallStack && call_stack_) return call_stack_->open;
  return others_[m]->open;
}

void CDebDialogSet::Show(Member m, bool centred) {
  int& open = open_word(m);
  if (open) {
    if (host_) host_(kMembers[m].name, Showing::kFocus, false);
    return;
  }
  // The model is set up before the host creates the window, so the view has its contents to draw
  // from the start.
  if (m == kLineAssemble) line_assemble_->OnInitDialog();
  else if (m == kCallStack) call_stack_->OnInitDialog();
  else others_[m]->OnInitDialog();
  if (host_) host_(kMembers[m].name, Showing::kCreate, centred);
}

void CDebDialogSet::RefreshMembers(uint32_t flags) {
  for (int m = 0; m < kMemberCount; ++m) {
    ModelessDialog* member = others_[m].get();
    // The model is told of the change even without a host; the host is asked to redraw only if the
    // model answers true.
    if (member && member->open && member->OnChange(flags) && host_) host_(member->name, Showing::kRefresh, false);
  }
}

void CDebDialogSet::RefreshOnChange(uint32_t flags) {
  RefreshMembers(flags);
  CCallStackDlg* d = call_stack_.get();
  if (!d || !d->open) return;
  // The first matching flag decides. A program-counter change together with a time change refills
  // the list and enables the controls, while a time change alone disables them and leaves the list
  // as it was.
  if (flags & kChangePc) {
    d->Refresh();
    d->EnableControls(1);
  } else if (flags & kChangeFrame) {
    d->Refresh();
  } else if (flags & kChangeMemory) {
    // Only the arguments read memory.
    if (!d->show_arguments) return;
    d->Refresh();
  } else if (flags & kChangeTime) {
    d->EnableControls(0);
  } else {
    return;
  }
  if (host_) host_(CCallStackDlg::kName, Showing::kRefresh, false);
}
