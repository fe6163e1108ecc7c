// The port simulation and the access widths in the debug set-up file.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/state/io_port.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/text/numbers.h"

namespace {

// Ids of the commands that gate the three kinds of lines: ReadSetup and WriteSetup both pass over
// a kind whose command is not allowed at the moment.
inline constexpr int kCmdInputPorts = 35704, kCmdOutputPorts = 35705, kCmdInterrupts = 35706;
// Stands in the name key of a port without a data file. On reading it replaces whatever name the
// file gave.
inline constexpr char kTerminal[] = "$TERMINAL";

// The simulation keys follow the commands that set them up.
bool available(int id) { return menu_cmd_allowed(menu_cmd_index(id), exec_is_running(), 0) != 0; }

// Puts n into a key pattern: "InputPort%dName" with 2 gives "InputPort2Name". A key is cut to 63
// characters.
std::string numbered(const char* format, int n) {
  char key[64];
  std::snprintf(key, sizeof key, format, n);
  return key;
}

// The text is copied into the returned string before the local buffer goes away.
std::string address_text(const deb_addr& a) {
  char text[16];
  return addr_to_text(&a, text, 0);
}

// "%s %ld %ld %d %d %d" and the like: the address text and the numbers.
bool split_numbers(const std::string& value, std::string& address, long* numbers, int count) {
  // Splits "1000 255 0 1 0 1" with a count of 5 into the address "1000" and the numbers 255, 0, 1,
  // 0, 1. The address stays text, as it is hexadecimal while the numbers are decimal. Anything
  // after the last wanted number is ignored.
  char first[2048];
  if (std::sscanf(value.c_str(), "%2047s", first) != 1) return false;
  address = first;
  const char* at = value.c_str() + value.find(first) + std::strlen(first);
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    numbers[i] = std::strtol(at, &end, 10);
    // strtol did not move, so the line has too few numbers. The caller must drop it, although some
    // of the outputs are already set.
    if (end == at) return false;
    at = end;
  }
  return true;
}

// The addresses are written in hexadecimal: they are read so whatever the
// default radix the file set.
int read_address(const std::string& text, deb_addr* out) {
  // The radix is a setting shared with other code, so it is put back before the result is
  // returned, after a failed conversion too.
  const int radix = radix_get();
  radix_set(16);
  const int r = expr_to_addr(text.c_str(), out);
  radix_set(radix);
  return r;
}

}  // namespace

// Keys are numbered from 0 and reading ends at the first number ReadString does not answer. A line
// that does not parse is passed over without ending the loop. The result is 0 in either case.
int CDebIOPort::ReadSetup(CDebSetup& setup) {
  setup.SetSection("Simulation Environment");
  std::string value;
  if (available(kCmdInterrupts))
    for (int n = 0; setup.ReadString(numbered("Interrupt%d", n).c_str(), value) == 0; ++n) {
      // The first and the last blank enclose the mode: "3 2 1000" is interrupt 3, mode 2, period
      // 1000. With fewer than two blanks both searches give the same position and the line is
      // skipped.
      const size_t first = value.find(' '), last = value.rfind(' ');
      if (first == std::string::npos || last == first) continue;
      const int32_t number = static_cast<int32_t>(std::strtol(value.substr(0, first).c_str(), nullptr, 10));
      const uint32_t mode = static_cast<uint32_t>(std::strtoul(value.substr(first + 1, last - first - 1).c_str(), nullptr, 10));
      const uint32_t period = static_cast<uint32_t>(std::strtoul(value.substr(last + 1).c_str(), nullptr, 10));
      SetExtInt(number, mode, period, 1);
    }
  for (int kind : {kPortInput, kPortOutput}) {
    if (!available(kind == kPortInput ? kCmdInputPorts : kCmdOutputPorts)) continue;
    const char* key = kind == kPortInput ? "InputPort%d" : "OutputPort%d";
    const char* name_key = kind == kPortInput ? "InputPort%dName" : "OutputPort%dName";
    for (int n = 0; setup.ReadString(numbered(key, n).c_str(), value) == 0; ++n) {
      long f[5] = {};
      std::string address;
      // An input line holds address, mask, period, text, size code and file; an output line has no
      // period. The running index i below closes that gap, so the order of these reads must match
      // the order WriteSetup prints.
      const int fields = kind == kPortInput ? 5 : 4;
      if (!split_numbers(value, address, f, fields)) continue;
      PortSimulation r;
      if (read_address(address, &r.address) != 0) continue;
      int i = 0;
      r.mask = static_cast<uint32_t>(f[i++]);
      if (kind == kPortInput) r.period = static_cast<uint32_t>(f[i++]);
      r.text = static_cast<int32_t>(f[i++]);
      r.size_code = static_cast<int32_t>(f[i++]);
      r.file = static_cast<int32_t>(f[i++]);
      setup.ReadString(numbered(name_key, n).c_str(), r.name);
      if (!r.file) r.name = kTerminal;
      if (kind == kPortInput) SetInput(r);
      else SetOutput(r);
    }
  }
  return 0;
}

// The section is emptied first. Otherwise lines of an earlier, longer list would stay behind the
// new ones, and ReadSetup would take them up. The first write that fails ends the save with -1.
int CDebIOPort::WriteSetup(CDebSetup& setup) {
  setup.SetSection("Simulation Environment");
  if (setup.ClearSection() != 0) return -1;
  char value[2200];
  if (available(kCmdInterrupts)) {
    // Counts the lines written, not the interrupts: with 1 and 4 switched on, the keys are
    // Interrupt0 and Interrupt1. A gap in the numbers would end ReadSetup's loop early.
    int n = 0;
    for (int32_t i = 0; i < ext_int_count(); ++i) {
      uint32_t mode = 0, period = 0;
      if (GetExtInt(i, mode, period) != 0 || mode == 0) continue;
      std::snprintf(value, sizeof value, "%d %u %u", i, mode, period);
      if (setup.WriteString(numbered("Interrupt%d", n++).c_str(), value) != 0) return -1;
    }
  }
  for (int kind : {kPortInput, kPortOutput}) {
    if (!available(kind == kPortInput ? kCmdInputPorts : kCmdOutputPorts)) continue;
    // Starts again at 0 for outputs, and grows only after both the line and its name are written,
    // so the two keys of a port share one number.
    int n = 0;
    for (const Entry& e : table(kind)) {
      if (!e.in_use) continue;
      const std::string address = address_text(e.address);
      if (kind == kPortInput)
        std::snprintf(value, sizeof value, "%s %ld %ld %d %d %d", address.c_str(), static_cast<long>(e.mask),
                      static_cast<long>(e.period), e.text, e.size_code, e.file);
      else
        std::snprintf(value, sizeof value, "%s %ld %d %d %d", address.c_str(), static_cast<long>(e.mask), e.text,
                      e.size_code, e.file);
      const char* key = kind == kPortInput ? "InputPort%d" : "OutputPort%d";
      const char* name_key = kind == kPortInput ? "InputPort%dName" : "OutputPort%dName";
      if (setup.WriteString(numbered(key, n).c_str(), value) != 0) return -1;
      if (setup.WriteString(numbered(name_key, n).c_str(), e.file ? e.name.c_str() : kTerminal) != 0) return -1;
      ++n;
    }
  }
  return 0;
}

// A line such as "1000 1FFF 16" gives the two ends of an area in hexadecimal and its width in
// decimal. Lines with a missing field or an address that does not convert are skipped.
int CDebIOPort::ReadAccessWidths(CDebSetup& setup) {
  setup.SetSection("Access Width");
  std::string value;
  for (int n = 0; setup.ReadString(numbered("Access%d", n).c_str(), value) == 0; ++n) {
    char start[2048], end[2048];
    int width = 0;
    if (std::sscanf(value.c_str(), "%2047s %2047s %d", start, end, &width) != 3) continue;
    deb_addr_range r{};
    if (read_address(start, &r.start) != 0 || read_address(end, &r.end) != 0) continue;
    // The width is written as a decimal number and read as one.
    CallWvdiMemSetAccessBusWidth2(&r, width);
  }
  return 0;
}

// Unlike WriteSetup this does not clear the section: it overwrites the keys from Access0 on and
// removes the surplus at the end.
int CDebIOPort::WriteAccessWidths(CDebSetup& setup) {
  setup.SetSection("Access Width");
  int n = 0;
  deb_addr_range r{};
  int32_t width = 0;
  // An area is there when the target answers 1; a target without the
  // service answers its refusal for every n, which is no fault of the
  // save and must not reach the user.
  const int32_t errors = err_count();
  for (; CallWvdiMemGetAccessBusWidth2(n, &r, &width) == 1; ++n) {
    char value[64];
    std::snprintf(value, sizeof value, "%s %s %d", address_text(r.start).c_str(), address_text(r.end).c_str(), width);
    if (setup.WriteString(numbered("Access%d", n).c_str(), value) != 0) return -1;
  }
  while (err_count() > errors) err_remove(errors);
  // n still holds the number of areas written. If the file had five and there are now three,
  // Access3 and Access4 are deleted here, up to the first number not found.
  std::string old;
  for (; setup.ReadString(numbered("Access%d", n).c_str(), old) == 0; ++n) setup.DeleteKey(numbered("Access%d", n).c_str());
  return 0;
}
