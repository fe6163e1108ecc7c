// SET, SHOW, CANCEL, ENABLE and DISABLE RAMCHECK: the memory locations the
// emulator samples while the program runs, the sampling interval and the
// log file's name and format.
#include <vector>

#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/paths.h"

namespace anlcmd {
namespace {

// These are positions in the SET RAMCHECK qualifier list, and qual() is asked by position. The
// order must therefore match the order in which the command's qualifiers are defined.
inline constexpr int kSlotSize = 0, kSlotSampling = 1, kSlotLogName = 2, kSlotFormat = 3;
inline constexpr int32_t kFormatMeridax = 0, kFormatCsv = 1;
inline constexpr size_t kPathRoom = 4096;

// Returns 0 when RAMCHECK can be used and otherwise pushes the refusal and returns its code. Each
// handler below calls it first, before it looks at arguments or touches a channel.
int feature_test() {
  if (!ramchk_option_enabled()) return err_push_int(kErrNotSupported, 2);
  if (has_fpga_bit()) return err_push_int(kErrDebugFunction, 4);
  return 0;
}

struct Channel {
  deb_addr address;
  int32_t size;
};

// The used channels: an unbroken run from channel 0.
std::vector<Channel> channels() {
  std::vector<Channel> out;
  // The first channel that can't be read ends the list, so the index in the result is also the
  // channel number. SET and CANCEL rely on that when they pass an index back as a channel.
  for (int32_t c = 0; c < ramchk_max_channel(); ++c) {
    Channel ch{};
    if (ramchk_get_area(c, &ch.address, &ch.size) != 0) break;
    out.push_back(ch);
  }
  return out;
}

// Reads the first item without a test, so callers check count and kind_end beforehand.
const deb_addr& address_of(const cmd_args* args) { return cmd_arg_expr(args->items[0])->start; }

int set_log(const cmd_args* args) {
  // Anything but the CSV qualifier selects kFormatMeridax, so giving just a name also sets the
  // format. The format is settled first because the default extension, .CSV or .SRL, follows from
  // it.
  const int32_t format = qual(args, kSlotFormat) == kQualCsv ? kFormatCsv : kFormatMeridax;
  ramchk_set_format(format);
  std::vector<char> name(kPathRoom + 8, '\0');
  path_add_default_ext(cmd_arg_text(args->items[0]), name.data(), format == kFormatCsv ? ".CSV" : ".SRL");
  ramchk_set_log_name(name.data());
  return 0;
}

// An address already sampled keeps its channel and just takes the new size; a new address goes to
// the first channel after the run. With channels 0 to 2 in use, the address of channel 1 rewrites
// channel 1, while an unknown one gets channel 3. A full table therefore still accepts a change to
// an existing address.
int set_channel(const cmd_args* args) {
  // Size 0 is a byte and 1 a word, the coding SHOW prints; word is the default.
  const int32_t size = qual(args, kSlotSize) == kQualByteUnit ? 0 : 1;
  const deb_addr& address = address_of(args);
  const std::vector<Channel> used = channels();
  int32_t channel = static_cast<int32_t>(used.size());
  for (size_t c = 0; c < used.size(); ++c)
    if (used[c].address.address == address.address) channel = static_cast<int32_t>(c);
  if (channel >= ramchk_max_channel()) return err_push(kErrSetCount);
  return ramchk_set_area(channel, &address, size);
}

}  // namespace

int set_ramcheck(const cmd_args* args) {
  if (int e = feature_test(); e != 0) return e;
  if (args->count == 0 || args->items[0]->kind == kind_end) return err_push(kErrTooFew);
  if (qual(args, kSlotSampling)) {
    // The sampling form accepts the single value 1 and refuses other numbers.
    if (num_of(args->items[0]) != 1) return err_push(kErrParameter);
    return ramchk_set_interval(1);
  }
  if (qual(args, kSlotLogName) || qual(args, kSlotFormat)) return set_log(args);
  return set_channel(args);
}

int show_ramcheck(const cmd_args*) {
  if (int e = feature_test(); e != 0) return e;
  print(format("Logging mode   : %s", ramchk_is_enabled() ? "enable" : "disable"));
  print(format("Logging name   : %s", ramchk_get_log_name()));
  print(format("Logging format : %s", ramchk_get_format() == kFormatCsv ? "csv" : "MERIDAX"));
  const std::vector<Channel> used = channels();
  for (size_t c = 0; c < used.size(); ++c) {
    const char* size = used[c].size == 0 ? "byte" : used[c].size == 1 ? "word" : "????";
    std::string line = format("ch %X : %08X / %s", static_cast<unsigned>(c), used[c].address.address, size);
    // The added 3 stands for the " : " that goes between the line and the symbol, so the column
    // passed is the one where the symbol will start.
    const std::string symbol = symbol_text(used[c].address.address, line.size() + 3);
    if (!symbol.empty()) line += " : " + symbol;
    print(line);
  }
  return 0;
}

int cancel_ramcheck(const cmd_args* args) {
  if (int e = feature_test(); e != 0) return e;
  if (has_qual(args, kQualAll)) {
    // Goes through every possible channel rather than the used run, and stops with the error code
    // at the first one that fails.
    for (int32_t c = 0; c < ramchk_max_channel(); ++c)
      if (int e = ramchk_cancel_area(c); e != 0) return e;
    return 0;
  }
  if (args->count == 0 || args->items[0]->kind == kind_end) return err_push(kErrTooFew);
  const deb_addr& address = address_of(args);
  const std::vector<Channel> used = channels();
  size_t found = used.size();
  for (size_t c = 0; c < used.size() && found == used.size(); ++c)
    if (used[c].address.address == address.address) found = c;
  if (found == used.size()) return err_push(kErrAddress);
  ramchk_cancel_area(static_cast<int32_t>(found));
  // The channels after it move down one, so that the used ones stay a run.
  for (size_t c = found + 1; c < used.size(); ++c) {
    const int32_t to = static_cast<int32_t>(c - 1);
    if (ramchk_cancel_area(static_cast<int32_t>(c)) != 0 || ramchk_set_area(to, &used[c].address, used[c].size) != 0)
      break;
  }
  return 0;
}

int enable_ramcheck(const cmd_args*) {
  if (int e = feature_test(); e != 0) return e;
  return ramchk_enable(1);
}

int disable_ramcheck(const cmd_args*) {
  if (int e = feature_test(); e != 0) return e;
  return ramchk_enable(0);
}

}  // namespace anlcmd
