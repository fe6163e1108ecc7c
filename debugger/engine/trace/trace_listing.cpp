/*
 * Turns trace frames into single text lines for the instruction, data and source views, and
 * supplies the headers above them. A line function builds its column text first, puts the frame
 * number in front and cuts the result to the caller's buffer; an empty column leaves an empty line
 * and still returns 0. The layout follows the kind of target, which is asked for anew on each
 * call, so a header fits its lines only while target and event mode stay the same. Multi-trace
 * lines also carry a block and position worked out from the shared trace state. The time between
 * two frames is summed by reading them one by one.
 */
#include "debugger/engine/trace/trace_listing.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/timer/timer_texts.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr size_t kMinLine = 15;
inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
// Column at which an instruction line shows its time or level, counted without the frame number
// prefix.
inline constexpr int kColumnWidth = 41;
inline constexpr int kDisassemblyColumn = 8;
inline constexpr int kLongStatusColumn = 10;
inline constexpr uint32_t kDeviceStatusFrame = 32;
inline constexpr int32_t kNoLevel = 255;
inline constexpr int32_t kChip66 = 66;

// The kinds of target a header is chosen by.
enum class Kind { kSimulator, kModel320, kModel328, kModel336, kOther };
// What else picks the header: the multi-trace mode, the extended board.
enum class When { kAlways, kMulti, kExtended, kPlain };

struct HeaderRow {
  int32_t view;
  Kind kind;
  When when;
  const char* text;
};

// The first row that fits a view, a kind and the target's state is its
// header.
inline constexpr HeaderRow kHeaders[] = {
    {kTraceViewInstr, Kind::kSimulator, When::kAlways, "step no.    address mnemonic"},
    {kTraceViewInstr, Kind::kModel328, When::kMulti,
     "frame no.           address mnemonic                              time stamp"},
    {kTraceViewInstr, Kind::kModel336, When::kMulti,
     "frame no.           address mnemonic                              time stamp"},
    {kTraceViewInstr, Kind::kModel328, When::kExtended,
     "frame no.       address mnemonic                         time stamp"},
    {kTraceViewInstr, Kind::kModel336, When::kExtended,
     "frame no.       address mnemonic                         time stamp"},
    {kTraceViewInstr, Kind::kModel328, When::kAlways, "frame no.   address mnemonic                         time stamp"},
    {kTraceViewInstr, Kind::kModel336, When::kAlways, "frame no.   address mnemonic                         time stamp"},
    {kTraceViewInstr, Kind::kModel320, When::kAlways, "frame no.   address mnemonic"},
    {kTraceViewInstr, Kind::kOther, When::kAlways, "step no.    address mnemonic                       level"},
    {kTraceViewSource, Kind::kModel320, When::kMulti, "frame no.           source"},
    {kTraceViewSource, Kind::kModel328, When::kMulti, "frame no.           source"},
    {kTraceViewSource, Kind::kModel336, When::kMulti, "frame no.           source"},
    {kTraceViewSource, Kind::kModel320, When::kExtended, "frame no.       source"},
    {kTraceViewSource, Kind::kModel328, When::kExtended, "frame no.       source"},
    {kTraceViewSource, Kind::kModel336, When::kExtended, "frame no.       source"},
    {kTraceViewSource, Kind::kModel320, When::kAlways, "frame no.   source"},
    {kTraceViewSource, Kind::kModel328, When::kAlways, "frame no.   source"},
    {kTraceViewSource, Kind::kModel336, When::kAlways, "frame no.   source"},
    {kTraceViewSource, Kind::kSimulator, When::kAlways, "step no.    source"},
    {kTraceViewSource, Kind::kOther, When::kAlways, "step no.    source"},
    {kTraceViewData, Kind::kModel336, When::kExtended,
     "frame no.       address data(mnemonic)                   time stamp"},
    {kTraceViewData, Kind::kModel336, When::kAlways, "frame no.   address data(mnemonic)                   time stamp"},
    {kTraceViewData, Kind::kModel328, When::kMulti,
     "frame no.           address data a-status d-status Qst dfg event          time stamp"},
    {kTraceViewData, Kind::kModel328, When::kAlways,
     "frame no.   address data a-status d-status Qst dfg event        time stamp"},
    {kTraceViewData, Kind::kModel320, When::kAlways, "frame no.   address data a-status d-status Qst dfg"},
    {kTraceViewData, Kind::kSimulator, When::kAlways, "frame no.   address data a-status d-status Qst dfg level ext-probe"},
    {kTraceViewData, Kind::kOther, When::kAlways, "frame no.   address data a-status d-status Qst dfg level ext-probe"},
};
static_assert(std::size(kHeaders) == 27);

// All names are seven characters wide, which keeps the columns after them aligned. The last two
// entries stand for ranges of codes, see device_name.
inline constexpr const char* kDeviceStatus[] = {"RESET  ", "STANDBY", "THOLD  ", "UHOLD  ", "WAIT   ",
                                                "SLEEP  ", "STOP   ", "STOP   ", "-------", "EXECUTE"};
static_assert(std::size(kDeviceStatus) == 10);
// The order is that of trc_access_index, 0 to 6, and kAccessShort must keep the same one. The last
// entry means no access.
inline constexpr const char* kAccessLong[] = {
    "internal write access. ", "external write access. ", "internal read access.  ", "external read access.  ",
    "internal code fetch.   ", "external code fetch.   ", "                       "};
inline constexpr const char* kAccessShort[] = {"IWA", "EWA", "IRA", "ERA", "ICF", "ECF", "---"};
static_assert(std::size(kAccessLong) == 7 && std::size(kAccessShort) == 7);
inline constexpr const char* kBusWidth[] = {"0by ", "1by ", "2by ", "3by ", "4by ", "FLH ", "--- ", "--- "};
inline constexpr const char* kBusWidth66[] = {"0by ", "1by ", "2by ", "3by ", "4by ", "5by ", "6by ", "7by ",
                                              "8by ", "--- ", "--- ", "--- ", "--- ", "--- ", "FLH ", "--- "};
static_assert(std::size(kBusWidth) == 8 && std::size(kBusWidth66) == 16);

// Data widths of a frame.
inline constexpr uint32_t kWidthWord = 0, kWidthHigh = 1;

// Only an emulator is asked for its monitor ID. An emulator with another ID falls under kOther
// together with the targets that are neither simulator nor emulator.
Kind target_kind() {
  switch (DebInfoGetDebugType()) {
    case kDebugSimulator: return Kind::kSimulator;
    case kDebugEmulator: break;
    default: return Kind::kOther;
  }
  switch (CallWvdiEnvGetMonitorID()) {
    case kModel320: return Kind::kModel320;
    case kModel328: return Kind::kModel328;
    case kModel336: return Kind::kModel336;
  }
  return Kind::kOther;
}
bool known(Kind k) { return k == Kind::kModel320 || k == Kind::kModel328 || k == Kind::kModel336; }

// A failed read and a target without an emulator both count as mode 0, the plain trace.
int32_t event_mode() {
  int32_t mode = 0;
  return DebInfoGetDebugType() == kDebugEmulator && CallWvdi16EvtReadMode(&mode) == 0 ? mode : 0;
}

bool fits(When w, bool multi, bool extended) {
  switch (w) {
    case When::kAlways: return true;
    case When::kMulti: return multi;
    case When::kExtended: return extended;
    case When::kPlain: return !multi && !extended;
  }
  return false;
}

const char* header_of(int32_t view) {
  const Kind k = target_kind();
  const bool emulator = k != Kind::kSimulator && DebInfoGetDebugType() == kDebugEmulator;
  const bool multi = emulator && event_mode() == kEventModeMulti;
  const bool extended = emulator && trc_has_time_stamp() != 0;
  // The order of the rows matters: for one view and kind the kMulti and kExtended rows stand
  // before the kAlways row, which would hide them if it came first. With multi-trace and time
  // stamp both on, model 336 gets its kMulti header in the instruction view. Every kind has a
  // kAlways row for each of the three views, so only an unknown view ends with the empty text.
  for (const HeaderRow& r : kHeaders)
    if (r.view == view && r.kind == k && fits(r.when, multi, extended)) return r.text;
  return "";
}

// Cuts to size - 1 characters and closes with a zero; a size of 0 writes nothing at all.
void copy_cut(const std::string& text, char* out, size_t size) {
  if (size == 0) return;
  const size_t n = text.size() < size ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

const uint8_t* code_bytes(const TraceFrame* f) { return reinterpret_cast<const uint8_t*>(f) + kTfCodeBytesOffset; }

std::string hex6(uint32_t v) {
  char b[8];
  std::snprintf(b, sizeof b, "%06X", v & 0xFFFFFF);
  return b;
}

// The text placed at a column: blanks up to it.
void put_at(std::string& s, size_t column, const std::string& text) {
  // Characters already at the column are overwritten, not shifted, and the rest of the text is
  // appended. An address such as "01A2B4 " has 7 characters, gets one more blank for column 8, and
  // the text follows.
  if (s.size() < column) s.resize(column, ' ');
  s.replace(column, std::min(text.size(), s.size() - column), text.substr(0, s.size() - column));
  if (text.size() > s.size() - column) s += text.substr(s.size() - column);
}

std::string disassembly(const TraceFrame* f) {
  char text[80] = "";
  int32_t length = 0;
  const deb_addr at{f->word[kTfAddress] & 0xFFFFFF, 0, 0};
  if (dasm_decode(&at, code_bytes(f), kTfCodeBytes, text, sizeof text, &length) != 0) return "???";
  return text;
}

// The result is four characters wide for every width, so later columns stay in place. Data 12ABh
// gives "12AB" as a word, "  12" as the high byte and "  AB" as the low byte.
std::string data_text(const TraceFrame* f) {
  char b[8];
  const uint32_t d = f->word[kTfData];
  switch (f->word[kTfDataWidth]) {
    case kWidthWord: std::snprintf(b, sizeof b, "%04X", d & 0xFFFF); break;
    case kWidthHigh: std::snprintf(b, sizeof b, "  %02X", (d >> 8) & 0xFF); break;
    default: std::snprintf(b, sizeof b, "  %02X", d & 0xFF); break;
  }
  return b;
}

// Codes 0 to 7 have their own names, 8 to 11 show dashes, and everything from 12 up shows EXECUTE.
const char* device_name(uint32_t device) {
  if (device <= 7) return kDeviceStatus[device];
  return device <= 11 ? kDeviceStatus[8] : kDeviceStatus[9];
}

// The remainder keeps the index inside the table, whose sizes of 16 and 8 match the divisors. Code
// 14 gives "FLH " on chip 66, while the other chips give it for code 5.
const char* bus_width_name(uint32_t code) {
  if (CallWvdiEnvGetChip() == kChip66) return kBusWidth66[code % 16];
  return kBusWidth[code % 8];
}

std::string binary8(uint32_t v) {
  std::string s(8, '0');
  for (int i = 0; i < 8; ++i)
    if (v & (0x80u >> i)) s[static_cast<size_t>(i)] = '1';
  return s;
}

std::string time32(uint32_t count) {
  char b[24];
  trc_time32_text(count, b, sizeof b);
  return b;
}

i64_value stamp_of(const TraceFrame* f) {
  return i64_make(static_cast<int32_t>(f->word[kTfTimeStamp + 2]), f->word[kTfTimeStamp + 1]);
}

std::string time64(const TraceFrame* f) {
  char b[24];
  trc_time64_text(stamp_of(f), b, sizeof b);
  return b;
}

// Model 336 shows nothing but its time here. Otherwise the frame takes one of three forms: a
// disassembled instruction, the device status when the status word is exactly 32, or the bus
// access with its data. The time or level is added only for frames with the instruction trace word
// set.
std::string instr_column(const TraceFrame* f, Kind k) {
  if (k == Kind::kModel336) return time64(f);
  std::string s(kColumnWidth, ' ');
  if (f->word[kTfInstrValid]) {
    s = hex6(f->word[kTfAddress]) + ' ';
    put_at(s, kDisassemblyColumn, disassembly(f));
  } else if (f->word[kTfStatus] == kDeviceStatusFrame) {
    s = std::string("     ** ") + device_name(f->word[kTfDevice]) + " **";
  } else {
    s = hex6(f->word[kTfAddress]) + ' ';
    put_at(s, kLongStatusColumn, kAccessLong[trc_access_index(f, known(k))]);
    s += data_text(f);
  }
  if (!f->word[kTfInstrTrace]) return s;
  // Only short texts are padded; a longer disassembly is kept whole and moves the time or level to
  // the right.
  if (s.size() < kColumnWidth) s.resize(kColumnWidth, ' ');
  if (k == Kind::kModel328) {
    s += time32(f->word[kTfTimeCount]);
  } else if (k != Kind::kModel320 && static_cast<int32_t>(f->word[kTfLevel]) != kNoLevel) {
    s += std::to_string(static_cast<int32_t>(f->word[kTfLevel]));
  }
  return s;
}

std::string data_column(const TraceFrame* f, Kind k) {
  if (k == Kind::kModel336) return time64(f);
  if (!f->word[kTfDataValid]) return "";
  const bool k320_328 = k == Kind::kModel320 || k == Kind::kModel328;
  const uint32_t st = f->word[kTfStatus];
  // On models 320 and 328 status bit 20h tells whether the address is shown and bit 10h whether
  // the data is; dashes fill the gap at the same width. Other targets print both without this
  // test.
  std::string s = k320_328 && !(st & 0x20) ? "------" : hex6(f->word[kTfAddress]);
  s.resize(kDisassemblyColumn, ' ');
  s += k320_328 && !(st & 0x10) ? "----" : data_text(f);
  s += "   ";
  s += kAccessShort[trc_access_index(f, known(k))];
  s += "    ";
  s += device_name(f->word[kTfDevice]);
  s += "  ";
  s += bus_width_name(f->word[kTfBusWidth]);
  s += ' ';
  s += f->word[kTfMark] ? '@' : k320_328 && (st & 0x20) ? '&' : ' ';
  s += "  ";
  if (k == Kind::kModel328) {
    const uint32_t bits = f->word[kTfEventBits];
    // Both branches give ten characters, so the time starts at the same column with or without
    // event bits.
    s += bits ? (f->word[kTfEventKind] == 1 ? "C " : "D ") + binary8(bits) : std::string(10, ' ');
    s += time32(f->word[kTfTimeCount]);
  } else if (k != Kind::kModel320) {
    s += "   ";
    // The line is 42 characters long at this point, so the first digit of the level replaces the
    // last blank. A one-digit level leaves the probe bits in place, a second digit moves them by
    // one.
    if (static_cast<int32_t>(f->word[kTfLevel]) != kNoLevel) put_at(s, kColumnWidth, std::to_string(f->word[kTfLevel]));
    s += "   ";
    s += binary8(reinterpret_cast<const uint8_t*>(f)[kTfProbeOffset]);
  }
  return s;
}

// A picture filled from the right with the decimal digits of a value:
// "9" takes a digit always, "Z" while digits remain, any other character
// stays while digits remain; all three blank after.
void fill_picture(std::string& pic, size_t end, std::string digits) {
  // Runs from the right and uses up its own copy of the digits; digits that find no place are
  // dropped. In "ZZZ,ZZZ,ZZ9" the value 1234 becomes "1,234" after six blanks, while 123 blanks
  // the comma as well. An empty digit string leaves a single 0.
  for (size_t i = end; i-- > 0;) {
    const char c = pic[i];
    if (c == '9' || c == 'Z') {
      if (!digits.empty()) {
        pic[i] = digits.back();
        digits.pop_back();
      } else {
        pic[i] = c == '9' ? '0' : ' ';
      }
    } else if (digits.empty()) {
      pic[i] = ' ';
    }
  }
}

}  // namespace

int trc_instr_header(int32_t view, char* out, size_t size) {
  copy_cut(view == kTraceViewData ? header_of(kTraceViewData) : header_of(view), out, size);
  return 0;
}

int trc_data_header(char* out, size_t size) { return trc_instr_header(kTraceViewData, out, size); }

// The magnitude is formed in unsigned arithmetic, so the smallest int32_t is negated without
// overflow. Frame -12 gives "-00012    : ", 12 characters as in the plain headers; the extended
// form takes 16.
void trc_frame_prefix(int32_t n, int extended_board, char* out, size_t size) {
  const uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  std::snprintf(out, size, extended_board ? "%c%09u    : " : "%c%05u    : ", n < 0 ? '-' : ' ', magnitude);
}

int trc_format_line(int32_t view, char* out, size_t size, int32_t frame_number, const TraceFrame* frame) {
  if (size < kMinLine || (view != kTraceViewInstr && view != kTraceViewSource)) return err_push(kErrParameter);
  out[0] = 0;
  const Kind k = target_kind();
  // On the three known models a frame without valid data leaves the line empty, before any column
  // is built.
  if (known(k) && !frame->word[kTfDataValid]) return 0;
  std::string column;
  if (view == kTraceViewInstr) {
    column = instr_column(frame, k);
  } else {
    char text[1024];
    if (trc_source_text(frame, text, sizeof text)) column = text;
  }
  if (column.empty()) return 0;
  char prefix[24];
  trc_frame_prefix(frame_number, DebInfoGetDebugType() == kDebugEmulator && trc_has_time_stamp() != 0, prefix,
                   sizeof prefix);
  copy_cut(prefix + column, out, size);
  return 0;
}

int trc_data_line_text(char* out, size_t size, int32_t frame_number, const TraceFrame* frame) {
  if (size < kMinLine) return err_push(kErrParameter);
  out[0] = 0;
  const std::string column = data_column(frame, target_kind());
  if (column.empty()) return 0;
  char prefix[24];
  trc_frame_prefix(frame_number, DebInfoGetDebugType() == kDebugEmulator && trc_has_time_stamp() != 0, prefix,
                   sizeof prefix);
  copy_cut(prefix + column, out, size);
  return 0;
}

// Returns 1 only when a symbol was written, with a colon after it. A frame of the instruction
// trace that holds no valid instruction gets no label, even if its address has a symbol.
int trc_addr_text(const TraceFrame* frame, char* out, size_t size) {
  if (size == 0) return 0;
  out[0] = 0;
  if (frame->word[kTfInstrTrace] && !frame->word[kTfInstrValid]) return 0;
  const deb_addr at{frame->word[kTfAddress] & 0xFFFFFF, 0, 0};
  const char* symbol = addr_symbol_text(&at);
  if (!symbol || !*symbol) return 0;
  copy_cut(std::string(symbol) + ":", out, size);
  return 1;
}

int trc_source_text(const TraceFrame* frame, char* out, size_t size) {
  if (size == 0) return 0;
  out[0] = 0;
  if (frame->word[kTfInstrTrace] && !frame->word[kTfInstrValid]) return 0;
  return src_line_text(frame->word[kTfAddress] & 0xFFFFFF, size, out);
}

// Known models need status bit 20h for an access, other targets bit 10h; without it the index is
// 6. Bit 40h selects the internal entry, which is the even one of a pair, so the variable is 0 for
// internal. Bit 08h clear means a code fetch, else bit 04h tells read from write. On a known model
// 6Ch gives 2 (IRA) and 28h gives 1 (EWA).
int trc_access_index(const TraceFrame* frame, int known_model) {
  const uint32_t st = frame->word[kTfStatus];
  if (!(st & (known_model ? 0x20u : 0x10u))) return 6;
  const int internal = (st & 0x40) ? 0 : 1;
  if (!(st & 0x08)) return 4 + internal;
  return ((st & 0x04) ? 2 : 0) + internal;
}

// Shows the count times 25 without forming the product, which would overflow 32 bits. The last two
// digits come from count % 4, the others from count / 4: a count of 6 gives 50 and 1, so 150. The
// letter s in the picture stays only from 1,000,000,000 on; the largest count reads
// 107s374,182,375.
void trc_time32_text(uint32_t count, char* out, size_t size) {
  std::string pic = "ZZZsZZZ,ZZZ,ZZ9";
  char low[4];
  std::snprintf(low, sizeof low, "%02u", (count % 4) * 25);
  // The leading zero is blanked only when no digit stands before it: a count of 0 shows "0", but 4
  // must show "100".
  pic[pic.size() - 2] = count < 4 && low[0] == '0' ? ' ' : low[0];
  pic[pic.size() - 1] = low[1];
  const uint32_t rest = count / 4;
  fill_picture(pic, pic.size() - 2, rest ? std::to_string(rest) : "");
  copy_cut(pic, out, size);
}

void trc_time64_text(i64_value stamp, char* out, size_t size) {
  std::string pic = "ZZZ,ZZZ,ZZ9";
  if (DebInfoGetDebugType() == kDebugEmulator && CallWvdiEnvGetMonitorID() == kModel336) {
    std::string digits;
    i64_value v = stamp;
    // The digits come out lowest first, so each goes to the front. Zero skips the loop and the
    // picture supplies its 0.
    while (!i64_is_zero(v)) {
      i64_value q{}, r{};
      i64_udivmod(v, i64_from_uint(10), &q, &r);
      digits.insert(digits.begin(), static_cast<char>('0' + i64_low(r)));
      v = q;
    }
    fill_picture(pic, pic.size(), digits);
  }
  copy_cut(pic, out, size);
}

// ---- Multi-trace forms ----
namespace {

// Bit 0 decides whether multi-trace frames are labelled by block and position and whether views
// other than data are allowed.
bool capability() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

std::string signed_field(int32_t v, const char* format) {
  char b[16];
  std::snprintf(b, sizeof b, format, v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v));
  return std::string(v < 0 ? "-" : " ") + b;
}

// The block and the position in it that a multi-trace frame is shown at,
// with the capability bit.
void shown_block_position(int32_t n, int32_t* block, int32_t* position) {
  const TraceState& s = trc_state();
  const int32_t size = trc_multi_shifted_block_size();
  // Blocks are numbered so that the newest one gets the number current_block. With a size of 128,
  // 3 blocks and current_block 0, frame 300 lies in block 0 and frame 1 in block -2.
  const int32_t b = (n - 1) / size + s.current_block - s.block_count + 1;
  const bool current = b == s.current_block;
  const int32_t base = current && !s.shifted_block ? s.current_offset : trc_get_delay2();
  // The last frame of a block lands on the base position and earlier ones count down from it. With
  // 16 frames and a base of 4 the block runs from -11 to 4.
  if (!current || s.last_block)
    *position = (n - 1) % size + base - CallWvdi16TrcReadMultiBlockFrameCount((n - 1) / size + 1) + 1;
  else
    *position = s.data_origin > 0 ? (n - 1) % s.data_origin + base - s.data_origin + 1 : base + 1;
  *block = s.shifted_block ? b - 1 : b;
}

std::string block_label(int32_t n) {
  int32_t block = 0, position = 0;
  shown_block_position(n, &block, &position);
  std::string label(1, '(');
  label += signed_field(block, "%03u");
  label += ':';
  label += signed_field(position, "%04u");
  return label + ')';
}

// Blocks of 16 frames run from -7 to 8: frame 1 gives -7, frame 8 gives 0, frame 16 gives 8 and
// frame 17 starts again at -7.
int32_t small_position(int32_t n) { return ((n - 1) % 16) - 7; }

}  // namespace

int trc_multi_header(int32_t view, char* out, size_t size) {
  if (!capability() && view != kTraceViewData) return err_push(kErrParameter);
  return trc_instr_header(view, out, size);
}

// Without the capability bit only the data view is accepted. With it the number and block label
// take 18 characters and the colon 2, which matches the 20 before the address in the multi-trace
// headers.
int trc_multi_line_text(int32_t view, char* out, size_t size, int32_t frame_number, const TraceFrame* frame) {
  const bool cap = capability();
  if (size < kMinLine || (!cap && view != kTraceViewData) ||
      (view != kTraceViewData && view != kTraceViewInstr && view != kTraceViewSource))
    return err_push(kErrParameter);
  out[0] = 0;
  const Kind k = target_kind();
  std::string column;
  if (view == kTraceViewData) {
    column = data_column(frame, k);
  } else if (view == kTraceViewInstr) {
    column = instr_column(frame, k);
  } else {
    char text[1024];
    if (trc_source_text(frame, text, sizeof text)) column = text;
  }
  if (column.empty()) return 0;
  std::string prefix = signed_field(frame_number, "%05u");
  if (cap) {
    prefix += block_label(frame_number);
  } else {
    prefix += '(';
    prefix += signed_field(small_position(frame_number), "%u");
    prefix += ')';
  }
  copy_cut(prefix + ": " + column, out, size);
  return 0;
}

void trc_multi_frame_label(char* out, size_t size, int32_t frame_number) {
  std::string label = std::to_string(frame_number);
  if (capability()) {
    label += block_label(frame_number);
  } else {
    label += '(';
    label += std::to_string(small_position(frame_number));
    label += ')';
  }
  label += ' ';
  copy_cut(label, out, size);
}

// Returns 0 when done, -1 when the user aborts, or the code of the frame read that failed. In the
// last two cases the output stays empty, since the text is copied only at the end.
int trc_time_between(int instructions, int32_t a, int32_t b, char* out, size_t size) {
  if (size == 0) return 0;
  out[0] = 0;
  const bool multi = DebInfoGetDebugType() == kDebugEmulator && event_mode() == kEventModeMulti;
  std::string text;
  if (multi && capability()) {
    char la[48], lb[48];
    trc_multi_frame_label(la, sizeof la, a);
    trc_multi_frame_label(lb, sizeof lb, b);
    text = std::string(la) + " to " + lb + " : ";
  } else {
    text = std::to_string(a) + " to " + std::to_string(b) + " : ";
  }
  // The frames may come in either order; the sum runs upward while the text keeps the order given.
  const int32_t first = a < b ? a : b, last = a < b ? b : a;
  i64_value sum = i64_from_uint(0);
  bool tool_hold = false;
  DebProgressSetRange(last - first + 1);
  for (int32_t n = first; n <= last; ++n) {
    if (DebProgressCheckAbort()) return -1;
    DebProgressStep(1);
    TraceFrame f{};
    const int r = multi ? (instructions ? trc_read_multi_instr(n, 1, &f) : trc_read_multi(n, 1, &f))
                        : (instructions ? trc_read_instr(n, 1, &f) : trc_read_data(n, 1, &f));
    if (r != 0) return r;
    // Both end frames are part of the sum. An instruction frame counts only with valid data, a
    // data frame in any case.
    if (!instructions || f.word[kTfDataValid]) sum = i64_uadd_u(sum, f.word[kTfTimeCount]);
    if (f.word[kTfDevice] == 2) tool_hold = true;
  }
  if (multi && trc_multi_frame_block(a) != trc_multi_frame_block(b)) text += "(Block over)";
  // A sum of zero leaves only the frame numbers and a possible block note, without a time or the
  // Tool-Hold remark.
  if (!i64_is_zero(sum)) {
    char time[64];
    // The counts are in the same steps of 25 as in trc_time32_text, so a sum of 6 is passed on as
    // 150.
    timer_time_format(i64_umul_u(sum, 25), time, sizeof time);
    text += time;
    if (tool_hold) text += "(Tool-Hold mingles)";
  }
  copy_cut(text, out, size);
  return 0;
}
