// The real-time kernel's service calls: the arguments into A, the INTP of
// the service, and the values the services return through a pointer.
#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgop.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_cgutil.h"
#include "toolchain/cc/co/driver/service_calls.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace cg;

namespace {

constexpr int kServiceCount = static_cast<int>(sizeof kServiceCalls / sizeof kServiceCalls[0]);
constexpr int kExtTsk = 11, kRetInt = 27, kRetTmr = 28, kRetWup = 29, kWupTsk = 45, kPolFlg = 22, kWaiFlg = 42;

// How each service takes its arguments and gives its value.
enum class Form : uint8_t { kPlain, kValueThroughPointer, kLongThroughPointer, kFlagWait, kExit, kReturn, kReturnWakeUp, kPointer };

constexpr Form form_of(int s) {
  switch (s) {
    case 0: case 3: case 4: case 5: case 6: case 7: case 13: case 24: case 30: case 31: case 33: case 35: case 36:
    case 38: case 39: case 40: case 43: case 44: case 45: case 56:
      return Form::kPlain;
    case 2: case 15: case 18: return Form::kValueThroughPointer;
    case 14: case 21: case 23: case 25: case 46: case 47: return Form::kLongThroughPointer;
    case kPolFlg: case kWaiFlg: return Form::kFlagWait;
    case kExtTsk: return Form::kExit;
    case kRetInt: case kRetTmr: return Form::kReturn;
    case kRetWup: return Form::kReturnWakeUp;
    default: return Form::kPointer;
  }
}

void intp(CcRun& run, int service) { emit(run, Insn::kIntp, name(run, kServiceCalls[service].name)); }

Mdt* bank(CcRun& run, int32_t r) { return reg(run, r, kDkU1); }

// The pointer's bank into ADB: its high word, or DTB.
void pointer_bank(CcRun& run, const Mdt* pointer) {
  if (wide(pointer->type)) emit(run, Insn::kMovw, a(run, kDkU2), operand(run, pointer, 2));
  else emit(run, Insn::kMov, a(run, kDkU2), bank(run, kRegDTB));
  emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
}

// A (a word, or 32 bits) stored where the pointer points.
void store_through(CcRun& run, const Mdt* pointer, bool long_value) {
  if (!pointer) return;
  const int code = long_value ? Insn::kMovl : Insn::kMovw;
  const int t = long_value ? kDkU4 : kDkU2;
  if (!wide(pointer->type)) {
    emit(run, code, indirect(run, operand(run, pointer)), a(run, t));
    return;
  }
  // The bank goes through A: the value waits in RL2 (RW4 for a word).
  Mdt* keep = long_value ? reg(run, kRL2, kDkU4) : reg(run, kRW4, kDkU2);
  emit(run, code, md_copy_tree(run, keep), a(run, t));
  pointer_bank(run, pointer);
  emit(run, code, a(run, t), keep);
  emit(run, code, qualified(run, bank(run, kRegADB), indirect(run, operand(run, pointer, 1))), a(run, t));
}

// The frame goes, then the return from the interrupt.
void interrupt_return(CcRun& run) {
  const PudRec* p = run.co.proc;
  if (!(p && s_frame_omitted(run, p))) emit(run, Insn::kUnlink);
  emit(run, run.be.chip_series == 0 ? Insn::kRetiq : Insn::kReti);
}

// A value given back through the pointer: the branch over the store when
// the service reports an error, and 0 (success) as the call's value.
void value_through_pointer(CcRun& run, const Mdt* pointer, bool long_value, bool used) {
  const long l = s_new_label(run);
  emit(run, Insn::kBne, local_label(run, l));
  if (long_value) {
    emit(run, Insn::kMov, a(run, kDkU2), bank(run, kRegADB));
    emit(run, Insn::kSwapw);
  }
  store_through(run, pointer, long_value);
  if (used) emit(run, Insn::kMovn, a(run, kDkU2), imm(run, 0));
  label(run, l);
}

}  // namespace

void s_rsc_call_code(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  const Mdt* n = m.op;
  if (!n || n->op != kMdRsc || n->value < 0 || n->value >= kServiceCount) return;
  const int s = n->value;
  const Mdt* first = n->left;
  const Mdt* second = n->right;
  const bool used = m.dest != nullptr;
  Form form = form_of(s);
  if (form == Form::kFlagWait && !(first && second)) form = Form::kPlain;
  switch (form) {
    case Form::kPlain:
      if (second) load(run, second, false);
      if (first) load(run, first, false);
      intp(run, s);
      break;
    case Form::kValueThroughPointer:
    case Form::kLongThroughPointer:
      if (second) load(run, second, false);
      intp(run, s);
      value_through_pointer(run, first, form == Form::kLongThroughPointer, used);
      break;
    case Form::kFlagWait:
      // The third and fourth arguments were pushed: their address is SP
      // in the stack's bank.
      s_stack_bank(run, true);
      emit(run, Insn::kMov, bank(run, kRegADB), a(run, kDkU2));
      emit(run, Insn::kMovw, a(run, kDkU2), reg(run, kRegSP, kDkU2));
      load(run, second, false);
      intp(run, s);
      emit(run, Insn::kAddsp, imm(run, 4));
      value_through_pointer(run, first, false, used);
      break;
    case Form::kExit:
      intp(run, s);
      emit(run, Insn::kBra, name(run, "$"));
      break;
    case Form::kReturn:
      interrupt_return(run);
      break;
    case Form::kReturnWakeUp:
      if (first) load(run, first, false);
      intp(run, kWupTsk);
      interrupt_return(run);
      break;
    case Form::kPointer: {
      const bool pointer_second = s == 9 || s == 10 || s == 26 || s == 37;
      const Mdt* pointer = pointer_second ? second : first;
      const Mdt* other = pointer_second ? first : second;
      if (pointer) {
        pointer_bank(run, pointer);
        emit(run, Insn::kMovw, a(run, kDkU2), low_word(run, pointer));
      }
      if (other) load(run, other, false);
      intp(run, s);
      break;
    }
  }
  if (used) store(run, m.dest, wide(m.dest->type));
}

}  // namespace cc
