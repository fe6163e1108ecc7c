/*
 * Answers the link's calls from one FakeIde object that tests fill beforehand and inspect
 * afterwards. Commands append to its logs, while queries read its maps and fields. Lists are
 * walked in two steps: a first call gives position 1, or 0 for an empty list, and next calls
 * return an entry and advance the position until it becomes 0. Nothing is locked, and reset_ide
 * replaces the whole object, so a reference taken from fake() earlier dangles after it.
 */
#include "ide/addins/zipc/tests/fake_ide.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ide/addins/shared/break_info.h"
#include "ide/addins/zipc/model/binder.h"
#include "ide/shared/string_list.h"

// C linkage keeps the names unmangled and default visibility keeps them in the dynamic symbol
// table, since dlsym looks them up by plain text.
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace zipc_test {

namespace {
std::unique_ptr<FakeIde> g_ide = std::make_unique<FakeIde>();

// Function breakpoints live in the line list, so both types walk and number the same entries. A
// type not seen before gets an empty list through operator[].
std::vector<DebBreakpointRecord>& list_of(int type) {
  return fake().breaks[type == addins::kBrkTypeFunction ? addins::kBrkTypeLine : type];
}

// Keeps a null pointer apart from an empty string in the log: null becomes "-", "" stays "".
std::string or_dash(const char* s) { return s ? s : "-"; }

void record_query(const zipc::SymbolQuery* q) {
  fake().queries.push_back({q->full_path, or_dash(q->name), or_dash(q->file), or_dash(q->function)});
}

// Logs the query before the lookup, so failed lookups show up in queries too. The returned pointer
// aims into the symbols map and must not outlive a reset.
const Symbol* symbol_of(const zipc::SymbolQuery* q) {
  record_query(q);
  const auto it = fake().symbols.find(q->name ? q->name : "");
  return it == fake().symbols.end() ? nullptr : &it->second;
}

// Walks one of the name lists: positions count from 1, 0 after the last.
template <typename T>
const T* step(const std::vector<T>& list, int* pos) {
  // The check for values below 1 comes before the cast, which would turn a negative position into
  // a huge index. With three entries the position runs 1, 2, 3, 0; a further call with 0 gives
  // null and leaves it at 0.
  if (!pos || *pos < 1 || static_cast<size_t>(*pos) > list.size()) return nullptr;
  const T* item = &list[static_cast<size_t>(*pos - 1)];
  *pos = static_cast<size_t>(*pos) < list.size() ? *pos + 1 : 0;
  return item;
}
}  // namespace

FakeIde& fake() { return *g_ide; }
// Drops logs and settings together. The module handles become null again, so a fixture has to set
// manager and debugger after this call.
void reset_ide() { g_ide = std::make_unique<FakeIde>(); }
void* self_module() { return dlopen(nullptr, RTLD_NOW); }
// A lookup through this handle searches libm and its dependencies, not the test program, so the
// Uvi names come back null although the handle itself is valid.
void* foreign_module() { return dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL); }

// The list and the type are given apart so that a function breakpoint can be put in the line list.
// The returned reference holds only until the next insertion into that list.
DebBreakpointRecord& FakeIde::add_break(int list, int type, int number, const char* text, int line) {
  addins::CBrkInfo b;
  b.SetText(text);
  b.SetLine(line);
  b.SetType(type);
  b.SetBreakNumber(number);
  b.SetCount(1);
  breaks[list].push_back(b.record());
  // The maximum keeps later numbers unique: adding 5 and then 3 leaves 5, and the next breakpoint
  // set by the link gets 6.
  last_number[list] = std::max(last_number[list], number);
  return breaks[list].back();
}

}  // namespace zipc_test

using zipc_test::fake;

TEST_EXPORT void* UviCmnGetDLLInstance(int slot) {
  return slot == 1 ? fake().manager : slot == 6 ? fake().debugger : nullptr;
}
TEST_EXPORT int UviCmnDisplayString(const char* text, int) {
  fake().output.emplace_back(text);
  return 0;
}
TEST_EXPORT int UviManDLLGetProjectDir(char* buffer, int size) {
  if (fake().project_dir.empty()) return 0;
  std::strncpy(buffer, fake().project_dir.c_str(), static_cast<size_t>(size) - 1);
  return 1;
}
TEST_EXPORT int UviFrmGetDebugMode() { return fake().debug_mode; }
TEST_EXPORT int UviFrmGetKindOfDebugger() { return fake().debugger_kind; }
TEST_EXPORT int UviFrmGetKindOfChip() { return fake().chip; }
TEST_EXPORT void UviFrmGetAppInfo(char* record) {
  // Field i starts at i * 512, so the third text begins at byte 1024. At most 511 bytes are
  // written per field, with zeros after a shorter text.
  for (size_t i = 0; i < 5; ++i) std::strncpy(record + i * 512, fake().app_info[i].c_str(), 511);
}

TEST_EXPORT int UviDebHasDebugInfo() { return fake().debug_info; }
TEST_EXPORT int UviDebIsExecuting() { return fake().executing; }
// The run commands only log their names. They leave executing as it was, so a test that needs a
// running program sets that field itself.
TEST_EXPORT void UviDebGo() { fake().calls.emplace_back("Go"); }
TEST_EXPORT void UviDebStepInto() { fake().calls.emplace_back("StepInto"); }
TEST_EXPORT void UviDebStepOver() { fake().calls.emplace_back("StepOver"); }
TEST_EXPORT void UviDebStepOut() { fake().calls.emplace_back("StepOut"); }
TEST_EXPORT void UviDebReset() { fake().calls.emplace_back("Reset"); }
TEST_EXPORT void UviDebStop() { fake().calls.emplace_back("Stop"); }
TEST_EXPORT void UviDebGetErrorMessage(char* buffer) { std::strcpy(buffer, fake().error_message.c_str()); }
TEST_EXPORT void UviDebIsPrintErrorToDialog(int* bits) { *bits = fake().error_display; }
// Besides storing the bits, logs them, so a temporary change and its restoration show as two
// entries even when the final value equals the first.
TEST_EXPORT void UviDebSetPrintErrorToDialog(int bits) {
  fake().error_display = bits;
  fake().error_display_sets.push_back(bits);
}
TEST_EXPORT const char* UviDebExecCall(const char* text) {
  fake().call_text = text;
  return fake().call_result;
}
TEST_EXPORT void UviDebRefreshWindows() { ++fake().refreshes; }
TEST_EXPORT void UxoDebuggerGetDataBreakInformation(int32_t* kinds) {
  kinds[0] = fake().data_breaks[0];
  kinds[1] = fake().data_breaks[1];
}
TEST_EXPORT int UviDebGetTotalCycle(uint32_t* low, uint32_t* high) {
  *low = fake().cycle_low;
  *high = fake().cycle_high;
  return 1;
}

TEST_EXPORT int UviDebSetBreakpoint(void* p) {
  auto* r = static_cast<DebBreakpointRecord*>(p);
  // Logged before any decision, so refused calls are kept too, and an added breakpoint appears
  // here with the number the caller passed in.
  fake().set_calls.push_back(*r);
  // A nonzero set_result overrides everything below: no number is given out and no list changes.
  if (fake().set_result != 0) return fake().set_result;
  auto& list = zipc_test::list_of(r->type);
  if (r->operation == 0) {
    // Must map types as list_of does; with separate counters, a line and a function breakpoint in
    // the same list could get the same number.
    const int list_type = r->type == addins::kBrkTypeFunction ? addins::kBrkTypeLine : r->type;
    // The number and its flag go into the caller's record first, so the copy stored in the list
    // carries them as well.
    r->number = ++fake().last_number[list_type];
    r->flags |= addins::kBrkNumber;
    list.push_back(*r);
    return 0;
  }
  if (fake().refused_numbers.count(r->number)) return -2;
  const auto it = std::find_if(list.begin(), list.end(), [&](const DebBreakpointRecord& b) { return b.number == r->number; });
  if (it == list.end()) return -2;
  // Operation 1 removes the entry. Other nonzero operations only confirm that the number exists
  // and leave the stored record unchanged.
  if (r->operation == 1) list.erase(it);
  return 0;
}
TEST_EXPORT int UviDebGetFirstBreakpoint(int type) { return zipc_test::list_of(type).empty() ? 0 : 1; }
TEST_EXPORT int UviDebGetNextBreakpoint(int* pos, void* p) {
  // The caller's record selects the list through its type and is then overwritten. A function
  // entry read from the line list changes that type, yet list_of still leads back to the same list
  // on the next call.
  auto* r = static_cast<DebBreakpointRecord*>(p);
  const DebBreakpointRecord* b = zipc_test::step(zipc_test::list_of(r->type), pos);
  if (b == nullptr) return -2;
  *r = *b;
  return 0;
}
TEST_EXPORT int UviDebInitEvent() {
  fake().breaks[addins::kBrkTypeEvent].clear();
  return ++fake().event_inits, 0;
}
TEST_EXPORT int UviDebInitSequence() { return ++fake().sequence_inits, 0; }
TEST_EXPORT int UviDebSetEvent(void* p) {
  // Taken before the push, so it is the index of this call: with event_results {0, -2} the second
  // call returns -2 and the third 0.
  const size_t n = fake().events.size();
  fake().events.push_back(*static_cast<DebBreakpointRecord*>(p));
  return n < fake().event_results.size() ? fake().event_results[n] : 0;
}
TEST_EXPORT int UviDebSetSequenceEvent(int a, int b, int c, int d, int e) {
  fake().transitions.push_back({a, b, c, d, e});
  return 0;
}

TEST_EXPORT uint16_t UviDebGetMemory(uint32_t address, int* out, unsigned size) {
  ++fake().memory_reads;
  // Size 0 counts as one byte. The bytes are joined low address first, so 0x34 followed by 0x12
  // reads as 0x1234. Sizes must stay within 4, the width of v.
  const unsigned n = size == 0 ? 1 : size;
  uint32_t v = 0;
  for (unsigned i = 0; i < n; ++i) {
    // One bad byte fails the whole read, and out keeps its old value.
    if (fake().bad_addresses.count(address + i)) return 0;
    v |= static_cast<uint32_t>(fake().memory[address + i]) << (8 * i);
  }
  *out = static_cast<int>(v);
  return 1;
}
TEST_EXPORT uint16_t UviDebSetMemory(uint32_t address, intptr_t value, unsigned size) {
  const unsigned n = size == 0 ? 1 : size;
  for (unsigned i = 0; i < n; ++i) {
    // Bytes before the bad address are already stored when this returns 0.
    if (fake().bad_addresses.count(address + i)) return 0;
    fake().memory[address + i] = static_cast<uint8_t>(static_cast<uintptr_t>(value) >> (8 * i));
  }
  return 1;
}

TEST_EXPORT int UviDebSymbolToAddress(uint32_t* out, const zipc::SymbolQuery* q) {
  const zipc_test::Symbol* s = zipc_test::symbol_of(q);
  if (!s) return 0;
  *out = s->address;
  return 1;
}
TEST_EXPORT int UviDebGetSymbolSize(int* size, int* count, const zipc::SymbolQuery* q) {
  const zipc_test::Symbol* s = zipc_test::symbol_of(q);
  // A symbol with size 0 can still be resolved to an address but reports no size.
  if (!s || s->size == 0) return 0;
  *size = s->size;
  *count = s->count;
  return 1;
}
TEST_EXPORT int UviDebGetSymbolValue(char* text, int* is_signed, int* is_text, const zipc::SymbolQuery* q) {
  const zipc_test::Symbol* s = zipc_test::symbol_of(q);
  if (!s) return 0;
  std::strcpy(text, s->value.c_str());
  *is_signed = s->is_signed;
  *is_text = s->is_text;
  return 1;
}
TEST_EXPORT int UviDebAddressToSymbol(uint32_t address, const zipc::SymbolText* t) {
  const auto it = fake().names.find(address);
  if (it == fake().names.end()) return 0;
  std::strncpy(t->buffer, it->second.c_str(), static_cast<size_t>(t->size) - 1);
  return 1;
}
TEST_EXPORT int UviDebGetFirstPathList() { return fake().paths.empty() ? 0 : 1; }
TEST_EXPORT int UviDebGetNextPathList(int* pos, char* out) {
  const std::string* p = zipc_test::step(fake().paths, pos);
  return p ? (std::strcpy(out, p->c_str()), 1) : 0;
}
TEST_EXPORT int UviDebGetFirstSourceList() { return fake().sources.empty() ? 0 : 1; }
TEST_EXPORT int UviDebGetNextSourceList(int* pos, char* out) {
  const std::string* p = zipc_test::step(fake().sources, pos);
  return p ? (std::strcpy(out, p->c_str()), 1) : 0;
}
TEST_EXPORT int UviDebGetFirstFuncList() { return fake().functions.empty() ? 0 : 1; }
TEST_EXPORT int UviDebGetNextFuncList(int* pos, char* out, ide::StringList* names) {
  const auto* p = zipc_test::step(fake().functions, pos);
  if (!p) return 0;
  std::strcpy(out, p->first.c_str());
  // The list belongs to the caller and may hold the previous file's names, so it is emptied before
  // this file's functions are added.
  names->clear();
  for (const std::string& n : p->second) names->add(n);
  return 1;
}

TEST_EXPORT int ZIPC_IsVIPConnected() { return fake().vip_connected; }
TEST_EXPORT int ZIPC_VIPDisconnect(int) {
  fake().vip_calls.emplace_back("VIPDisconnect");
  return 1;
}
TEST_EXPORT int ZIPC_VIPReset() {
  fake().vip_calls.emplace_back("VIPReset");
  return 1;
}
TEST_EXPORT int ZIPC_SetVIPValue(const char* name, int size, void* value, uint16_t bytes) {
  uint32_t v = 0;
  // Copies four bytes whatever the bytes argument says, so the caller's value must be at least
  // that long; the logged number covers all four.
  std::memcpy(&v, value, sizeof v);
  fake().vip_calls.push_back("SetVIPValue " + std::string(name) + " " + std::to_string(size) + " " +
                            std::to_string(v) + " " + std::to_string(bytes));
  return 1;
}
TEST_EXPORT int ZIPC_GetVIPValueSize(int index, int* size) {
  fake().vip_calls.push_back("GetVIPValueSize " + std::to_string(index));
  *size = fake().vip_value_size;
  return fake().vip_result;
}
TEST_EXPORT int ZIPC_GetVIPValue(int index, void* buffer) {
  fake().vip_calls.push_back("GetVIPValue " + std::to_string(index));
  // At most the four bytes of vip_value are copied, even if the reported size is larger. The
  // buffer is filled whatever vip_result says.
  std::memcpy(buffer, &fake().vip_value, static_cast<size_t>(std::min(fake().vip_value_size, 4)));
  return fake().vip_result;
}
TEST_EXPORT int ZIPC_SetTimeOut(int id) {
  fake().vip_calls.push_back("SetTimeOut " + std::to_string(id));
  return 1;
}
