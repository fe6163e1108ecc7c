// Writes the assembler source of the executor cases and decode snippets
// (executor_cases.h): one absolute code section, each case under an
// exported label of its name, its statements one to a line. The test
// build assembles it with qasm513s.
#include <cstdio>
#include <string>
#include <string_view>

#include "targets/wv513f3/tests/common_case_snippets.h"
#include "targets/wv513f3/tests/executor_cases.h"
#include "targets/wv513f3/tests/one_byte_cases.h"
#include "targets/wv513f3/tests/operand_map_cases.h"
#include "targets/wv513f3/tests/second_byte_cases.h"
#include "targets/wv513f3/tests/second_core_string_snippets.h"
#include "targets/wv513f3/tests/second_core_cases.h"

namespace {

// Each bar separates two statements: "A|B" becomes two indented lines. The text after the last bar
// is written too, so an empty source still gives one blank line.
void write_statements(std::string& out, std::string_view source) {
  for (;;) {
    const size_t bar = source.find('|');
    // With no bar left, find gives npos and substr takes the whole rest.
    out.append("        ").append(source.substr(0, bar)).append("\n");
    if (bar == std::string_view::npos) return;
    source.remove_prefix(bar + 1);
  }
}

// Names must be unique over all the tables, since the image reader keys labels by name and would
// keep only one address.
void write_labelled(std::string& out, const char* name, const char* source) {
  out.append("        .EXPORT ").append(name).append("\n");
  out.append(name).append(":\n");
  write_statements(out, source);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: case_source output.asm\n");
    return 2;
  }
  // A 24-bit address takes eight characters and the terminating zero, so 16 are enough.
  char locate[16];
  std::snprintf(locate, sizeof locate, "0x%06X", executor_cases::kCaseSection);
  std::string out =
      "; The executor cases and decode snippets of the fast simulator's\n"
      "; engine tests, written by case_source from executor_cases.h.\n"
      "        .PROGRAM cases\n"
      "        .SECTION CASES, CODE, LOCATE=";
  out.append(locate).append("\n");
  // The tables follow one another in a single section, so this order sets the addresses. Each
  // entry's label also ends the bytes of the entry before it when they are read back by label.
  for (const executor_cases::Case& c : executor_cases::kCases) write_labelled(out, c.name, c.source);
  for (const executor_cases::Snippet& s : executor_cases::kSnippets) write_labelled(out, s.name, s.source);
  for (const executor_cases::Case& c : executor_cases::kOperandMapCases) write_labelled(out, c.name, c.source);
  for (const executor_cases::Snippet& s : executor_cases::kOperandMapSnippets) write_labelled(out, s.name, s.source);
  for (const executor_cases::Case& c : executor_cases::kOneByteCases) write_labelled(out, c.name, c.source);
  for (const executor_cases::Snippet& s : executor_cases::kOneByteSnippets) write_labelled(out, s.name, s.source);
  for (const executor_cases::Case& c : executor_cases::kSecondByteCases) write_labelled(out, c.name, c.source);
  for (const executor_cases::Snippet& s : executor_cases::kSecondByteSnippets) write_labelled(out, s.name, s.source);
  for (const executor_cases::Snippet& s : executor_cases::kSecondCoreStringSnippets) write_labelled(out, s.name, s.source);
  for (const executor_cases::Snippet& s : executor_cases::kCommonCaseSnippets) write_labelled(out, s.name, s.source);
  for (const executor_cases::Case& c : executor_cases::kSecondCoreCases) write_labelled(out, c.name, c.source);
  // The last case ends where the section does.
  out.append("        .EXPORT cases_end\ncases_end:\n        .END\n");
  // The text goes to a temporary file beside the output and is renamed at the end, so a failed
  // write leaves no half-written file under the final name.
  const std::string work = std::string(argv[1]) + ".tmp";
  std::FILE* f = std::fopen(work.c_str(), "wb");
  if (!f) {
    std::perror(work.c_str());
    return 1;
  }
  const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so that the file is closed even after a short write, and it reports errors
  // in flushing the buffer. The rename runs only if both succeeded.
  if (std::fclose(f) != 0 || !written || std::rename(work.c_str(), argv[1]) != 0) {
    std::perror(argv[1]);
    std::remove(work.c_str());
    return 1;
  }
  return 0;
}
