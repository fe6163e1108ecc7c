/*
 * Seven shared switches and the separate -@V are rows whose handlers set flags in the run's
 * ConsoleOptions; find_console_row picks the row for a name.
 */
#include "common/frame/console_options.h"

namespace frame {

namespace {

// The cast is unchecked: a context that is not a ConsoleRun makes every handler here undefined
// behaviour.
ConsoleOptions& of(cap::Context& run) { return static_cast<ConsoleRun&>(run).console; }

void banner_on(const cap::Item&, cap::Context& run) { of(run).banner = true; }
// Clears both flags, so a -V handled after -@V and -XV brings back the banner alone.
void banner_off(const cap::Item&, cap::Context& run) { of(run).banner = of(run).reader_version = false; }
void banner_and_reader(const cap::Item&, cap::Context& run) { of(run).banner = of(run).reader_version = true; }
void help(const cap::Item&, cap::Context& run) { of(run).help = true; }
void cmsg_on(const cap::Item&, cap::Context& run) { of(run).cmsg = true; }
void cmsg_off(const cap::Item&, cap::Context& run) { of(run).cmsg = false; }
void cwno_on(const cap::Item&, cap::Context& run) { of(run).cwno = true; }
void cwno_off(const cap::Item&, cap::Context& run) { of(run).cwno = false; }

constexpr cap::Kind kSwitch = cap::Kind::Switch;

// A new row goes in by character code, capitals before small letters (XV before Xcmsg), or the
// assertion below stops the build.
constexpr cap::Row kConsoleOptions[] = {
    cap::walked_row("V", kSwitch, banner_on),       cap::walked_row("XV", kSwitch, banner_off),
    cap::walked_row("Xcmsg", kSwitch, cmsg_off),    cap::walked_row("Xcwno", kSwitch, cwno_off),
    cap::walked_row("cmsg", kSwitch, cmsg_on),      cap::walked_row("cwno", kSwitch, cwno_on),
    cap::walked_row("help", kSwitch, help),
};
static_assert(cap::sorted_by_name(kConsoleOptions));

constexpr cap::Row kReaderVersion[] = {cap::walked_row("@V", kSwitch, banner_and_reader)};

}  // namespace

std::span<const cap::Row> console_options() { return kConsoleOptions; }

std::span<const cap::Row> reader_version_option() { return kReaderVersion; }

// An own row hides a shared one of the same name; nullptr means no table has it.
const cap::Row* find_console_row(std::span<const cap::Row> own, std::string_view name, bool with_reader) {
  if (const cap::Row* row = cap::find_row(own, name)) return row;
  if (const cap::Row* row = cap::find_row(kConsoleOptions, name)) return row;
  return with_reader ? cap::find_row(kReaderVersion, name) : nullptr;
}

}  // namespace frame
