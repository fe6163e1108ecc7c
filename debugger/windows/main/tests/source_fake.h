// Engine services for the source window's tests: files, line tables,
// memory and target state set up per case, and the actions recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "debugger/windows/main/source/source_services.h"

namespace fixture {

// Answers the source window's engine calls from plain maps and flags that a test fills in. One
// table, lines, serves the lookups by address and by line, for known_file alone, while readable
// bytes sit in a separate map that code_line fills alongside it. Calls that act on the target or
// the user mostly append to vectors such as actions, statuses and messages, which a test compares
// afterwards. Nothing here clears those records, so a test that repeats a scenario empties them
// itself.
struct FakeLine {
  SourceLineEntry entry;
  uint32_t end = 0;  // exclusive
};

class FakeSourceServices : public SourceServices {
 public:
  std::map<std::string, std::string> files;       // path -> bytes
  std::map<std::string, std::string> found;       // searched name -> path
  std::map<std::string, int> modules;             // known file -> module
  std::map<std::string, uint32_t> last_lines;     // known file -> last line
  std::map<uint32_t, FakeLine> lines;             // line -> code, of the one known file
  // Needed besides modules and last_lines: LineEntry and LineRange compare the file with this name
  // and ignore the module number, whereas ModuleOfFile and LastLine look only in their own maps.
  std::string known_file;
  std::map<uint32_t, uint8_t> memory;             // readable bytes
  std::map<uint32_t, int> breaks;                 // address -> state
  std::vector<SourceMapArea> areas;
  bool guarded = false;
  // One length for every address, so a line covering 4 bytes holds two instructions at the default
  // of 2.
  int insn_length = 2;
  uint32_t pc = 0;
  bool pc_readable = true;
  std::vector<int> bookmarks;
  SourceSettings settings;
  std::vector<std::string> choices;  // directories the chooser picks, "" cancels
  std::string project = "/proj", cwd = "/work", current_file;
  bool running = false;
  bool coverage = false;                  // the target measures coverage
  std::vector<SourceMapArea> code;        // the module's code ranges
  std::map<uint32_t, uint8_t> cells;      // coverage cells; 0xFF elsewhere
  int coverage_reads = 0;
  uint32_t back_trace = 0;                // the back-trace frame's address, 0 for none
  bool condition = true;                  // the target's condition judgement
  std::vector<uint32_t> judged;

  // What the windows did.
  std::vector<std::string> messages, actions, chooser_asked;
  std::vector<int> statuses;
  std::vector<uint32_t> disassembly, reads;
  int beeps = 0;

  // Setting a line again replaces its entry, but emplace keeps bytes already in memory, so
  // contents a test stored earlier survive. Each new byte is the low byte of its address: 0x204
  // holds 0x04.
  void code_line(uint32_t line, uint32_t start, uint32_t end, bool flagged = false, uint8_t count = 0) {
    lines[line] = {{start, flagged, count}, end};
    for (uint32_t a = start; a < end; ++a) memory.emplace(a, static_cast<uint8_t>(a));
  }

  bool FindFile(const std::string& name, std::string& path) override {
    auto it = found.find(name);
    if (it == found.end()) return false;
    path = it->second;
    return true;
  }
  int ModuleOfFile(const std::string& file) override {
    auto it = modules.find(file);
    return it == modules.end() ? -1 : it->second;
  }
  uint32_t LastLine(const std::string& file) override {
    auto it = last_lines.find(file);
    return it == last_lines.end() ? 0 : it->second;
  }
  bool ReadFile(const std::string& path, std::string& bytes) override {
    auto it = files.find(path);
    if (it == files.end()) return false;
    bytes = it->second;
    return true;
  }
  bool PlaceOf(uint32_t address, SourcePlace& out) override {
    for (const auto& [line, l] : lines)
      if (address >= l.entry.address && address < l.end) {
        out = {known_file, line, 1};
        return true;
      }
    return false;
  }
  // An address in a line's range belongs to module 1 whatever modules holds, so a test should map
  // known_file to 1 for the two lookups to agree.
  int ModuleOfAddress(uint32_t address) override {
    SourcePlace p;
    return PlaceOf(address, p) ? 1 : -1;
  }
  bool LineEntry(int, const std::string& file, uint32_t line, SourceLineEntry& out) override {
    auto it = lines.find(line);
    if (file != known_file || it == lines.end()) return false;
    out = it->second.entry;
    return true;
  }
  bool LineRange(int, const std::string& file, uint32_t line, uint32_t& start, uint32_t& end) override {
    auto it = lines.find(line);
    if (file != known_file || it == lines.end()) return false;
    start = it->second.entry.address;
    end = it->second.end;
    return true;
  }
  // Matches a line's first address only; 0x202 inside a line that starts at 0x200 fails here
  // though PlaceOf finds it.
  bool EntryAt(uint32_t address, SourceLineEntry& out) override {
    for (const auto& [line, l] : lines)
      if (l.entry.address == address) {
        out = l.entry;
        return true;
      }
    return false;
  }
  std::string CurrentFile() override { return current_file; }
  void SetCurrentFile(const std::string& name) override { current_file = name; }
  std::string CurrentDirectory() override { return cwd; }
  std::string ProjectDirectory() override { return project; }
  // Each call uses up one choice, a cancelling "" included; the request is recorded even when no
  // choice is left.
  bool ChooseDirectory(const std::string& file, std::string& directory) override {
    chooser_asked.push_back(file);
    if (choices.empty()) return false;
    directory = choices.front();
    choices.erase(choices.begin());
    return !directory.empty();
  }
  bool ReadPc(uint32_t& out) override {
    out = pc;
    return pc_readable;
  }
  bool ReadScope(uint32_t&) override { return false; }
  bool BackTrace(uint32_t& out) override {
    out = back_trace;
    return back_trace != 0;
  }
  bool ConditionHolds(uint32_t address) override {
    judged.push_back(address);
    return condition;
  }
  // A disabled break still has an entry in the map, so it reports its stored state, not
  // kBreakNone.
  int BreakState(uint32_t address, int32_t& kind) override {
    kind = 1;
    auto it = breaks.find(address);
    return it == breaks.end() ? kBreakNone : it->second;
  }
  // Stops at the first unreadable byte and returns the length before it: 8 bytes asked at 0x208
  // with memory ending at 0x20B give 4. The start address is recorded once per call, even if
  // nothing is read, which lets a test tell cached reads from real ones.
  int ReadMemory(uint32_t address, uint8_t* out, int count) override {
    reads.push_back(address);
    int n = 0;
    for (; n < count; ++n) {
      auto it = memory.find(address + static_cast<uint32_t>(n));
      if (it == memory.end()) break;
      out[n] = it->second;
    }
    return n;
  }
  bool MapAreas(std::vector<SourceMapArea>& out) override {
    out = areas;
    return guarded;
  }
  int InstructionLength(const uint8_t*, int) override { return insn_length; }
  bool Decode(uint32_t address, const uint8_t*, int, std::string& text, int& length) override {
    text = "NOP" + std::to_string(address);
    length = insn_length;
    return true;
  }
  bool IsInstructionStart(uint32_t) override { return true; }
  bool CoverageAvailable() override { return coverage; }
  std::vector<SourceMapArea> CodeRanges(int) override { return code; }
  // The last address is included, so out needs last - first + 1 bytes: 0x200 to 0x20B fills 12.
  int ReadCoverage(uint32_t first, uint32_t last, uint8_t* out) override {
    ++coverage_reads;
    for (uint32_t a = first; a <= last; ++a) {
      auto it = cells.find(a);
      out[a - first] = it == cells.end() ? 0xFF : it->second;
    }
    return 0;
  }
  std::vector<int> Bookmarks(const std::string&) override { return bookmarks; }
  SourceSettings Settings() override { return settings; }
  bool TargetRunning() override { return running; }
  bool CommandEnabled(int) override { return true; }
  int StepFromPc() override {
    actions.push_back("step");
    return 1;
  }
  int RunToAddress(uint32_t address) override {
    actions.push_back("run " + std::to_string(address));
    return 1;
  }
  // An existing entry is cleared whatever its state or flag; "count" appears only for a new break
  // with a flagged entry. Addresses are recorded in decimal, so 0x200 reads "set 512".
  int ToggleBreak(uint32_t address, const SourceLineEntry* flagged) override {
    actions.push_back((breaks.count(address) ? "clear " : flagged ? "count " : "set ") + std::to_string(address));
    if (breaks.count(address))
      breaks.erase(address);
    else
      breaks[address] = kBreakOn;
    return 0;
  }
  void ShowMessage(uint32_t number, const std::string& text) override {
    messages.push_back(std::to_string(number) + text);
  }
  void ClearErrors() override {}
  void SetStatus(int id) override { statuses.push_back(id); }
  void Beep() override { ++beeps; }
  int ShowInDisassembly(uint32_t address) override {
    disassembly.push_back(address);
    return 1;
  }
};

}  // namespace fixture
