/*
 * Turns a call text such as "f(1, 2)" into a prepared call of a target function and keeps what the
 * call left behind. call_func_run resolves the name, describes the function from its symbol and
 * fits the arguments to its parameters; start then has the frame layer build the frame and sets
 * the program counter, and resuming the target is left to the caller. When the call returns, the
 * frame layer hands over the result through call_command_take_result, restores the registers and
 * reports to call_command_ended. One static record carries name, result and callback across these
 * moments, and system calls share it.
 */
#include "debugger/engine/call/call_command.h"

#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/rtos/syscall_issue.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/tokens/tokens.h"
#include "debugger/engine/values/typed_values.h"

namespace {

inline constexpr uint32_t kErrSyntax = 3, kErrNoSymbol = 17, kErrNoFit = 28, kErrNoMemory = 264;
inline constexpr uint32_t kRegProgramCounter = 0x4006;
inline constexpr uint32_t kFloat = 11, kDouble = 12, kLongDouble = 13;
inline constexpr uint8_t kEnumerationType = 3;

// Signedness by basic-type code: 0 signed, 1 unsigned, 2 neither.
inline constexpr uint8_t kBasicClass[] = {2, 0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 0, 0, 0, 2, 2, 0, 1};
// The table is indexed by the basic code, so a code added without its class entry stops the build
// here.
static_assert(std::size(kBasicClass) == kBasicCodeCount);

// result_available guards the text, value and name: their getters give null or -1 until a result
// has been taken, so leftovers of an earlier call are not shown.
struct CallCommandState {
  std::string name;
  bool result_available = false;
  std::string result_text;
  typed_value result{};
  // True once start has prepared a call, false for system and kernel calls; it selects how
  // call_command_take_result builds the result.
  bool by_command = false;
  int mode = 1;
  CallEndCallback callback = nullptr;
  i64_value syscall_result{};
  int16_t syscall_code = 0;  // of the system call under way
};
CallCommandState& state() {
  static CallCommandState s;
  return s;
}

bool is_float_code(uint32_t code) { return code == kFloat || code == kDouble || code == kLongDouble; }

// The first derivation step after the function's own.
const dbg_deriv_step* result_step(const dbg_symbol* f) {
  const dbg_deriv_step* s = f->derivation ? f->derivation->steps : nullptr;
  // With the steps function, pointer the pointer step is returned; with the function step alone
  // the answer is null and the result is of the plain type.
  if (s && (s->bits & kStepKindMask) == kStepFunction) s = s->next;
  return s;
}

call_desc describe(const dbg_symbol* f) {
  call_desc d{};
  const dbg_deriv_step* step = result_step(f);
  d.returns_pointer = step && (step->bits & kStepKindMask) == kStepPointer;
  // An interrupt function is entered through the register frame that call_func_prepare builds on
  // the system stack, not through a pushed return address.
  d.system_stack = (f->qualifiers & kQualInterrupt) != 0;
  const bool basic = is_basic_type(f->type);
  // A type that is not basic counts as a struct unless its record says enumeration; without a type
  // record it is taken as a struct too.
  d.returns_struct = !d.returns_pointer && !basic && (!f->type_record || f->type_record->type_kind != kEnumerationType);
  d.result_size = f->width;
  d.result_signed = (basic_type_class(uint32_t(f->type)) & 0xFFFF) == 0;
  // An explicit near or far qualifier wins over the memory model. An unqualified function is near
  // only when dbg_far_model() is 0, and then gets a 2-byte return address instead of 4.
  const bool near = (f->qualifiers & kQualNear) || (!(f->qualifiers & kQualFar) && dbg_far_model() == 0);
  d.return_address_size = near ? 2 : 4;
  d.returns_float = !d.returns_pointer && basic && is_float_code(basic_code(f->type));
  d.param_form = f->param_byte == 1;
  return d;
}

// The symbols that follow a function are its parameters as long as they lie outside the body at
// depth 1; the first one that fails this test ends the list.
bool is_parameter(const dbg_symbol* s) {
  return s && !(s->flags & kFlagInBody) && ((s->flags & kFlagParamDepth) >> 1) == 1;
}

// Fits the argument to the parameter; false when it cannot take it.
bool fit(const dbg_symbol* p, typed_value& a, int* failure) {
  const bool pointer = p->derivation && p->derivation->steps;
  if (!pointer && !is_basic_type(p->type)) return false;
  const uint32_t code = basic_code(p->type);
  // The pointer test comes first, so a pointer to float is handled as an integer argument.
  if (pointer || !is_float_code(code)) {
    if (a.kind != kValueInteger) return false;
    // The argument takes the parameter's width, because the frame layer pushes by this size: a 5
    // for a 1-byte parameter becomes a value of size 1.
    a.size = uint32_t(p->width);
    if (!pointer && (basic_type_class(uint32_t(p->type)) & 0xFFFF) != 0) a.is_signed = 0;
    return true;
  }
  if (a.kind != kValueFloat) return false;
  const uint32_t size = code == kFloat ? 4 : 8;
  // A failed conversion still returns true and is reported through failure, so the caller answers
  // -1 and does not add the misfit error.
  if (a.size != size && value_set_size(&a, int(size)) != 0) *failure = -1;
  return true;
}

// The arguments of "name(a, b, ...)" after the "(": each evaluated in the
// current radix. 0 or the failure.
int read_arguments(const char* p, std::vector<typed_value>& out) {
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    const char* end = tok_skip_expression(p, ",");
    std::string expr(p, size_t(end - p));
    // Without a comma ahead the piece runs to the end of the text and still holds the closing
    // parenthesis: "1, 2)" is read as "1" and then "2)".
    const bool last = !*end;
    while (!expr.empty() && (expr.back() == ' ' || expr.back() == '\t')) expr.pop_back();
    if (last) {
      if (expr.empty() || expr.back() != ')') return err_push(kErrSyntax);
      expr.pop_back();
      while (!expr.empty() && (expr.back() == ' ' || expr.back() == '\t')) expr.pop_back();
      // "f()" ends here as a call without arguments. "f(1,)" also has an empty last piece, but one
      // argument is already collected, so it falls to the syntax error below.
      if (expr.empty() && out.empty()) return 0;
    }
    if (expr.empty()) return err_push(kErrSyntax);
    typed_value v{};
    if (expr_to_int(expr.c_str(), &v, 0) != 0) return -1;
    try {
      out.push_back(v);
    } catch (const std::bad_alloc&) {
      return err_push(kErrNoMemory);
    }
    if (last) return 0;
    p = end + 1;
  }
}

// Step 5 of a call: the frame begun and prepared, the program counter set.
int start(const deb_addr& function, const call_desc& desc, int32_t count, const typed_value* args) {
  if (int r = call_func_begin(); r != 0) return r;
  int r = call_func_prepare(count, args, &desc);
  if (r == 0) {
    state().by_command = true;
    // This must follow call_func_prepare, which pushes the current PC and PCB into an interrupt
    // frame as the return address; the stop position has to be in the registers until then.
    r = reg_write_code(kRegProgramCounter, function.address);
  }
  if (r != 0) {
    // Ending the call puts the saved registers back and cancels the return break; bytes already
    // written to the stack stay there.
    call_func_end();
    // A positive code that came without an error on the list is pushed here, so that the failure
    // has an entry to show.
    return r > 0 && err_count() == 0 ? err_push(uint32_t(r)) : r;
  }
  return 0;
}

// Form 1 is an address and is shown in hexadecimal; a float is shown in radix 10.
std::string result_text(int32_t form, const typed_value& v) {
  if (form < 0) return "<void>";
  char b[512];
  const int radix = form == 1 ? 16 : v.kind == kValueFloat ? 10 : 0;
  return val_to_text(b, &v, radix, 1) ? std::string(b) : std::string();
}

}  // namespace

// The class replaces the low 16 bits. A type without the basic bit, or with a code past the table,
// keeps class 2; basic code 3 gives 0, signed.
uint32_t basic_type_class(uint32_t type) {
  uint32_t cls = 2;
  if (type & kBasicTypeBit) {
    const uint32_t code = type & 0xFFFF;
    if (code < kBasicCodeCount) cls = kBasicClass[code];
  }
  return (type & 0x7FFF0000u) | cls;
}

int call_func_run(const char* text, int system_stack) {
  CallCommandState& s = state();
  // Cleared before the first check, so a refused call text hides the previous result as well.
  s.result_available = false;
  const char* open = text ? std::strchr(text, '(') : nullptr;
  if (!open) return err_push(kErrSyntax);
  std::string name(text, size_t(open - text));
  deb_addr at{};
  if (expr_to_addr(name.c_str(), &at) != 0) return -1;
  const dbg_scope* scope = func_of_addr(at.address);
  if (!scope || !scope->function) return err_push(kErrNoSymbol);
  const dbg_symbol* f = scope->function;
  call_desc desc = describe(f);
  std::vector<typed_value> args;
  if (int r = read_arguments(open + 1, args); r != 0) return r;
  const dbg_symbol* p = f->next;
  int failure = 0;
  // Arguments and parameters advance together. Only parameter symbols of kind kSymAlias take an
  // argument; the others are stepped over.
  for (typed_value& a : args) {
    while (is_parameter(p) && sym_kind(p) != kSymAlias) p = p->next;
    if (!is_parameter(p) || !fit(p, a, &failure)) return err_push(kErrNoFit);
    if (failure) return -1;
    p = p->next;
  }
  while (is_parameter(p) && sym_kind(p) != kSymAlias) p = p->next;
  // A parameter left over means too few arguments, which is refused with the same error as too
  // many.
  if (is_parameter(p)) return err_push(kErrNoFit);
  // The caller can force the system stack but cannot turn it off for an interrupt function.
  if (system_stack) desc.system_stack = 1;
  s.name = f->name ? f->name : "";
  return start(at, desc, int32_t(args.size()), args.data());
}

// Nothing is fitted to parameters here, so the kinds and sizes of the arguments must already suit
// the function.
int call_func_run_desc(const deb_addr* function, const call_desc* desc, int32_t count, const typed_value* args) {
  state().result_available = false;
  state().name.clear();
  return start(*function, *desc, count, args);
}

// Runs before the registers are restored, because the system and client branches still read their
// result from them. If nothing was taken, result_available stays false and call_command_ended
// tells the client.
void call_command_take_result(int32_t form, const typed_value& value, bool taken) {
  CallCommandState& s = state();
  if (!taken) return;
  if (s.by_command) {
    s.result_text = result_text(form, value);
    s.result = value;
  } else {
    s.result = typed_value{kValueInteger, 4, 0, {}};
    s.syscall_result = i64_value{};
    if (s.syscall_code != 0) {
      // A kernel system call: its result from AL, ADB and Z.
      if (rtos_syscall_result_value(&s.syscall_result) != 0) return;
      char text[64];
      rtos_syscall_result_text(s.syscall_code, s.syscall_result.low, text, sizeof text);
      s.result_text = text;
      // Zero means that no system call is under way; left set, the next client call would be read
      // as this one.
      s.syscall_code = 0;
    } else {
      // A client's call: the 32-bit value it left in A.
      uint32_t a = 0;
      if (reg_read(reg_id_of_name("A"), &a) == 0) s.syscall_result.low = a;
    }
  }
  s.result_available = true;
}

void call_command_ended(bool restored) {
  CallCommandState& s = state();
  // A failed restore is reported to the client even when a result was taken.
  if (restored && s.result_available) return;
  if (CallEndCallback cb = s.callback) {
    // Cleared before the call, so the callback fires once and can install a new one from inside.
    s.callback = nullptr;
    cb(nullptr, nullptr);
  }
}

// Mode and callback are kept; they belong to the client, not to the program that ended.
void call_command_session_end() {
  CallCommandState& s = state();
  s.result_available = false;
  s.name.clear();
  s.result_text.clear();
}

const char* call_func_result_text() { return state().result_available ? state().result_text.c_str() : nullptr; }

int call_func_result_value(typed_value* out) {
  if (!state().result_available) return -1;
  *out = state().result;
  return 0;
}

const char* call_func_name() { return state().result_available ? state().name.c_str() : nullptr; }
int call_func_by_command() { return state().by_command ? 1 : 0; }
void call_func_set_mode(int mode) { state().mode = mode; }
int call_func_get_mode() { return state().mode; }
void call_func_set_callback(CallEndCallback callback) { state().callback = callback; }
CallEndCallback call_func_get_callback() { return state().callback; }

int call_func_syscall(const syscall_record* record) {
  CallCommandState& s = state();
  s.by_command = false;
  s.result_available = false;
  s.syscall_code = 0;
  const rtos_syscall_request request{static_cast<int16_t>(record->code),
                                     {record->params[0], record->params[1], record->params[2]}};
  if (rtos_syscall_issue(&request) != 0) return -1;
  // Noted only after the request has gone out, so a failed issue leaves the code at 0.
  s.syscall_code = request.code;
  const char* name = rtos_syscall_name(request.code);
  s.name = name ? name : "";
  return 0;
}

int call_func_syscall_result(i64_value* out) {
  *out = state().syscall_result;
  return 0;
}

// Puts the record on the path without a command, where an end with no system call under way takes
// the result from A.
int call_func_kernel_call(int32_t) {
  state().by_command = false;
  state().result_available = false;
  return 0;
}
