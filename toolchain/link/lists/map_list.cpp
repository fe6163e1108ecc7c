/*
 * Writes the map list, starting with the Control List, which is rebuilt from work files: the
 * record of the options and the copy of the messages. write_map_file() opens the page and sets up
 * the usage areas before any part runs, since the Mapping List adds its ranges to them and the
 * usage list reads them afterwards. The parts share one MapList, and a failed page write keeps the
 * later lists from starting. The Control List comes even for a run with errors, while the lists of
 * the link's results need a message level below 3.
 */
#include "toolchain/link/lists/map_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/textfile.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/work_files.h"
#include "toolchain/link/lists/map_list_parts.h"
#include "toolchain/link/output/check_sums.h"

namespace lnk {

namespace {

// The blank belongs to the prefix, so cutting its length from "-f link.opt" leaves just
// "link.opt".
constexpr std::string_view kOptionFileWord = "-f ";
constexpr std::string_view kFromOptionFile = "@ ";
constexpr int kOptionColumn = 2;
constexpr int kModuleNumberColumn = 1;
constexpr int kModuleNameColumn = 7;

// A line of the Control List: free text that ends after its last
// character, not with all the page's blanks.
void text_line(ListPage& page, int column, std::string_view text) {
  page.put(page.put(column, text), "\n");
  page.write_line();
}

// The lines of a work file, or false when it cannot be read.
bool read_lines(const std::string& path, std::vector<std::string>& lines) {
  if (path.empty()) return false;
  plat::TextReader in;
  if (!in.open(path)) return false;
  std::string line;
  while (in.getline(line)) lines.push_back(line);
  // On a read error the lines read so far stay in the vector. For the option record, false makes
  // write_control_list() leave out both the option files and the controls.
  return !in.failed();
}

// Shows only the file names. The same "-f" lines appear again, whole, under the controls, which do
// not filter them.
void option_files(MapList& map, const std::vector<std::string>& record) {
  ListPage& page = map.page;
  text_line(page, 0, "Option File(s)");
  bool any = false;
  for (const std::string& line : record) {
    if (!std::string_view(line).starts_with(kOptionFileWord)) continue;
    text_line(page, kOptionColumn, std::string_view(line).substr(kOptionFileWord.size()));
    any = true;
  }
  if (!any) text_line(page, 0, "  ** no use **");
}

// Each option on a line of its own; one too long for the page goes on at
// the same column on the next lines, each full one marked "+".
void controls(MapList& map, const std::vector<std::string>& record) {
  ListPage& page = map.page;
  text_line(page, 0, "Control(s)");
  for (const std::string& line : record) {
    if (line.empty()) continue;
    std::string_view option = line;
    int column = kOptionColumn;
    if (option.starts_with(kFromOptionFile)) {
      page.put(column, kFromOptionFile);
      option.remove_prefix(kFromOptionFile.size());
      // Moves the start behind the "@ " mark, so the option and its continuation lines all begin
      // at column 4.
      column += static_cast<int>(kFromOptionFile.size());
    }
    // At least 1, so that each turn of the loop below takes something off the option and the loop
    // ends.
    const size_t width = static_cast<size_t>(std::max(page.name_width(column), 1));
    // With a width of 10, an option of 25 characters gives two full lines marked "+" and a last
    // one of 5. One of exactly 10 fits and gets no mark.
    while (option.size() > width && !map.stopped()) {
      page.put(column, option.substr(0, width));
      page.put_char(page.width() - 1, '+');
      page.write_line();
      option.remove_prefix(width);
    }
    text_line(page, column, option);
  }
}

void input_modules(MapList& map) {
  LinkContext& run = map.run;
  ListPage& page = map.page;
  text_line(page, 0, "Input Module(s)");
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    // An input past the end of set_of_input has no set and is listed as not used, like one that is
    // unusable or whose set holds no modules.
    const ModuleSet* set = i < map.link.input.set_of_input.size() ? map.link.input.set_of_input[i] : nullptr;
    const bool used = set && !run.inputs[i].unusable && !set->modules.empty();
    char number[24];
    // Five places from column 1 end at column 5, which leaves one blank before the name at column
    // 7.
    std::snprintf(number, sizeof number, "%5zu", i + 1);
    page.put(kModuleNumberColumn, number);
    std::string text(run.inputs[i].name);
    text += '(';
    text += used ? set->module_name : std::string_view("* NOT USED *");
    text += ')';
    text_line(page, kModuleNameColumn, text);
  }
}

// The messages of the run so far: the copy is closed first, so that what
// the list itself reports does not come into it.
void errors(MapList& map) {
  LinkContext& run = map.run;
  ListPage& page = map.page;
  text_line(page, 0, "Error(s)");
  run.diag.sink.close_copy();
  std::vector<std::string> copy;
  read_lines(run.temps.message_copy, copy);
  bool any = false;
  const size_t width = static_cast<size_t>(page.width());
  for (const std::string& line : copy) {
    // Only lines that begin with "*" count as messages; when there are none, the "Nothing" line is
    // written.
    if (line.empty() || line[0] != '*') continue;
    any = true;
    // Cuts a long message into pieces of the page's width: 200 characters on a page of 80 give
    // lines of 80, 80 and 40.
    for (size_t at = 0; at < line.size(); at += width) page.write_text(std::string_view(line).substr(at, width));
  }
  if (!any) text_line(page, 5, "** Nothing **");
}

// The longest result, "CRC32=0x" and eight digits, has 16 characters and just fills the column
// check_sums() gives it.
std::string algorithm_text(const CheckSumRequest& request) {
  char text[32];
  switch (request.algorithm) {
    case CheckSumAlgorithm::kSum16: std::snprintf(text, sizeof text, "SUM16=%1u", request.parameter); break;
    case CheckSumAlgorithm::kSum32: std::snprintf(text, sizeof text, "SUM32=%1u", request.parameter); break;
    case CheckSumAlgorithm::kCrc16: std::snprintf(text, sizeof text, "CRC16=0x%04X", request.parameter); break;
    case CheckSumAlgorithm::kCrc32: std::snprintf(text, sizeof text, "CRC32=0x%08X", request.parameter); break;
  }
  return text;
}

void check_sums(MapList& map) {
  LinkContext& run = map.run;
  ListPage& page = map.page;
  text_line(page, 0, "Check Sum(s)");
  text_line(page, 0, "  S_Addr.   -E_Addr.     Algorithm         Value");
  for (const CheckSumRequest& request : run.lists.check_sum_requests) {
    // One request may cover several ranges but has one result, so the algorithm and value stand on
    // its first line and further ranges show only their addresses.
    bool first = true;
    for (const AddressRange& r : request.ranges) {
      char text[96];
      if (first) {
        const char* value_format = width_of(request.algorithm) == 16 ? "0x%04X" : "0x%08X";
        char value[16];
        std::snprintf(value, sizeof value, value_format, request.result);
        std::snprintf(text, sizeof text, "  0x%08X-0x%08X  %-16s %s", r.start, r.end, algorithm_text(request).c_str(),
                      value);
      } else {
        std::snprintf(text, sizeof text, "  0x%08X-0x%08X", r.start, r.end);
      }
      first = false;
      page.write_text(text);
    }
  }
  page.write_empty_line();
}

}  // namespace

void write_control_list(MapList& map) {
  LinkContext& run = map.run;
  ListPage& page = map.page;
  page.start_list("Control List");
  // The record is read back through its path while this stream may still hold lines in its buffer;
  // without the flush the last options could be missing from the list.
  if (run.temps.option_record_stream) std::fflush(run.temps.option_record_stream);
  std::vector<std::string> record;
  if (read_lines(run.temps.option_record, record)) {
    option_files(map, record);
    page.write_empty_line();
    controls(map, record);
  }
  page.write_empty_line();
  input_modules(map);
  page.write_empty_line();
  errors(map);
  page.write_empty_line();
  if (!run.lists.check_sums.empty()) check_sums(map);
}

void write_map_file(LinkContext& run, const LinkResults& link) {
  if (run.map_name.empty()) return;  // the run ended before its names were made
  // The controls and the messages come from the work files: a list made
  // from records cut short (a full disk under TMP) would pass for whole.
  if (!records_whole(run)) {
    message(run, Msg::kWriteFailed, run.map_name);
    return;
  }
  MapList map(run, link);
  if (!map.page.open(run.map_name, Msg::kWriteFailed)) return;
  const bool usage = run.settings.rom_ram_info;
  if (usage) {
    // Stores the address of each area in run.lists, so those vectors must not change while the map
    // is being written.
    for (const Area& a : run.lists.ram) map.ram.push_back({&a, {}});
    for (const Area& a : run.lists.rom) map.rom.push_back({&a, {}});
  }
  write_control_list(map);
  if (!map.stopped() && run.diag.level() < 3) {
    write_mapping_list(map);
    if (usage && !map.stopped()) write_usage_list(map);
    if (!map.stopped()) write_symbol_list(map);
  }
  // Reached on each path once the page is open, also when a write failed or the later lists were
  // left out.
  map.page.finish(true);
}

}  // namespace lnk
