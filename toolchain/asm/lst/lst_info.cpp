// The information page at the front of the listing: how the assembly was
// run, what it read and where it looked. Every line of it is framed. The
// linker copies this page into its absolute list and reads the command
// line back out of it (the text from column 38 to the frame, from the
// "Command line" line to the "Total errors" line), so the columns below
// are part of the file format.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/lst/listing.h"
#include "toolchain/asm/time_text.h"

namespace qasm::lst {
namespace {

constexpr const char* kTestModeText = "//TestMode//";
constexpr const char* kNone = "-None-";
constexpr const char* kFileHeader = "NO NEST     ______-FILE-NAME                     CREATE DATE/TIME";
constexpr const char* kSeparator =
    "-- -------- ------------------------------------ ------------------------";
constexpr char kFrame = '|';
constexpr int kFrameRight = 76;
constexpr size_t kReadPiece = 4096;

// Columns of the page.
constexpr int kLabelColumn = 14;
constexpr int kColonColumn = 35;
constexpr int kValueColumn = 38;
constexpr int kValueWidth = 37;
constexpr int kVariableTextColumn = 51;
constexpr int kVariableTextWidth = 24;
constexpr int kEnvValueColumn = 53;
constexpr int kEnvValueWidth = 22;
constexpr int kTableColumn = 2;
constexpr int kNestColumn = 5;
constexpr int kNestWidth = 8;
constexpr int kNameColumn = 14;
constexpr int kNameWidth = 36;
constexpr int kShortNameColumn = 26;
constexpr int kDateColumn = 51;

// A text placed as it stands, never wider than the page's frame.
void put_at(Listing& L, std::string_view text, int column, int line) {
  put_field(L, text, Field{column, kFrameRight - column}, line);
}

void label(Listing& L, const char* text, int line) {
  put_at(L, text, kLabelColumn, line);
  put_at(L, ":", kColonColumn, line);
}

// A label with its value from column 38, continued on further lines;
// the result is the number of lines used.
int labelled(Listing& L, const char* text, std::string_view value, int line) {
  label(L, text, line);
  return place_text(L, value, kValueColumn, kValueWidth, line);
}

bool fixed_times(const be::BeRun& run) { return run.fixed_time || run.is_set(kOpt_tt); }

std::string modification_time(const be::BeRun& run, const std::string& name) {
  const std::optional<std::string> t = file_time_text(name, fixed_times(run));
  return t ? date_form(*t) : std::string(kNone);
}

std::string file_header(const char* word) {
  std::string header = kFileHeader;
  header.replace(header.find("______"), 6, word);
  return header;
}

void command_line(Listing& L) {
  const be::BeRun& run = L.run;
  const int n = labelled(L, "Command line", run.test_mode ? kTestModeText : run.command_line, 1);
  group_line(L, n + 1);
  put_lines(L);
}

void totals(Listing& L) {
  const msg::Counters& c = L.run.diag.counters();
  struct Total {
    const char* label;
    int32_t count;
    std::optional<uint32_t> first;
  };
  const Total rows[] = {{"Total errors", c.errors, c.first_error_position},
                        {"Total warnings", c.warnings, c.first_warning_position}};
  int line = 1;
  for (const Total& t : rows) {
    if (t.count != 0) put_at(L, "**", 11, line);
    label(L, t.label, line);
    put_at(L, number_text("%3lu", static_cast<unsigned long>(t.count)), kValueColumn, line);
    if (t.count != 0)
      put_at(L, number_text("( First Line:%5lu )", t.first.value_or(0) % 100000), 45, line);
    ++line;
  }
  if (c.errors == 0 && c.warnings == 0) put_at(L, "There were no errors.", 40, line++);
  group_line(L, line);
  put_lines(L);
}

std::string list_file_name(const Listing& L) {
  if (!L.target.empty()) return L.target;
  return L.run.slots[kSlotList].name.value_or(kNone);
}

void output_files(Listing& L) {
  const be::BeRun& run = L.run;
  const std::optional<std::string>& object = run.slots[kSlotObject].name;
  const std::string object_text = run.value(kOptObject) != 0 && object ? *object : std::string(kNone);
  int line = 1;
  line += labelled(L, "Object file", object_text, line);
  line += labelled(L, "List file", list_file_name(L), line);
  group_line(L, line + 1);
  put_lines(L);
}

// One entry of a file table: its number, nesting marks, time and name,
// and for an option file the lines it holds.
void file_entry(Listing& L, int number, int nest, const std::string& name, bool option_file,
                std::vector<char>* contents) {
  const be::BeRun& run = L.run;
  put_at(L, kSeparator, kTableColumn, 1);
  if (nest > 0) put_field(L, std::string(static_cast<size_t>(nest), '*'), Field{kNestColumn, kNestWidth}, 2);
  put_at(L, number_text("%2lu", static_cast<unsigned long>(number)), kTableColumn, 2);
  put_at(L, modification_time(run, name), kDateColumn, 2);
  if (run.test_mode) {
    put_at(L, kTestModeText, kNameColumn, 2);
    const std::string shown = option_file ? std::string("<option-file>") : plat::name_of(name);
    place_text(L, shown, kShortNameColumn, kNameColumn + kNameWidth - kShortNameColumn, 2);
  } else {
    place_text(L, name, kNameColumn, kNameWidth, 2);
  }
  put_lines(L);
  if (!contents) return;

  put_at(L, std::string(kNameWidth, '-'), kNameColumn, 1);
  put_lines(L);
  std::FILE* f = std::fopen(name.c_str(), "r");
  if (!f) {
    put_at(L, "-CANNOT OPEN-", kNameColumn, 1);
    put_lines(L);
    return;
  }
  while (std::fgets(contents->data(), static_cast<int>(contents->size()), f)) {
    place_file_line(L, contents->data(), kNameColumn, kNameWidth, 1);
    put_lines(L);
  }
  std::fclose(f);
}

void source_files(Listing& L) {
  put_at(L, file_header("SOURCE"), kTableColumn, 1);
  put_lines(L);
  int number = 0;
  for (const FileRecord& r : L.run.files.records)
    file_entry(L, number++, r.level, r.line_name ? *r.line_name : r.name, false, nullptr);
  put_at(L, kSeparator, kTableColumn, 1);
  group_line(L, 3);
  put_lines(L);
}

void current_path(Listing& L) {
  std::string cwd;
  if (!L.run.test_mode) {
    std::vector<char> buffer(4096);
    if (::getcwd(buffer.data(), buffer.size())) cwd = buffer.data();
  }
  labelled(L, "Current path", L.run.test_mode ? kTestModeText : cwd, 1);
  put_lines(L);
}

// A path that an environment variable may set: the variable's name, and
// "-None-" before the text when it is not set.
void variable_path(Listing& L, const char* text, const char* variable, const std::string& path) {
  label(L, text, 1);
  char name[64];
  std::snprintf(name, sizeof name, "%-10s =", variable);
  put_at(L, name, kValueColumn, 1);
  std::string shown;
  if (L.run.test_mode) shown = kTestModeText;
  else if (!std::getenv(variable)) shown = std::string(kNone) + " = " + path;
  else shown = path;
  place_text(L, shown, kVariableTextColumn, kVariableTextWidth, 1);
  put_lines(L);
}

// The default option file's directory as the option analyser was given
// it, with the file's own name in parentheses.
std::string default_option_text(const be::BeRun& run) {
  std::string directory = plat::directory_of(run.default_option_file);
  if (directory.empty()) directory = "./";
  return directory + " (" + plat::name_of(run.default_option_file) + ")";
}

void paths(Listing& L) {
  const be::BeRun& run = L.run;
  current_path(L);
  const char* inc = std::getenv("INC513");
  variable_path(L, "Include path", "INC513", inc ? std::string(inc) : run.lib_dir + "include");
  variable_path(L, "Work file path", "TMP", run.work_dir);
  variable_path(L, "Default Option file", "OPT513", default_option_text(run));

  const char* env = std::getenv("OPT_QASM513S");
  if (!env) return;
  label(L, "Option Default Env.", 1);
  char name[64];
  std::snprintf(name, sizeof name, "%-10s =", "OPT_QASM513S");
  put_at(L, name, kValueColumn, 1);
  std::string value = run.test_mode ? std::string(kTestModeText) : std::string(env);
  for (char& ch : value)
    if (ch == '\t') ch = ' ';
  place_text(L, value, kEnvValueColumn, kEnvValueWidth, 1);
  put_lines(L);
}

void option_files(Listing& L) {
  be::BeRun& run = L.run;
  if (run.option_files.empty()) return;
  put_at(L, file_header("OPTION"), kTableColumn, 3);
  put_lines(L);
  std::vector<char> buffer = guarded(run, "LST-buf", [] { return std::vector<char>(kReadPiece); });
  int number = 0;
  for (const cap::OptionFileRecord& f : run.option_files) file_entry(L, number++, f.level, f.name, true, &buffer);
  put_at(L, kSeparator, kTableColumn, 1);
  put_lines(L);
}

void closing_line(Listing& L) {
  std::string line(kFrameRight + 1, '_');
  line.front() = kFrame;
  line.back() = kFrame;
  put_field(L, line, Field{0, kFrameRight + 1}, 1);
  put_lines(L);
  if (L.pl != 0 && L.pl >= L.page_lines + 2) {
    write_raw_line(L, "");
    write_raw_line(L, "");
  }
}

}  // namespace

void information_list(Listing& L) {
  L.part = kPartInformation;
  reset_template(L, kFrame);
  page_heading(L);
  command_line(L);
  totals(L);
  output_files(L);
  source_files(L);
  paths(L);
  option_files(L);
  closing_line(L);
}

}  // namespace qasm::lst
