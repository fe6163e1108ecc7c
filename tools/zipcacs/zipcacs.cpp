// A stand-in for the ZIPC tool's access library: the thirty ZIPC_...
// functions, answering from the scenario file ZIPCACS_SCENARIO names and
// logging every call with its arguments to the file ZIPCACS_LOG names.
// The prototype's connection state is the library's own.
//
// Scenario lines (blank lines and "#" comments skipped):
//   connect 0|1              what ZIPC_VIPConnect answers (1)
//   version MAJOR            the interface's major version (2)
//   port TEXT DIR WIDTH      a port of the prototype, in order
//   interrupt N              the interrupt number of ZIPC_GetVIPIntInfo
//   timer ID A B TIMEOUT     a timer's two words and its 64-bit time-out
//   memory ADDR UNIT COUNT B0 B1 ...   a memory block and its bytes (hex)
//   new-project PATH FLAG, project-update PATH FLAG
//   workspace-new PATH, workspace-update PATH, config-file PATH
//   make ENTRY...            one entry of the make information per line
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Port {
  std::string text;
  uint16_t direction = 0, width = 0;
};
struct Timer {
  int32_t a = 0, b = 0;
  uint64_t timeout = 0;
};
// unit and count come from the scenario line as written; load does not check them against the
// number of bytes that follow.
struct Block {
  uint32_t unit = 0;
  uint16_t count = 0;
  std::vector<uint8_t> bytes;
};

struct Scenario {
  int connect = 1;
  uint16_t major = 2;
  std::vector<Port> ports;
  uint32_t interrupt = 0;
  std::map<int, Timer> timers;
  std::map<uint32_t, Block> memory;
  std::string new_project, project_update, workspace_new, workspace_update, config_file;
  int32_t new_flag = 0, update_flag = 0;
  // Entries "a" and "b" are held as a, NUL, b, NUL, NUL: 5 bytes. With no make line it stays
  // empty, without even the final NUL.
  std::string make;  // entries, each NUL-ended, and the final empty one
  bool connected = false;
};

// Without a scenario file every default above stands: connecting succeeds, the version is 2, and
// there are no ports, timers or memory blocks.
Scenario load() {
  Scenario s;
  const char* path = std::getenv("ZIPCACS_SCENARIO");
  if (!path) return s;
  std::ifstream in(path);
  bool any_make = false;
  for (std::string line; std::getline(in, line);) {
    // Accepts scenario files with CRLF line ends; the '\r' would otherwise stay in the paths taken
    // from the rest of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    std::string verb;
    w >> verb;
    std::string rest;
    // Drops the blanks after the verb but keeps those inside the rest, so workspace, config-file
    // and make lines may hold blanks. Verbs that read words from r split there instead.
    std::getline(w >> std::ws, rest);
    std::istringstream r(rest);
    if (verb == "connect") r >> s.connect;
    else if (verb == "version") r >> s.major;
    else if (verb == "port") {
      Port p;
      r >> p.text >> p.direction >> p.width;
      s.ports.push_back(p);
    } else if (verb == "interrupt") r >> s.interrupt;
    else if (verb == "timer") {
      int id = 0;
      Timer t;
      r >> id >> t.a >> t.b >> t.timeout;
      s.timers[id] = t;
    } else if (verb == "memory") {
      uint32_t address = 0;
      Block b;
      // hex stays set on the stream, so dec must come before unit and count, or a count of 10
      // would be read as 16. "memory 1000 2 2 0A 0B 0C 0D" gives address 0x1000, unit 2, count 2
      // and four bytes.
      r >> std::hex >> address >> std::dec >> b.unit >> b.count;
      // Reads into an unsigned because >> into a uint8_t would take a single character. The loop
      // ends at the end of the line or at the first word that is not hex.
      for (unsigned v; r >> std::hex >> v;) b.bytes.push_back(static_cast<uint8_t>(v));
      s.memory[address] = b;
    } else if (verb == "new-project") r >> s.new_project >> s.new_flag;
    else if (verb == "project-update") r >> s.project_update >> s.update_flag;
    else if (verb == "workspace-new") s.workspace_new = rest;
    else if (verb == "workspace-update") s.workspace_update = rest;
    else if (verb == "config-file") s.config_file = rest;
    else if (verb == "make") {
      s.make += rest;
      s.make += '\0';
      any_make = true;
    }
  }
  // The empty entry that closes the list is added once, after the last make line.
  if (any_make) s.make += '\0';
  return s;
}

Scenario& scenario() {
  // Loaded at the first call that needs it and kept for the life of the process: ZIPCACS_SCENARIO
  // must be set before then, and later edits of the file are not seen.
  static Scenario s = load();
  return s;
}

// Adds the line end itself, so formats carry none. Without ZIPCACS_LOG, or if the file does not
// open, the call goes unlogged and its answer is unaffected.
void log(const char* format, ...) {
  const char* path = std::getenv("ZIPCACS_LOG");
  if (!path) return;
  // Opened for append and closed again on each call, so a line has left the process before the
  // function answers. Lines of earlier runs stay in the file.
  FILE* f = std::fopen(path, "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputc('\n', f);
  std::fclose(f);
}

// Answers 0 and writes nothing when the scenario gave no text or out is null. Otherwise it copies
// the text with its NUL; no size is passed, so out needs room for both.
int give(const std::string& text, void* out) {
  if (text.empty() || !out) return 0;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return 1;
}

}  // namespace

EXPORT int ZIPC_VIPConnect(const char* ide_class, int flag) {
  log("ZIPC_VIPConnect(%s, %d)", ide_class ? ide_class : "(null)", flag);
  // Any value but 0 counts as connected, which ZIPC_IsVIPConnected reports until
  // ZIPC_VIPDisconnect clears it.
  scenario().connected = scenario().connect != 0;
  return scenario().connect;
}
EXPORT int ZIPC_VIPDisconnect(int flag) {
  log("ZIPC_VIPDisconnect(%d)", flag);
  scenario().connected = false;
  return 1;
}
EXPORT int ZIPC_IsVIPConnected() {
  log("ZIPC_IsVIPConnected()");
  return scenario().connected ? 1 : 0;
}
EXPORT int ZIPC_GetVIPItemInfo() {
  log("ZIPC_GetVIPItemInfo()");
  return 1;
}
EXPORT int ZIPC_GetVIPPortData(int index, char* text, uint16_t* direction, uint16_t* width) {
  log("ZIPC_GetVIPPortData(%d)", index);
  const auto& ports = scenario().ports;
  // Indexes run from 0 in scenario order: with two ports, 0 and 1 answer 1, and 2 answers 0 with
  // the outputs untouched.
  if (index < 0 || static_cast<size_t>(index) >= ports.size()) return 0;
  const Port& p = ports[static_cast<size_t>(index)];
  // The caller's text buffer must hold 256 bytes; longer names are cut to 255 characters and the
  // NUL.
  std::snprintf(text, 256, "%s", p.text.c_str());
  *direction = p.direction;
  *width = p.width;
  return 1;
}
EXPORT int ZIPC_VIPReset() {
  log("ZIPC_VIPReset()");
  return 1;
}
EXPORT int ZIPC_SetVIPValue(const char* name, int size, void* value, uint16_t bytes) {
  uint32_t v = 0;
  // Logs at most the first four bytes. v starts at 0, so a shorter value leaves the remaining
  // bytes zero instead of stray.
  if (value) std::memcpy(&v, value, std::min<size_t>(sizeof v, bytes));
  log("ZIPC_SetVIPValue(%s, %d, 0x%x, %u)", name ? name : "(null)", size, v, bytes);
  return 1;
}
EXPORT int ZIPC_GetVIPValue(int index, void* buffer) {
  log("ZIPC_GetVIPValue(%d)", index);
  // The same value answers every index; nothing given to ZIPC_SetVIPValue is kept.
  const uint32_t v = 0x5A;
  if (buffer) std::memcpy(buffer, &v, sizeof v);
  return 1;
}
EXPORT int ZIPC_GetVIPValueSize(int index, int* size) {
  log("ZIPC_GetVIPValueSize(%d)", index);
  if (size) *size = 1;
  return 1;
}
EXPORT int ZIPC_SetToolTimerMax(int count) {
  log("ZIPC_SetToolTimerMax(%d)", count);
  return 1;
}
EXPORT int ZIPC_GetVIPIntInfo(uint32_t* number) {
  log("ZIPC_GetVIPIntInfo()");
  *number = scenario().interrupt;
  return 1;
}
EXPORT int ZIPC_GetTimerInfo(int id, int32_t* a, int32_t* b, uint64_t* timeout) {
  log("ZIPC_GetTimerInfo(%d)", id);
  auto it = scenario().timers.find(id);
  // A timer the scenario does not list answers 0 and leaves the three outputs as they were.
  if (it == scenario().timers.end()) return 0;
  *a = it->second.a;
  *b = it->second.b;
  *timeout = it->second.timeout;
  return 1;
}
EXPORT int ZIPC_SetTimeOut(int id) {
  log("ZIPC_SetTimeOut(%d)", id);
  return 1;
}
EXPORT int ZIPC_SetNowToolTime(int flag, uint64_t* cycles) {
  log("ZIPC_SetNowToolTime(%d, %" PRIu64 ")", flag, cycles ? *cycles : 0);
  return 1;
}
EXPORT int ZIPC_GetIFSupportVersion(uint16_t* major, void*, void*) {
  log("ZIPC_GetIFSupportVersion()");
  if (major) *major = scenario().major;
  return 1;
}
EXPORT int ZIPC_SetIFToolSupport(int bits) {
  log("ZIPC_SetIFToolSupport(%d)", bits);
  return 1;
}
// The value is neither stored nor logged; ZIPC_GetMemValue goes on answering zeroes.
EXPORT int ZIPC_SetMemValue(uint32_t address, int size, void*) {
  log("ZIPC_SetMemValue(0x%x, %d)", address, size);
  return 1;
}
EXPORT int ZIPC_GetMemValue(uint32_t address, int size, void* value) {
  log("ZIPC_GetMemValue(0x%x, %d)", address, size);
  if (value && size > 0) std::memset(value, 0, static_cast<size_t>(size));
  return 1;
}
EXPORT int ZIPC_SetMemAry(uint32_t address, uint16_t unit, uint16_t count, void* buffer) {
  std::string bytes;
  // The cast makes the product a size_t, since two uint16_t values multiply as int and 65535 times
  // 65535 would overflow it. A null buffer logs no bytes.
  for (size_t i = 0; buffer && i < static_cast<size_t>(unit) * count; ++i) {
    // Room for the blank, two hex digits and the NUL.
    char b[4];
    std::snprintf(b, sizeof b, " %02x", static_cast<uint8_t*>(buffer)[i]);
    bytes += b;
  }
  log("ZIPC_SetMemAry(0x%x, %u, %u,%s)", address, unit, count, bytes.c_str());
  return 1;
}
EXPORT int ZIPC_GetMemAry(uint32_t address, uint16_t unit, uint16_t count, void* buffer) {
  log("ZIPC_GetMemAry(0x%x, %u, %u)", address, unit, count);
  // Finds a block by its exact start address only: with a block at 0x1000, asking for 0x1001
  // answers 0.
  auto it = scenario().memory.find(address);
  if (it == scenario().memory.end()) return 0;
  // Copies the smaller of what the block holds and what was asked for. Asking for 2 times 4 bytes
  // of a four-byte block writes four and leaves the other four as they were.
  std::memcpy(buffer, it->second.bytes.data(),
              std::min<size_t>(it->second.bytes.size(), static_cast<size_t>(unit) * count));
  return 1;
}
EXPORT int ZIPC_GetMemDataInfo(uint32_t address, uint32_t* unit, uint16_t* count) {
  log("ZIPC_GetMemDataInfo(0x%x)", address);
  auto it = scenario().memory.find(address);
  if (it == scenario().memory.end()) return 0;
  *unit = it->second.unit;
  *count = it->second.count;
  return 1;
}
EXPORT int ZIPC_GetMeridaxNewProject(void* path, void*, void* flag) {
  log("ZIPC_GetMeridaxNewProject()");
  // Set before the path is looked at, so the flag is written even when the answer is 0.
  if (flag) *static_cast<int32_t*>(flag) = scenario().new_flag;
  return give(scenario().new_project, path);
}
EXPORT int ZIPC_GetMeridaxProjectUpdate(void* path, void*, void* flag) {
  log("ZIPC_GetMeridaxProjectUpdate()");
  if (flag) *static_cast<int32_t*>(flag) = scenario().update_flag;
  return give(scenario().project_update, path);
}
// The size counts every NUL, the final one included, and is what a caller must allocate before
// ZIPC_GetMeridaxMakeInfo.
EXPORT int ZIPC_GetMeridaxMakeInfoSize(void* size) {
  log("ZIPC_GetMeridaxMakeInfoSize()");
  *static_cast<int32_t*>(size) = static_cast<int32_t>(scenario().make.size());
  return 1;
}
EXPORT int ZIPC_GetMeridaxMakeInfo(void* block) {
  log("ZIPC_GetMeridaxMakeInfo()");
  // Copied by size because the NULs between entries would stop a string copy at the first.
  std::memcpy(block, scenario().make.data(), scenario().make.size());
  return 1;
}
EXPORT int ZIPC_GetMeridaxConfigFile(void* path) {
  log("ZIPC_GetMeridaxConfigFile()");
  return give(scenario().config_file, path);
}
// The path is only logged; ZIPC_GetMeridaxConfigFile keeps answering the scenario's.
EXPORT int ZIPC_SetMeridaxConfigFile(void* path) {
  log("ZIPC_SetMeridaxConfigFile(%s)", path ? static_cast<const char*>(path) : "(null)");
  return 1;
}
EXPORT int ZIPC_GetMeridaxWorkSpaceNew(void* path) {
  log("ZIPC_GetMeridaxWorkSpaceNew()");
  return give(scenario().workspace_new, path);
}
EXPORT int ZIPC_GetMeridaxWorkSpaceUpdate(void* path) {
  log("ZIPC_GetMeridaxWorkSpaceUpdate()");
  return give(scenario().workspace_update, path);
}
EXPORT int ZIPC_SetMeridaxWorkSpaceInfo(void* list) {
  std::string names;
  // Steps over NUL-ended names up to an empty one, the layout the make information uses. Names "a"
  // and "b" are logged as "( a b)", a null list as "()".
  for (const char* p = static_cast<const char*>(list); p && *p; p += std::strlen(p) + 1) {
    names += ' ';
    names += p;
  }
  log("ZIPC_SetMeridaxWorkSpaceInfo(%s)", names.c_str());
  return 1;
}
