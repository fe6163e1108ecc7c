/*
 * Saves and restores the session's registers as lines of text. Both directions take their order
 * from reg_saved_list, so a value is identified only by its line's position. A load parses every
 * line before the first register write, and a save reads every register before it prints, so bad
 * input or a failed read leaves the registers or the stream untouched. The named functions wrap
 * the stream functions with the default extension, the opening and the closing.
 */
#include "debugger/engine/registers/register_file.h"

#include <cstring>
#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/text/paths.h"
#include "platform/output_file.h"

namespace {

RegisterFileState g_file;

inline constexpr uint32_t kErrFormat = 520, kErrRead = 521, kNoticeOtherSet = 4611;
inline constexpr uint32_t kErrClose = 514, kErrOpen = 515;
inline constexpr size_t kLongestLine = 9;  // before the line feed, a carriage return counted
// Must hold the longest list: set 4 gives 19 + 4 = 23 codes.
inline constexpr int kSavedMost = 24;
inline constexpr const char* kDefaultExtension = ".rgt";
inline constexpr size_t kPathRoom = 1024;

// One line without its end: 0, or 521.
uint32_t read_line(std::FILE* f, std::string& line) {
  line.clear();
  for (;;) {
    const int c = std::fgetc(f);
    // The last line needs its line feed too: text cut off by the end of the file is an error.
    if (c == EOF) return kErrRead;
    if (c == '\n') break;
    if (line.size() == kLongestLine) return kErrRead;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 0;
}

// The whole line as a number of the radix.
bool number(const std::string& line, int radix, uint32_t* value) {
  if (line.empty()) return false;
  uint64_t v = 0;
  for (char c : line) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0 || d >= radix) return false;
    v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    // Tested after each digit, so v stays below 2^32 and the next 64-bit multiplication cannot
    // wrap, however long the line.
    if (v > 0xFFFFFFFFu) return false;
  }
  *value = static_cast<uint32_t>(v);
  return true;
}

std::string with_extension(const char* name) {
  char path[kPathRoom];
  if (std::strlen(name) + std::strlen(kDefaultExtension) >= sizeof path) return name;
  return path_add_default_ext(name, path, kDefaultExtension);
}

}  // namespace

RegisterFileState& register_file_state() { return g_file; }

int DebGetRegisterSetIndex() { return g_file.set_index; }
// An index outside 0-5 selects set 0, so 6 and -1 both become 0.
void DebSetRegisterSetIndex(int index) { g_file.set_index = index >= 0 && index < kRegisterSets ? index : 0; }

int reg_saved_list(int set_index, uint16_t* codes) {
  int n = 0;
  for (std::string_view name : kSavedCommon) codes[n++] = reg_number_by_name(std::string(name).c_str());
  if (set_index == 4)
    for (std::string_view name : kSavedStackCheck) codes[n++] = reg_number_by_name(std::string(name).c_str());
  if (set_index == 5)
    for (std::string_view name : kSavedTableBase) codes[n++] = reg_number_by_name(std::string(name).c_str());
  return n;
}

int reg_file_load(std::FILE* file) {
  std::string line;
  uint32_t version = 0, set = 0;
  if (uint32_t e = read_line(file, line); e != 0) return err_push(e);
  if (!number(line, 10, &version) || version != kRegisterFileVersion) return err_push(kErrFormat);
  if (uint32_t e = read_line(file, line); e != 0) return err_push(e);
  if (!number(line, 10, &set)) return err_push(kErrFormat);
  int index = static_cast<int>(set);
  // A differing set is only noted and loading goes on. Each set's list starts with the 19 common
  // registers, so set 0's list fits the first values of a file saved under another set; the
  // session's own index stays as it was.
  if (set != static_cast<uint32_t>(DebGetRegisterSetIndex())) {
    err_push(kNoticeOtherSet);
    index = 0;
  }
  uint16_t codes[kSavedMost];
  uint32_t values[kSavedMost];
  const int n = reg_saved_list(index, codes);
  for (int i = 0; i < n; ++i) {
    if (uint32_t e = read_line(file, line); e != 0) return err_push(e);
    if (!number(line, 16, &values[i])) return err_push(kErrFormat);
  }
  // Stops at the first failing write; the registers before it keep their new values.
  for (int i = 0; i < n; ++i)
    if (int r = reg_write_by_number(codes[i], values[i]); r != 0) return r;
  return 0;
}

int reg_file_save(std::FILE* file) {
  uint16_t codes[kSavedMost];
  uint32_t values[kSavedMost];
  const int set = DebGetRegisterSetIndex();
  const int n = reg_saved_list(set, codes);
  for (int i = 0; i < n; ++i)
    if (int r = reg_read_by_number(codes[i], &values[i]); r != 0) return r;
  std::fprintf(file, "%d\r\n%d\r\n", kRegisterFileVersion, set);
  // The width is fixed: 0x12 becomes 00000012, which with its carriage return just fits the
  // reader's limit of 9.
  for (int i = 0; i < n; ++i) std::fprintf(file, "%8.8x\r\n", values[i]);
  return 0;
}

int reg_file_load_named(const char* name) {
  const std::string path = with_extension(name);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return err_push_text(kErrOpen, path.c_str());
  const int r = reg_file_load(f);
  // A close failure is reported only after a good load, so an earlier error keeps its own result.
  if (std::fclose(f) != 0 && r == 0) return err_push(kErrClose);
  return r;
}

int reg_file_save_named(const char* name) {
  const std::string path = with_extension(name);
  plat::OutputFile out;
  if (!save_open(out, path, "wb")) return -1;
  const int r = reg_file_save(out.stream());
  return save_close(out, r, kErrClose);
}
