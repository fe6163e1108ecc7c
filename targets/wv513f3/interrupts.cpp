// The CPU configuration the debugger sets from the chip description,
// cycle-timed interrupt requests and the internal peripheral registers.
#include "common/i64/i64.h"
#include "targets/iface/exports.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3::interrupts {

// Puts only these settings back to their defaults. The chip code, the interrupt count, the reset
// vector and the ICR assignments keep what the debugger set earlier.
void reset_session_configuration() {
  CpuConfig& c = machine().config;
  const CpuConfig defaults;
  c.reset_start = defaults.reset_start;
  c.clear_on_write_address = defaults.clear_on_write_address;
  c.clear_on_write_enabled = defaults.clear_on_write_enabled;
  // Only the first word of each three-word description goes back; words 1 and 2 stay as the last
  // Wvdi16CPUSetInRam or Wvdi16CPUSetIOMax left them.
  c.in_ram[0] = defaults.in_ram[0];
  c.io_max[0] = defaults.io_max[0];
}

int32_t install_internal_hooks() {
  // No map set is under way, so no bank gets the clear-on-write register
  // zeroed.
  wv513f3::install_internal_hooks(machine(), false, kBankCount);
  return 0;
}

void reset_events() {
  Machine& m = machine();
  wv513f3::free_events(m);
  // Set after the requests are freed, so that the flag ends up true whatever freeing them does to
  // it.
  m.events.processing = true;
}

// The reset call-back is the engine's own: every CPU reset writes the
// internal registers' reset values.
void install_reset_callback() {}

void free_events() { wv513f3::free_events(machine()); }

}  // namespace wv513f3::interrupts

using namespace wv513f3;

namespace {

CpuConfig& config() { return machine().config; }

// The request number of an external-interrupt index; false outside the
// level table.
bool external_number(int32_t index, uint32_t& number) {
  const uint32_t first =
      machine().profile->kind == CoreKind::kFirst ? config().first_level_number() : kFirstIcrNumber;
  // Added in 64 bits, so that an index near either end of int32_t cannot wrap into the range. With
  // a first number of 16, index 239 gives 255 and is taken, 240 gives 256 and is refused, and -16
  // still gives 0.
  const int64_t n = int64_t{index} + first;
  if (n < 0 || n > 255) return false;
  number = static_cast<uint32_t>(n);
  return true;
}

// The pending requests are searched before the timed ones, so a number that stands in both lists
// answers with its pending node. The node belongs to the event lists and is good only until they
// change.
const SimEventNode* request_of(const Machine& m, uint32_t number) {
  for (const SimEventNode* list : {m.events.pending, m.events.timer})
    for (const SimEventNode* n = list; n; n = n->next)
      if (n->number == number) return n;
  return nullptr;
}

struct ChipCode {
  int32_t argument;
  int32_t code;
};
// Arguments 2 and 3 share a code, so the argument cannot be told back from the stored code.
inline constexpr ChipCode kChipCodes[] = {
    {0, cpui::kChipCodeBase}, {1, cpui::kChipCodeLX}, {2, cpui::kChipCodeL},
    {3, cpui::kChipCodeL},    {4, cpui::kChipCodeF},  {5, cpui::kChipCodeFX},
};

inline constexpr uint32_t kStandbyLimit = 256;
inline constexpr uint32_t kStandbyLimitChip80 = 1025;

}  // namespace

extern "C" int32_t Wvdi16EnvSetInterrupt(int32_t entry, int32_t value) {
  Events& e = machine().events;
  if (entry != 0 && entry != 1) return wvdi::cb::err_push(wvdi::kErrParameter);
  e.interrupt_setting[entry] = value;
  // Entry 0 also switches the suppression, with any value but 0 turning it on; entry 1 is only
  // kept for reading back.
  if (entry == 0) e.suppression = value != 0;
  return 0;
}

extern "C" int32_t Wvdi16EnvReadInterrupt(int32_t entry, int32_t* out) {
  if ((entry != 0 && entry != 1) || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  *out = machine().events.interrupt_setting[entry];
  return 0;
}

extern "C" int32_t Wvdi16EnvSetSkipINTP(int32_t value) {
  machine().events.skip_intp = value;
  return 0;
}

extern "C" int32_t WvdiEnvSetExternalInterrupt(int32_t index, int32_t kind, const i64_value* period) {
  uint32_t number;
  if (!period || !external_number(index, number)) return wvdi::cb::err_push(wvdi::kErrParameter);
  Machine& m = machine();
  uint32_t level = m.events.level[number];
  // The other cores take the level from the interrupt's ICR byte; one that
  // cannot be read posts nothing.
  if (m.profile->kind != CoreKind::kFirst && !icr_level(m, number, level)) return -1;
  m.events.processing = true;
  // Kind 2 repeats; every other kind, 0 included, is posted as a single request. Only the low 32
  // bits of the period are passed on.
  const uint32_t flags = kRequestSet | (kind == 2 ? kRequestPeriodic : 0);
  if (!set_request(m, number, level, period->low, flags)) return wvdi::cb::err_push(wvdi::kErrNoMemory);
  return 0;
}

extern "C" int32_t WvdiEnvGetExternalInterrupt(int32_t index, int32_t* kind, i64_value* record) {
  uint32_t number;
  // An index outside the table counts as no request here, not as an error, and number is not read
  // in that case because external_number leaves it unset.
  const SimEventNode* n = external_number(index, number) ? request_of(machine(), number) : nullptr;
  // A request without a period is reported as none. The record is then left untouched, so the
  // caller must look at the answer or the kind first.
  if (!n || n->period == 0) {
    if (kind) *kind = 0;
    return 0;
  }
  if (kind) *kind = n->periodic ? 2 : 1;
  if (record) record->low = n->period;
  return 1;
}

extern "C" int32_t WvdiEnvCancelExternalInterrupt(int32_t index) {
  uint32_t number;
  if (!external_number(index, number)) return wvdi::cb::err_push(wvdi::kErrParameter);
  // Goes through the same routine as posting, but without kRequestSet in the flags. Its answer is
  // not looked at: a valid index answers 0 whether or not a request was there.
  set_request(machine(), number, 0, 0, 0);
  return 0;
}

extern "C" int32_t WvdiEnvCheckExternalInterrupt(int32_t) { return 1; }

extern "C" int32_t WvdiEnvSetIrqIcr(int32_t request, int32_t index) {
  const CpuConfig& c = config();
  // Comes before the range checks, so on such a chip any pair of arguments is accepted and nothing
  // is stored.
  if (c.chip80()) return 0;
  if (request < 0 || request >= c.interrupt_count || index < -2 || index >= c.level_register_count())
    return wvdi::cb::err_push(wvdi::kErrSetUp);
  // The other cores' ICRs are in memory: the assignment says which one
  // an interrupt's level is read from (-2 its initial one, -1 none).
  if (machine().profile->kind != CoreKind::kFirst && request < kIcrAssignments)
    config().icr_assignment.icr[request] = index == -2 ? initial_icr(request) : index;
  return 0;
}

extern "C" int32_t WvdiEnvSetDirInf(int32_t number) {
  CpuConfig& c = config();
  if (number < 0 || int64_t{number} >= int64_t{c.interrupt_count} + 16) return wvdi::cb::err_push(wvdi::kErrSetUp);
  // Kept relative to the first level number, so it can be negative: with a first number of 16, 20
  // is stored as 4 and 5 as -11.
  c.dir_number = number - static_cast<int32_t>(c.first_level_number());
  return 0;
}

extern "C" int32_t WvdiEnvSetICRStartAddr(const deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  config().level_data_address = address->address & wvdi::kAddressMask;
  return 0;
}

// The count bounds the requests WvdiEnvSetIrqIcr takes and, with 16 added, the numbers
// WvdiEnvSetDirInf takes, so it has to be set before either is called.
extern "C" int32_t WvdiEnvSetMaxINT(int32_t count) {
  config().interrupt_count = count;
  return 0;
}

extern "C" int32_t WvdiEnvSetDIRAddr(const deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  config().dir_address = address->address & wvdi::kAddressMask;
  return 0;
}

extern "C" int32_t Wvdi16CPUSetStbycAddress(const uint32_t* address) {
  CpuConfig& c = config();
  // The limit follows the reported chip, so WvdiEnvSetChip has to come first. The highest address
  // taken is 1024 for kChipCodeFX and 255 for the others.
  const uint32_t limit = c.reported_chip == cpui::kChipCodeFX ? kStandbyLimitChip80 : kStandbyLimit;
  if (!address || *address >= limit) return wvdi::cb::err_push(wvdi::kErrSetUp);
  c.stbyc_address = *address;
  return 0;
}

extern "C" int32_t Wvdi16CPUSetResetVector(int32_t number, const uint32_t* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  config().reset_vector_number = number;
  config().reset_vector_address = *address & wvdi::kAddressMask;
  return 0;
}

extern "C" int32_t Wvdi16CPUReadResetVector(int32_t* number, uint32_t* address) {
  if (number) *number = config().reset_vector_number;
  if (address) *address = config().reset_vector_address;
  return 0;
}

extern "C" int32_t Wvdi16CPUSetInRam(const deb_addr* description) {
  if (!description) return wvdi::cb::err_push(wvdi::kErrParameter);
  // The pointer must lead to three consecutive 32-bit words, which are copied in order; only the
  // first is held to 16 bits.
  const auto* words = reinterpret_cast<const uint32_t*>(description);
  if (words[0] > 0xFFFF) return wvdi::cb::err_push(wvdi::kErrSetUp);
  for (int i = 0; i < 3; ++i) config().in_ram[i] = words[i];
  return 0;
}

extern "C" int32_t Wvdi16CPUSetIOMax(const deb_addr* description) {
  if (!description) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto* words = reinterpret_cast<const uint32_t*>(description);
  for (int i = 0; i < 3; ++i) config().io_max[i] = words[i];
  return 0;
}

extern "C" int32_t Wvdi16CPUSetIIOS(int32_t value) {
  config().iios = value;
  return 0;
}

// Both codes change together, and an argument that is not in the table leaves both as they were.
extern "C" int32_t WvdiEnvSetChip(int32_t argument) {
  for (const ChipCode& c : kChipCodes) {
    if (c.argument != argument) continue;
    config().chip_code = c.code;
    config().reported_chip = c.code;
    return 0;
  }
  return wvdi::cb::err_push(wvdi::kErrParameter);
}

extern "C" int32_t WvdiEnvGetChip() { return config().reported_chip; }
extern "C" int32_t WvdiEnvGetMonitorID() { return config().reported_chip; }

extern "C" int32_t WvdiEnvSetArchFileName(const char* name) {
  config().arch_file = name ? name : "";
  return 0;
}
// The pointer leads into the configuration's own string, so a caller that needs the name beyond
// the next WvdiEnvSetArchFileName must copy it.
extern "C" const char* WvdiEnvReadArchFileName() { return config().arch_file.c_str(); }

extern "C" int32_t WvdiEnvReadILMax() { return 7; }
extern "C" int32_t WvdiEnvReadILMSft() { return 13; }
extern "C" int32_t WvdiEnvCheckILM(int32_t) { return 1; }
extern "C" int32_t WvdiEnvGetAdrIcr(deb_addr*) { return 0; }
extern "C" int32_t WvdiEnvGetInterrupt(int32_t, int32_t*) { return 0; }
extern "C" int32_t WvdiEnvSetHitInterrupt(int32_t value) { return value; }
extern "C" int32_t WvdiEnvSetWindowCheck(int32_t value) { return value; }
extern "C" int32_t WvdiEnvReadWindowCheck() { return 0; }
