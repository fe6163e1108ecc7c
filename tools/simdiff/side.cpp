#include "tools/simdiff/side.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/simrun/command_words.h"
#include "tools/simrun/machine_commands.h"

namespace simdiff {
namespace {

using simrun::ptr;
using simrun::word;

// Indexes into the export list, looked up once and used with whichever module a side has loaded.
const size_t kStep = wvdi::find_export("WvdiExecStepMCU");
const size_t kOne = wvdi::find_export("WvdiExecOneMCU");
const size_t kStatus = wvdi::find_export("WvdiExecReadStatusMCU");
const size_t kMemRead = wvdi::find_export("WvdiMemRead");
const size_t kMemWrite = wvdi::find_export("WvdiMemWrite");
const size_t kRegWrite = wvdi::find_export("WvdiRegWrite");
const size_t kRegReadAll = wvdi::find_export("WvdiRegReadAll");
const size_t kDisasm = wvdi::find_export("WvdiDecodeDisasm");
const size_t kLength = wvdi::find_export("WvdiDecodeInsLen");

// The cause a step reports when it ran its instruction to the end;
// any other stopped it on the way.
inline constexpr int32_t kStepEndCause = 11;
// The interpretive core's stop after an instruction that refused the
// prefix before it (its code 905).
inline constexpr int32_t kRefusedPrefixCause = 17;
// Counts bytes in byte transfers and 32-byte units in unit transfers; it has to fit the 16-bit
// count the memory calls take.
inline constexpr size_t kLargestPiece = 1000;
// A chain of prefixes ends within its bank (code the streams write over
// may hold long runs of them, which the fast cores decode as one).
inline constexpr int kLongestChain = 0x10000;
inline constexpr int kReadAllWords = 38;

// The register identifiers of the compared fields; the general
// registers are written in long pairs (RL0-RL3), which every target takes.
inline constexpr int32_t kFieldRegisters[kFieldCount] = {
    0x0000, 0x0005, 0x0006, 0x0008, 0x0009, 0x000C, 0x0007, 0x000A, 0x000B, 0x0003, 0x0004,
    0x0027, 0x0027, 0x0028, 0x0028, 0x0029, 0x0029, 0x002A, 0x002A};

// The chip codes and the WvdiEnvSetChip argument that selects each.
struct ChipArgument {
  int code;
  uint32_t argument;
};
inline constexpr ChipArgument kChipArguments[] = {{68, 0}, {70, 1}, {64, 2}, {66, 4}, {80, 5}};


// "bin/Wd513s1.so" gives "Wd513s1". A name without that ending, or one that is nothing but ".so",
// is kept whole.
std::string base_name(const std::string& path) {
  std::string n = std::filesystem::path(path).filename().string();
  if (n.size() > 3 && n.ends_with(".so")) n.resize(n.size() - 3);
  return n;
}

}  // namespace

bool is_prefix_byte(uint8_t b) { return (b >= 0x04 && b <= 0x07) || b == 0x10 || b == 0x11; }

bool keeps_chain(uint8_t b) { return b == 0x1A || b == 0x24 || b == 0x25 || b == 0x5E; }

const char* const kFieldNames[kFieldCount] = {"A",   "PS",  "PC",  "PCB", "DTB", "ADB", "DPR", "USB", "SSB", "USP",
                                              "SSP", "RW0", "RW1", "RW2", "RW3", "RW4", "RW5", "RW6", "RW7"};

int32_t field_register(Field f) { return kFieldRegisters[f]; }

// Names match exactly, case included; f is left alone when none does.
bool field_by_name(const std::string& name, Field& f) {
  for (int i = 0; i < kFieldCount; ++i)
    if (name == kFieldNames[i]) {
      f = static_cast<Field>(i);
      return true;
    }
  return false;
}

// The order matters: the target's exit call needs the module loaded and this side's state
// selected, and the copied file goes only after the module is unloaded. A side whose load failed
// before binding skips the exit call but still drops its copy.
Side::~Side() {
  if (bound_) {
    select();
    module_.call("WvdiDllExit");
  }
  module_.unload();
  // The selected state is a member of this object and must not stay selected once it is gone.
  simrun::select_stand_ins(nullptr);
  if (!copy_.empty()) std::filesystem::remove(copy_);
}

bool Side::load(const std::string& name_or_path, const std::string& copy_dir, int index, std::string& error) {
  std::string path = simrun::module_path(name_or_path);
  // Taken from the original path, before the copy's longer file name replaces it, because messages
  // and the interpretive test below use it.
  name_ = base_name(path);
  if (!copy_dir.empty()) {
    // The loader hands out the module already loaded for the same file,
    // so a second side of the same target runs from a copy.
    copy_ = copy_dir + "/simdiff" + std::to_string(::getpid()) + "_" + std::to_string(index) + "_" + name_ + ".so";
    std::error_code ec;
    std::filesystem::copy_file(path, copy_, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "cannot copy " + path + " to " + copy_ + ": " + ec.message();
      copy_.clear();
      return false;
    }
    path = copy_;
  }
  if (!module_.load(path, error)) return false;
  if (!module_.entry(kStep) || !module_.entry(kMemRead) || !module_.entry(kRegReadAll) || !module_.entry(kRegWrite)) {
    error = path + " is not a simulator target (it lacks the step, memory or register exports)";
    return false;
  }
  interpretive_ = module_.entry(kOne) != nullptr && name_ == "Wd513s1";
  // A step makes several port calls, none of which the comparison reads.
  stand_ins_.log_port = false;
  select();
  binding_ = simrun::bind(module_);
  bound_ = true;
  simrun::clear_stand_in_results();
  return true;
}

// Copies the arguments into a zeroed array of full size, so a short list leaves the remaining
// parameters zero. It does not select the side; the caller must have done so. The list may hold at
// most kMaxParams entries.
int64_t Side::call(size_t index, std::initializer_list<wvdi::CallArg> args) {
  wvdi::CallArg a[wvdi::kMaxParams] = {};
  size_t i = 0;
  for (const wvdi::CallArg& x : args) a[i++] = x;
  return module_.call(index, a);
}

bool Side::symbol(const std::string& name, uint32_t& address) const {
  for (const auto& [a, n] : stand_ins_.symbols)
    if (n == name) {
      address = a;
      return true;
    }
  return false;
}

// Reading also empties the results, so each message carries only the errors pushed since the
// previous clearing.
std::string Side::take_errors() {
  select();
  std::string s = simrun::error_stack_text();
  simrun::clear_stand_in_results();
  return s;
}

// The initialising calls come first, then the chip, then the areas one by one; the first refusal
// ends it with a message that names the side.
bool Side::open(int chip, const std::vector<Area>& areas, std::string& error) {
  select();
  registers_known_ = false;
  for (const char* name : {"WvdiInitialize", "WvdiInitOpen", "WvdiInitInfoMCU"})
    if (simrun::call(module_, name) != 0) {
      error = name_ + ": " + name + " failed " + take_errors();
      return false;
    }
  // Chip 0 skips the selection altogether. Otherwise the code is translated through the table: 70
  // is passed as argument 1, 66 as 4.
  if (chip != 0) {
    const ChipArgument* c = nullptr;
    for (const ChipArgument& x : kChipArguments)
      if (x.code == chip) c = &x;
    if (!c) {
      error = "no chip code " + std::to_string(chip) + " (64, 66, 68, 70 or 80)";
      return false;
    }
    if (simrun::call(module_, "WvdiEnvSetChip", {word(c->argument)}) != 0) {
      error = name_ + ": chip " + std::to_string(chip) + " refused " + take_errors();
      return false;
    }
  }
  for (const Area& a : areas) {
    WvdiMapRecord rec{{a.start, 0, 0}, a.end, static_cast<int32_t>(a.kind), {}};
    if (simrun::call(module_, "WvdiMapSet", {ptr(&rec)}) != 0) {
      error = name_ + ": cannot map " + simrun::hex_text(a.start, 6) + "-" + simrun::hex_text(a.end, 6) + " " +
              take_errors();
      return false;
    }
  }
  simrun::clear_stand_in_results();
  return true;
}

// The loader answers with a line of text, and success is read from it: ok must still be true and
// the line must contain " = 0 ".
bool Side::load_program(const std::string& path, uint32_t& entry, bool& has_entry, std::string& error) {
  select();
  registers_known_ = false;
  bool ok = true;
  const std::string line = simrun::load_module(module_, path, ok);
  if (!ok || line.find(" = 0 ") == std::string::npos) {
    error = name_ + ": " + (line.starts_with("? ") ? line.substr(2) : line);
    return false;
  }
  const size_t at = line.find(" entry=");
  has_entry = at != std::string::npos;
  // " entry=" is 7 characters long, so the six hexadecimal digits start at at + 7: "entry=FF1234"
  // gives 0xFF1234. Without that part entry keeps the caller's value.
  if (has_entry) entry = static_cast<uint32_t>(std::stoul(line.substr(at + 7, 6), nullptr, 16));
  return true;
}

bool Side::write_memory(uint32_t address, const uint8_t* data, size_t n) {
  select();
  // The register banks are memory.
  registers_known_ = false;
  // 2500 bytes go as 1000, 1000 and 500. When a piece is refused, those before it stay written.
  for (size_t done = 0; done < n;) {
    const auto k = static_cast<uint16_t>(std::min(kLargestPiece, n - done));
    deb_addr a{static_cast<uint32_t>(address + done), 0, 0};
    if (call(kMemWrite, {ptr(&a), word(0), word(k), ptr(data + done)}) != 0) return false;
    done += k;
  }
  return true;
}

bool Side::read_memory(uint32_t address, uint8_t* data, size_t n) {
  select();
  // Whole units of 32 bytes where they fit, which costs a call per 32000
  // bytes; the rest byte by byte.
  size_t done = 0;
  // 32070 bytes take one call of 1000 units (32000 bytes), one of 2 units (64), and leave 6 for
  // the byte loop below.
  while (n - done >= 32) {
    auto units = static_cast<uint16_t>(std::min<size_t>(kLargestPiece, (n - done) / 32));
    deb_addr a{static_cast<uint32_t>(address + done), 0, 0};
    if (call(kMemRead, {ptr(&a), word(5), ptr(&units), ptr(data + done)}) != 0) return false;
    done += static_cast<size_t>(units) * 32;
  }
  while (done < n) {
    auto count = static_cast<uint16_t>(std::min(kLargestPiece, n - done));
    deb_addr a{static_cast<uint32_t>(address + done), 0, 0};
    if (call(kMemRead, {ptr(&a), word(0), ptr(&count), ptr(data + done)}) != 0) return false;
    done += count;
  }
  return true;
}

bool Side::read_byte(uint32_t address, uint8_t& b) {
  select();
  uint16_t count = 1;
  deb_addr a{address, 0, 0};
  // The count goes in by address and is checked afterwards, so a call that succeeds without
  // delivering the byte is a failure too. Errors are dropped because an unreadable byte is an
  // ordinary answer here.
  const bool ok = call(kMemRead, {ptr(&a), word(0), ptr(&count), ptr(&b)}) == 0 && count == 1;
  if (!ok) simrun::clear_stand_in_results();
  return ok;
}

// For a general register the value is the whole long pair: writing kRw0 sets RW1 as well. The
// cache is dropped before the call, so a refused write is followed by a fresh read.
bool Side::write_register(Field f, uint32_t value) {
  select();
  registers_known_ = false;
  return call(kRegWrite, {word(static_cast<uint32_t>(field_register(f))), word(value)}) == 0;
}

bool Side::reset() {
  select();
  registers_known_ = false;
  return simrun::call(module_, "WvdiExecResetMCU", {word(0)}) == 0;
}

bool Side::set_data_break(const DebBreakRecord& r) {
  select();
  const bool ok = simrun::call(module_, "WvdiBrkSetData", {ptr(&r)}) == 0;
  simrun::clear_stand_in_results();
  return ok;
}

bool Side::cancel_data_break(const DebBreakRecord& r) {
  select();
  const bool ok = simrun::call(module_, "WvdiBrkCancelData", {ptr(&r), word(1)}) == 0;
  simrun::clear_stand_in_results();
  return ok;
}

bool Side::write_registers(const Registers& r) {
  static constexpr Field kOrder[] = {kPs, kA, kPc, kPcb, kDtb, kAdb, kDpr, kUsb, kSsb, kUsp, kSsp,
                                     kRw0, kRw2, kRw4, kRw6};
  // Each general pair is joined with the even register low: RW0 1234 and RW1 ABCD are written as
  // ABCD1234. This relies on the RW fields being consecutive in Field. The first refusal stops the
  // sequence with the earlier registers already written.
  for (Field f : kOrder)
    if (!write_register(f, f >= kRw0 ? r.value[f] | r.value[f + 1] << 16 : r.value[f])) return false;
  return true;
}

// The reference is to the side's own cache, whose contents change at the next fresh read; a caller
// that needs the values from before a step must copy them.
const Registers& Side::registers() {
  if (registers_known_) return registers_;
  select();
  uint32_t w[kReadAllWords] = {};
  call(kRegReadAll, {ptr(w)});
  // The order of WvdiRegReadAll: A USP SSP PS PC DPR PCB DTB USB SSB ADB
  // TBR RL0-RL3.
  Registers& r = registers_;
  auto& v = r.value;
  v[kA] = w[0];
  v[kUsp] = w[1] & 0xFFFF;
  v[kSsp] = w[2] & 0xFFFF;
  v[kPs] = w[3] & 0xFFFF;
  v[kPc] = w[4] & 0xFFFF;
  v[kDpr] = w[5] & 0xFF;
  v[kPcb] = w[6] & 0xFF;
  v[kDtb] = w[7] & 0xFF;
  v[kUsb] = w[8] & 0xFF;
  v[kSsb] = w[9] & 0xFF;
  v[kAdb] = w[10] & 0xFF;
  // The long pairs start at word 12, after the TBR in word 11, which is not compared. ABCD1234
  // splits into RW0 1234 and RW1 ABCD, the reverse of write_registers.
  for (int i = 0; i < 4; ++i) {
    v[kRw0 + 2 * i] = w[12 + i] & 0xFFFF;
    v[kRw0 + 2 * i + 1] = w[12 + i] >> 16;
  }
  registers_known_ = true;
  return r;
}

// The step call is followed by a second call on the interpretive core, and the status is read only
// after both. Any cause other than kStepEndCause counts as a fault. The caller must have selected
// the side.
StepEnd Side::step_once() {
  registers_known_ = false;
  call(kStep);
  if (interpretive_) call(kOne);
  WvdiExecStatus s{};
  call(kStatus, {ptr(&s)});
  last_cause_ = s.word[kExecCauseWord];
  stop_address_ = static_cast<uint32_t>(s.word[kExecStopAddressWord]);
  simrun::clear_stand_in_results();
  return last_cause_ == kStepEndCause ? StepEnd::kDone : StepEnd::kFaulted;
}

// Asks for 8 bytes and then for fewer until a read succeeds: with 3 readable bytes left before
// unmapped memory, readable becomes 3, and 0 where nothing can be read. The failed attempts leave
// errors behind, hence the clearing.
Ran Side::fetch(uint32_t address) {
  Ran r;
  r.address = address;
  size_t n = sizeof r.bytes;
  while (n > 0 && !read_memory(address, r.bytes, n)) --n;
  r.readable = static_cast<uint8_t>(n);
  simrun::clear_stand_in_results();
  return r;
}

// For a prefix 04, an AND CCR (24) and a plain instruction, the interpretive core goes round three
// times, leaving three entries in ran and prefixes_stepped at 2. A fast core returns after one
// round with 0.
StepEnd Side::step(std::vector<Ran>& ran, int& prefixes_stepped, const Ran* first) {
  select();
  prefixes_stepped = 0;
  bool refused = false;
  for (;;) {
    const Registers r = registers();
    // Fetched before the step, since the instruction may overwrite its own bytes. The caller's
    // copy serves only the first round; later rounds are at a new PC.
    const Ran at = first && ran.empty() ? *first : fetch(r.value[kPcb] << 16 | r.value[kPc]);
    ran.push_back(at);
    StepEnd end = step_once();
    // The interpretive core takes a prefix as an instruction of its own,
    // and so the instructions that keep a chain's prefixes alive inside
    // it; the fast cores run the chain as one. A prefix the instruction
    // refuses stops the interpretive step after it has run.
    if (interpretive_ && end == StepEnd::kFaulted && last_cause_ == kRefusedPrefixCause) {
      // Remembered rather than returned at once, because the chain may go on after the refusal and
      // has to be run to its end.
      refused = true;
      end = StepEnd::kDone;
    }
    // 24 or 5E continues a chain only when a prefix came before it; standing alone it is an
    // ordinary instruction that ends the step.
    const bool chained = at.readable > 0 && (is_prefix_byte(at.bytes[0]) || (prefixes_stepped > 0 && keeps_chain(at.bytes[0])));
    if (end != StepEnd::kDone || !interpretive_ || !chained || ++prefixes_stepped > kLongestChain) {
      if (end == StepEnd::kDone && refused) {
        // A later round may have replaced the cause with a normal end, so it is put back for
        // last_cause().
        last_cause_ = kRefusedPrefixCause;
        return StepEnd::kFaulted;
      }
      return end;
    }
  }
}

int Side::instruction_length(const uint8_t* bytes) {
  select();
  uint8_t b[8] = {};
  // Only two bytes are read from the caller; the rest of the buffer stays zero for a decoder that
  // looks further.
  std::copy(bytes, bytes + 2, b);
  const auto n = static_cast<int>(call(kLength, {ptr(b)}));
  simrun::clear_stand_in_results();
  return n;
}

std::string Side::disassemble(const Ran& r) {
  select();
  std::string s = simrun::hex_text(r.address, 6) + "  ";
  if (r.readable == 0) return s + "(no memory)";
  // A prefix chain as its prefixes, then the instruction they prefix.
  std::string bytes_text, text;
  size_t at = 0;
  while (at < r.readable) {
    std::vector<char> line(2049, 0);
    int32_t length = -1;
    const uint32_t a = r.address + static_cast<uint32_t>(at);
    uint8_t bytes[8] = {};
    std::copy(r.bytes + at, r.bytes + r.readable, bytes);
    call(kDisasm, {ptr(&a), word(r.readable - at), ptr(bytes), ptr(&length), word(line.size()), ptr(line.data()),
                   word(0)});
    line.back() = 0;
    // A missing or negative length counts as 1 and a length past the readable bytes is cut, so the
    // loop always moves on and stays inside r.bytes.
    const size_t n = std::clamp<size_t>(length > 0 ? static_cast<size_t>(length) : 1, 1, r.readable - at);
    for (size_t i = 0; i < n; ++i) bytes_text += simrun::hex_text(bytes[i], 2);
    if (!text.empty()) text += " ; ";
    text += line.data();
    const bool prefix = n == 1 && is_prefix_byte(bytes[0]);
    at += n;
    // On the interpretive core each prefix has its own entry in ran, so one instruction is enough;
    // on a fast core the single entry holds the whole chain.
    if (!prefix || interpretive_) break;
  }
  simrun::clear_stand_in_results();
  s += bytes_text;
  // Lines the texts up: 6 address digits and 2 spaces, up to 16 digits for 8 bytes, and 2 spaces
  // make 26.
  s.resize(std::max<size_t>(s.size(), 26), ' ');
  return s + text;
}

}  // namespace simdiff
