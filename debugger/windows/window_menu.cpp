/*
 * Pairs each menu command with the window kind it opens in one fixed table, and works out whether
 * an entry can run now. The state check asks the command availability rule first, then looks for a
 * holder with a template or, for the call stack, a dialog host. The program counter is read only
 * under an open session, either to have the window list show its source or to hand back the bare
 * address.
 */
#include "debugger/windows/window_menu.h"

#include <iterator>

#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/kinds/holder.h"

namespace {

inline constexpr uint32_t kRegisterPc = 0x4006;
inline constexpr int32_t kRequestShowAddress = 3;
inline constexpr int kCmdCallStack = 35610;

// The code windows first, the data windows next, then the command
// window, the symbols and the analysis windows.
constexpr WindowMenuItem kItems[] = {
    {kCmdShowSource, kKindSource},     {35401, kKindAssembly},      {35410, kKindRegister},
    {35421, kKindMemory},              {35435, kKindLocal},         {35436, kKindWatch1},
    {35506, kKindWatch2},              {35507, kKindWatch3},        {35508, kKindWatch4},
    {kCmdCallStack, 0},                {35476, kKindCommand},       {35400, kKindSymbol},
    {35440, kKindTrace},               {35466, kKindCoverage},      {35472, kKindPerformance},
    {35490, kKindObject},              {35492, kKindRealtimeMemory}, {35516, kKindRamCheck},
    {35546, kKindSequenceGraph},
};
static_assert(std::size(kItems) == 19);

// Whether this program can show a window of the kind (or the dialog).
bool in_program(const WindowMenuItem& item) {
  // Kind 0 stands for the call-stack dialog, which has no holder to ask; it depends on the dialog
  // set's host instead.
  if (item.kind == 0) return DebDialogSet().has_host();
  CDebKindHolder* holder = DebKindHolder(item.kind);
  return holder && holder->HasTemplate();
}

}  // namespace

std::span<const WindowMenuItem> DebWindowMenuItems() { return kItems; }

WindowMenuState DebWindowMenuState(const WindowMenuItem& item) {
  WindowMenuState s;
  if (item.command == kCmdShowSource) {
    // The program counter's source needs a session that is stopped.
    s.rule = DebCommandAvailability(35403);
  } else {
    s.rule = DebCommandAvailability(item.command);
  }
  // The rule's refusal goes first: an entry that is both ruled out and without a window reports
  // kRule, and s.rule tells why.
  if (s.rule.refusal != CommandRefusal::kNone) s.refusal = WindowRefusal::kRule;
  else if (!in_program(item)) s.refusal = WindowRefusal::kNotInProgram;
  return s;
}

bool DebWindowMenuDialogOpen(int command) {
  const CCallStackDlg* d = DebDialogSet().call_stack();
  return command == kCmdCallStack && d && d->open;
}

int DebShowSourceAtPc() {
  CDebCore* core = DebGetCore();
  if (!core || !core->IsSessionOpen()) return 0;
  deb_addr pc{};
  if (reg_get_addr(kRegisterPc, &pc) != 0) {
    core->messages().Output();
    return 0;
  }
  DebWindowRequest show;
  show.kind = kRequestShowAddress;
  show.value = static_cast<int32_t>(pc.address);
  return core->window_list().RequestKind(kKindSource, show);
}

bool DebContextAddress(uint32_t& address) {
  CDebCore* core = DebGetCore();
  if (!core || !core->IsSessionOpen()) return false;
  deb_addr pc{};
  if (reg_get_addr(kRegisterPc, &pc) != 0) {
    // The caller only wants a default address, so the error of a failed read is dropped here,
    // where DebShowSourceAtPc sends it to the message output.
    err_clear();
    return false;
  }
  address = pc.address;
  return true;
}
