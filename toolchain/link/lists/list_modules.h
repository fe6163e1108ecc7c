// What the section map, local symbol and cross-reference lists share:
// the modules of the link in input order, the frame every list runs in
// (its phase, log line, file, completion line and maximum), and the
// numbered module lines each list begins with.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/lists/list_page.h"

namespace lnk {

// Every module of every usable input file, in input order; f returns
// false to stop.
void for_each_linked_module(const LinkContext& run, const InputState& input,
                            const std::function<bool(const InputFile&, const Module&)>& f);

// The modules of the link in input order: entry n is module number n + 1
// of the lists.
std::vector<const Module*> linked_modules(const LinkContext& run, const InputState& input);

// One list: the phase and its log line, the counts of the completion
// line afresh, the file opened under a work name (9015 when it cannot
// be); while the list's maximum is below 3 the body writes it; then the
// file kept unless the body returned 3 or a write failed, the completion
// line, and the phase ended. The list's maximum.
int run_list(LinkContext& run, Phase phase, const char* log_line, const std::string& name,
             const std::function<int(ListPage&)>& body);

// The maximum of the running list phase, for the lines that are written
// only while it is below 2.
int list_maximum(const LinkContext& run);

// The list's first page: its title, "Module(s)" and one line a module,
// its number right-aligned in columns 1-3, "." in 4 and the name from 6.
void write_module_lines(ListPage& page, std::string_view title, const std::vector<const Module*>& modules);

// A column header: the text, blanks up to the column before the last, and
// "C" in the last column.
std::string column_header_line(const ListPage& page, std::string_view text);

// An absolute number's bytes as hexadecimal digits (at most 7 bytes, "&"
// after the seventh), padded on the left to 8 digits with `pad`.
std::string number_bytes_text(std::span<const uint8_t> bytes, char pad);

}  // namespace lnk
