// The source windows' services answered by the session's engine.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/back_trace_frame.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/scope_walk.h"
#include "debugger/windows/bases/services/window_paths.h"
#include "debugger/windows/main/disasm/disasm_steps.h"
#include "debugger/windows/main/source/source_bookmarks.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_services.h"
#include "ide/shared/host_link.h"

namespace {

// Turns the source windows' questions into calls on the engine's functions and copies the answers
// into plain strings, integers and small structs. A file and line lead through the file's module
// and index to an address, and an address leads back to a file and line. Failures come back as
// false, -1, 0 or an empty string, and some leave engine messages pending for the caller to show
// or clear. The engine-backed object holds no data of its own; the shared state is a replaceable
// services pointer and a beep hook, both consulted at the time of use.
inline constexpr uint32_t kRegisterPc = 0x4006;
// The coverage display's command: enabled only where the target measures.
inline constexpr int kCommandCoverageDisplay = 35466;

// The index says which of the module's files was meant, and the line lookups need both. It is
// written only on success, so callers start it at 0.
dbg_module* module_of_file(const std::string& file, int* index) {
  dbg_module* m = nullptr;
  int i = 0;
  if (!mod_and_file(file.c_str(), &m, &i)) return nullptr;
  if (index) *index = i;
  return m;
}

// Declared ahead because Beep() calls it before its definition below.
std::function<void()>& beep_hook();

class EngineSourceServices final : public SourceServices {
 public:
  bool FindFile(const std::string& name, std::string& path) override {
    char out[kPathMax + 1] = "";
    if (!src_find_file(name.c_str(), out)) return false;
    path = out;
    return true;
  }
  int ModuleOfFile(const std::string& file) override {
    dbg_module* m = mod_find_file(file.c_str());
    return m ? m->number : -1;
  }
  uint32_t LastLine(const std::string& file) override {
    SourcePosition p{file.c_str(), 0};
    return file_last_line(&p) ? p.line : 0;
  }
  bool ReadFile(const std::string& path, std::string& bytes) override {
    char host[kPathMax + 1];
    path_to_host(path.c_str(), host, sizeof host);
    // Opening a directory as a stream can succeed on some hosts, so anything but a regular file is
    // refused first.
    if (!file_is_regular(host, 0)) return false;
    std::ifstream in(host, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // An empty file inserts no characters, which sets the fail bit on s but not on in, so it still
    // succeeds with empty bytes.
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
  }
  bool PlaceOf(uint32_t address, SourcePlace& out) override {
    SourcePosition p{};
    if (!addr_line_info(&p, address, 1) || !p.file) return false;
    out.file = p.file;
    out.line = p.line;
    // The module comes from a second lookup by address, so it can be -1 although the file and line
    // were found.
    out.module = ModuleOfAddress(address);
    return true;
  }
  int ModuleOfAddress(uint32_t address) override {
    dbg_module* m = mod_of_addr(address);
    return m ? m->number : -1;
  }
  // The module argument is ignored: the module is looked up again from the file name, together
  // with the file index that the line lookup needs.
  bool LineEntry(int, const std::string& file, uint32_t line, SourceLineEntry& out) override {
    int index = 0;
    dbg_module* m = module_of_file(file, &index);
    deb_addr at{};
    if (!m || !line_to_addr_in_module(m, line, &at, index)) return false;
    const SourcePosition p{file.c_str(), line};
    uint8_t count = 0;
    const bool flagged = line_statement_info(&p, &at, &count) == 1;
    // The count is passed on only for a flagged entry and is 0 otherwise, so callers need not test
    // the flag before reading it.
    out = {at.address, flagged, flagged ? count : uint8_t{0}};
    return true;
  }
  bool LineRange(int, const std::string& file, uint32_t line, uint32_t& start, uint32_t& end) override {
    int index = 0;
    dbg_module* m = module_of_file(file, &index);
    deb_addr_range r{};
    if (!m || !line_addr_range(m, line, &r, index)) return false;
    start = r.start.address;
    end = r.end.address;
    return true;
  }
  bool EntryAt(uint32_t address, SourceLineEntry& out) override {
    SourcePosition p{};
    // This lookup also fills p, which the statement query below takes as input, so the two calls
    // cannot be swapped.
    if (!addr_exact_line(&p, address)) return false;
    const deb_addr at{address, 0, 0};
    uint8_t count = 0;
    const bool flagged = line_statement_info(&p, &at, &count) == 1;
    out = {address, flagged, flagged ? count : uint8_t{0}};
    return true;
  }
  std::string CurrentFile() override {
    const char* f = src_current_file();
    return f ? f : "";
  }
  void SetCurrentFile(const std::string& name) override { src_current_file_set(name.c_str()); }
  std::string CurrentDirectory() override {
    const char* d = cwd_get();
    return d ? d : "";
  }
  std::string ProjectDirectory() override {
    // The move to the project comes first because getcwd then reports where the process stands. If
    // the path does not fit the buffer, getcwd returns null and the answer is empty.
    DebChdirToProject();
    char buffer[kPathMax + 1];
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
  }
  bool ChooseDirectory(const std::string& file, std::string& directory) override {
    // The chooser lists only files of that name; its folder is the answer.
    std::string located = file;
    // The string carries the file name in and the chosen folder out. Empty afterwards means no
    // choice, and the caller's directory is left as it was.
    DebResolvePath(located);
    if (located.empty()) return false;
    directory = located;
    return true;
  }
  bool ReadPc(uint32_t& pc) override {
    deb_addr a{};
    if (reg_get_addr(kRegisterPc, &a) != 0) return false;
    pc = a.address;
    return true;
  }
  bool ReadScope(uint32_t& address) override {
    deb_addr a{};
    if (scope_current(&a) != 0) return false;
    address = a.address;
    return true;
  }
  int BreakState(uint32_t address, int32_t& kind) override {
    const deb_addr a{address, 0, 0};
    kind = 1;
    const int state = brk_state_at(&a, nullptr);
    // Positive states fold to kBreakOn and negative ones to kBreakOff, so a state of 2 is reported
    // as 1 and -3 as -1.
    return state == 0 ? kBreakNone : state < 0 ? kBreakOff : kBreakOn;
  }
  int ReadMemory(uint32_t address, uint8_t* out, int count) override {
    const deb_addr a{address, 0, 0};
    // The engine takes a 16-bit count, so callers must ask for no more than 65535 bytes at once.
    const int got = mem_read(&a, 1, static_cast<uint16_t>(count), out);
    if (got < count) {
      // An unmapped tail keeps what was read.
      if (err_count() > 0 && err_number_at(err_count() - 1) == 267) err_clear();
    }
    return got;
  }
  bool MapAreas(std::vector<SourceMapArea>& areas) override {
    if (map_check_guard() != 1) return false;
    // The read below is not told the buffer's size, so the buffer must hold the larger of the
    // fixed limit and the map's own count beforehand.
    std::vector<map_area> raw(static_cast<size_t>(std::max(kMapMaxAreas, map_max_count(kMapAll))));
    int count = 0;
    if (map_read_area(&count, raw.data()) != 0) return false;
    for (int i = 0; i < count; ++i)
      areas.push_back({raw[i].start.address, raw[i].end, static_cast<int>(raw[i].kind)});
    return true;
  }
  int InstructionLength(const uint8_t* bytes, int count) override { return dasm_insn_length(bytes, count); }
  bool Decode(uint32_t address, const uint8_t* bytes, int count, std::string& text, int& length) override {
    const deb_addr a{address, 0, 0};
    char buffer[2000] = "";
    int32_t n = 0;
    if (dasm_decode(&a, bytes, count, buffer, sizeof buffer, &n) != 0) return false;
    text = buffer;
    length = n;
    return true;
  }
  bool IsInstructionStart(uint32_t address) override {
    // With the back scan off there is nothing to judge by, so every address counts as a start.
    if (!dasm_backscan_enabled()) return true;
    const deb_addr a{address, 0, 0};
    return dasm_is_insn_start(&a) != 0;
  }
  bool ConditionHolds(uint32_t address) override {
    const deb_addr a{address, 0, 0};
    int32_t scratch = 0;
    return CallWvdiEnvCondExecJudgeA(&a, &scratch) != 0;
  }
  bool BackTrace(uint32_t& address) override { return DebBackTraceAddress(&address); }
  bool CoverageAvailable() override { return DebIsCommandEnabled(kCommandCoverageDisplay) != 0; }
  std::vector<SourceMapArea> CodeRanges(int module) override {
    std::vector<SourceMapArea> out;
    for (const cov_area& a : cov_program_ranges(module)) out.push_back({a.start.address, a.end, 0});
    return out;
  }
  int ReadCoverage(uint32_t first, uint32_t last, uint8_t* cells) override {
    // Both ends are inclusive, so cells needs last - first + 1 bytes: 0x100 to 0x10F takes 16.
    const cov_area range{{first, 0, 0}, last};
    return cov_read_map(&range, cells);
  }
  std::vector<int> Bookmarks(const std::string& path) override { return DebSourceBookmarks(path); }
  SourceSettings Settings() override {
    CDebCore* core = DebGetCore();
    // Without a core the struct's own defaults apply: everything on except coverage.
    if (!core) return {};
    const WindowDisplay& d = core->setup().display();
    // The values are matched by position, so their order must follow the fields of SourceSettings.
    return {d.source_display != 0, d.source_multi != 0, d.source_ask != 0, d.source_active != 0,
            d.source_coverage != 0};
  }
  bool TargetRunning() override {
    CDebCore* core = DebGetCore();
    return core && core->IsTargetRunning();
  }
  bool CommandEnabled(int id) override { return DebIsCommandEnabled(id) != 0; }
  int StepFromPc() override {
    DebStepAtPC();
    return 1;
  }
  int RunToAddress(uint32_t address) override {
    DebRunToAddress(address);
    return 1;
  }
  // A break that is switched off also has a non-zero state, so toggling removes it instead of
  // switching it on. The flagged entry matters only when a break is set.
  int ToggleBreak(uint32_t address, const SourceLineEntry* flagged) override {
    const deb_addr a{address, 0, 0};
    int result = 0;
    if (brk_state_at(&a, nullptr) != 0) {
      BreakRecord found{};
      if (brk_by_number(brk_number_at(&a), &found) == 0) result = brk_cancel_rec(&found);
    } else {
      result = flagged ? brk_set_at_count(&a, flagged->count) : brk_set_at(&a);
    }
    if (result != 0) ShowPending();
    // The windows are refreshed after a failure too, so their marks show what the break list
    // really holds.
    if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
    return result;
  }
  void ShowMessage(uint32_t number, const std::string& text) override {
    CDebCore* core = DebGetCore();
    if (!core) return;
    core->messages().SetNumberText(number, text.c_str());
    core->messages().Output();
  }
  void ClearErrors() override { err_clear(); }
  void SetStatus(int string_id) override {
    if (ide::HostServicesLink* host = ide::host()) host->set_pane_text(kPaneStatus, std::string(ui::text(string_id)));
  }
  void Beep() override {
    // Calling an empty std::function throws, so without a hook the beep is silent.
    if (beep_hook()) beep_hook()();
  }
  int ShowInDisassembly(uint32_t address) override {
    CDebCore* core = DebGetCore();
    CDebWindowKind* kind = core ? core->window_list().Kind(kKindAssembly) : nullptr;
    if (!kind) return 0;
    const DebWindowRequest r = DebSourceArgRequest({kOpenAddress, 0, address});
    return kind->Open("", &r);
  }

 private:
  static void ShowPending() {
    if (CDebCore* core = DebGetCore()) core->messages().Output();
  }
};

SourceServices* g_services = nullptr;

std::function<void()>& beep_hook() {
  // A local static is built on first use, so the hook can be set even while other files' globals
  // are still being initialised.
  static std::function<void()> beep;
  return beep;
}

}  // namespace

SourceServices& DebSourceServices() {
  static EngineSourceServices engine;
  // The choice is made on each call, so a reference kept across DebSetSourceServices may be the
  // wrong one.
  return g_services ? *g_services : engine;
}

// The pointer is stored without ownership: the object must outlive its use here, or null must be
// set before it goes.
void DebSetSourceServices(SourceServices* services) { g_services = services; }
void DebSetSourceBeepHook(std::function<void()> beep) { beep_hook() = std::move(beep); }
