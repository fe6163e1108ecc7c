#include "tests/fuzz/tool_fuzz.h"

#include <fcntl.h>
#include <setjmp.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/msg/language.h"
#include "tests/scratch.h"

// The tools end by calling exit(); linked with --wrap=exit, that call
// comes here and, inside a run, jumps back to run_tool. A jump passes the
// tool's destructors by, which the tool's own ending would never have run
// either: what it leaves open is closed after the run.
extern "C" [[noreturn]] void __real_exit(int code);

namespace {

sigjmp_buf g_jump;
bool g_in_run = false;
int g_code = 0;
std::string g_folder;

void remove_folder() {
  std::error_code ec;
  if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
}

// The fuzz folder made and entered once a process, with TMP inside it and
// no option or library folder from outside.
void enter_folder() {
  if (!g_folder.empty()) return;
  std::string tmpl = (m513_test::scratch_root() / "m513_fuzz.XXXXXX").string();
  if (!mkdtemp(tmpl.data()) || chdir(tmpl.c_str()) != 0) std::abort();
  g_folder = tmpl;
  std::atexit(remove_folder);
  setenv("TMP", g_folder.c_str(), 1);
  for (const char* name : {"OPT513", "LIB513", msg::kLanguageVariable}) unsetenv(name);
}

constexpr int kMaxDescriptor = 1024;

std::vector<bool> open_descriptors() {
  std::vector<bool> open(kMaxDescriptor);
  for (int fd = 0; fd < kMaxDescriptor; ++fd) open[fd] = fcntl(fd, F_GETFD) != -1;
  return open;
}

uint8_t sum_of(const uint8_t* p, size_t n) {
  uint8_t s = 0;
  for (size_t i = 0; i < n; ++i) s = static_cast<uint8_t>(s + p[i]);
  return s;
}

int hex_value(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

const char kHexDigits[] = "0123456789ABCDEF";

// One line of S-format or Intel HEX from `at`: its bytes in hex pairs after
// the type, the last pair made the check sum of the others.
void fix_line(uint8_t* data, size_t begin, size_t end) {
  const bool srec = data[begin] == 'S';
  size_t first = begin + (srec ? 2 : 1);
  std::vector<size_t> pairs;
  for (size_t i = first; i + 1 < end; i += 2) {
    if (hex_value(data[i]) < 0 || hex_value(data[i + 1]) < 0) break;
    pairs.push_back(i);
  }
  if (pairs.size() < 2) return;
  uint8_t sum = 0;
  for (size_t k = 0; k + 1 < pairs.size(); ++k)
    sum = static_cast<uint8_t>(sum + (hex_value(data[pairs[k]]) << 4 | hex_value(data[pairs[k] + 1])));
  const uint8_t check = srec ? static_cast<uint8_t>(~sum) : static_cast<uint8_t>(-sum);
  data[pairs.back()] = static_cast<uint8_t>(kHexDigits[check >> 4]);
  data[pairs.back() + 1] = static_cast<uint8_t>(kHexDigits[check & 15]);
}

void fix_text(uint8_t* data, size_t size) {
  size_t begin = 0;
  while (begin < size) {
    size_t end = begin;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    if (end > begin && (data[begin] == 'S' || data[begin] == ':')) fix_line(data, begin, end);
    begin = end + 1;
  }
}

// Parts one after the other; zero bytes between them are a library's
// padding. Format 2 (from a start record 0x81 on) has 4-byte lengths but
// for the start records and the library header.
void fix_parts(uint8_t* data, size_t size) {
  bool wide = false;
  size_t at = 0;
  while (at + 3 <= size) {
    const uint8_t kind = data[at];
    if (kind == 0 && data[at + 1] == 0) {
      ++at;
      continue;
    }
    if (kind == 0x81) wide = true;
    const int width = wide && kind != 0x80 && kind != 0x81 && kind != 0xE0 ? 4 : 2;
    if (at + 1 + static_cast<size_t>(width) > size) return;
    uint64_t length = 0;
    for (int i = 1; i <= width; ++i) length = length << 8 | data[at + static_cast<size_t>(i)];
    if (length < static_cast<uint64_t>(2 + width) || length > size - at) return;
    const size_t last = at + static_cast<size_t>(length) - 1;
    data[last] = static_cast<uint8_t>(~sum_of(data + at, last - at));
    at += static_cast<size_t>(length);
  }
}

}  // namespace

extern "C" [[noreturn]] void __wrap_exit(int code) {
  if (g_in_run) {
    g_code = code;
    siglongjmp(g_jump, 1);
  }
  __real_exit(code);
}

namespace m513_fuzz {

int run_tool(Entry entry, const std::vector<std::string>& args) {
  enter_folder();
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::vector<bool> before = open_descriptors();
  // volatile: kept across the jump back.
  volatile int code = 0;
  if (sigsetjmp(g_jump, 1) == 0) {
    g_in_run = true;
    code = entry(static_cast<int>(words.size()), argv.data());
  } else {
    code = g_code;
  }
  g_in_run = false;
  // What the run left open: its buffers written out, its descriptors
  // closed, so that thousands of runs do not run out of them.
  std::fflush(nullptr);
  const std::vector<bool> after = open_descriptors();
  for (int fd = 3; fd < kMaxDescriptor; ++fd)
    if (after[fd] && !before[fd]) close(fd);
  return code;
}

void write_input(const std::string& name, const uint8_t* data, size_t size) {
  enter_folder();
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

size_t fix_check_sums(uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] == 'S' || data[0] == ':')
    fix_text(data, size);
  else
    fix_parts(data, size);
  return size;
}

}  // namespace m513_fuzz

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// Every target mutates through libFuzzer's own mutator, then the check sums
// are put right: a wrong one stops every reader at the framing.
// One mutation in eight keeps its wrong sums, for the framers' refusals.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
  const size_t mutated = LLVMFuzzerMutate(data, size, max_size);
  return seed % 8 == 0 ? mutated : m513_fuzz::fix_check_sums(data, mutated);
}
