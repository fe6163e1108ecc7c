// What the source windows ask of the rest of the debugger: the debug
// information's files and line tables, the target's registers, breaks and
// memory, the decoder, the chooser and the message output. The session's
// engine answers them in the debugger; tests put in a stand-in to reach
// states no program gives (an unreadable row, a line of 200 instructions).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A line-table entry: its first address, whether its flag byte is 1 (the
// entry of a repeated statement) and its count byte.
struct SourceLineEntry {
  uint32_t address = 0;
  bool flagged = false;
  uint8_t count = 0;
};

// The source position of an address: the file's name as the debug
// information lists it, the line counted from 1 and the module.
struct SourcePlace {
  std::string file;
  uint32_t line = 0;
  int module = -1;
};

// One area of the target's memory map, both ends inclusive.
struct SourceMapArea {
  uint32_t start = 0, end = 0;
  int attributes = 0;
};

// What the windows read of the set-up (defaults as the set-up file has).
struct SourceSettings {
  bool display_mode = true, multi_mode = true, ask_mode = true, active_mode = true, coverage_mode = false;
};

// Break states as the engine reports them.
inline constexpr int kBreakNone = 0, kBreakOn = 1, kBreakOff = -1;
// Messages of the source windows.
inline constexpr uint32_t kMsgSourceNotOpened = 286, kMsgOutOfMemory = 264, kMsgTargetRunning = 8707;
inline constexpr int kStringFound = 8316, kStringNotFound = 8318;
// Commands whose availability gates the margin clicks.
inline constexpr int kCommandGo = 35550, kCommandToggleBreak = 35567;

class SourceServices {
 public:
  virtual ~SourceServices() = default;

  // Files and line tables.
  virtual bool FindFile(const std::string& name, std::string& path) = 0;
  // The module that lists the file (by its last component), -1 when none.
  virtual int ModuleOfFile(const std::string& file) = 0;
  virtual uint32_t LastLine(const std::string& file) = 0;
  virtual bool ReadFile(const std::string& path, std::string& bytes) = 0;
  virtual bool PlaceOf(uint32_t address, SourcePlace& out) = 0;
  virtual int ModuleOfAddress(uint32_t address) = 0;
  // Line numbers from 1; the range's end is exclusive.
  virtual bool LineEntry(int module, const std::string& file, uint32_t line, SourceLineEntry& out) = 0;
  virtual bool LineRange(int module, const std::string& file, uint32_t line, uint32_t& start, uint32_t& end) = 0;
  virtual bool EntryAt(uint32_t address, SourceLineEntry& out) = 0;
  virtual std::string CurrentFile() = 0;
  virtual void SetCurrentFile(const std::string& name) = 0;
  virtual std::string CurrentDirectory() = 0;
  virtual std::string ProjectDirectory() = 0;
  // The directory the user picked for the file; false when cancelled.
  virtual bool ChooseDirectory(const std::string& file, std::string& directory) = 0;

  // Target state.
  virtual bool ReadPc(uint32_t& pc) = 0;
  virtual bool ReadScope(uint32_t& address) = 0;
  virtual bool BackTrace(uint32_t& address) { return (void)address, false; }
  // The target's judgement whether a flagged entry's condition holds at
  // the address, for the program counter's mark.
  virtual bool ConditionHolds(uint32_t address) { return (void)address, true; }
  virtual int BreakState(uint32_t address, int32_t& kind) = 0;
  // Bytes read (a short count for an unreadable tail); -1 on a failure
  // that leaves its messages pending.
  virtual int ReadMemory(uint32_t address, uint8_t* out, int count) = 0;
  // The map's areas when the guarded-access check is on; false without.
  virtual bool MapAreas(std::vector<SourceMapArea>& areas) = 0;
  virtual int InstructionLength(const uint8_t* bytes, int count) = 0;
  virtual bool Decode(uint32_t address, const uint8_t* bytes, int count, std::string& text, int& length) = 0;
  virtual bool IsInstructionStart(uint32_t address) = 0;
  // Whether the target measures coverage at all; without it no cells are
  // read, so nothing is left pending for a target that cannot.
  virtual bool CoverageAvailable() { return false; }
  // The module's code, each range's ends inclusive.
  virtual std::vector<SourceMapArea> CodeRanges(int module) { return (void)module, std::vector<SourceMapArea>{}; }
  // One cell per address of [first, last] (0xFF where nothing measures
  // it); 0 on success.
  virtual int ReadCoverage(uint32_t first, uint32_t last, uint8_t* cells) {
    return (void)first, (void)last, (void)cells, -1;
  }
  virtual std::vector<int> Bookmarks(const std::string& path) = 0;
  virtual SourceSettings Settings() = 0;

  // Actions.
  virtual bool TargetRunning() = 0;
  virtual bool CommandEnabled(int id) = 0;
  virtual int StepFromPc() = 0;
  virtual int RunToAddress(uint32_t address) = 0;
  // Removes a break at the address, or sets one (with the flagged
  // entry's count when there is one).
  virtual int ToggleBreak(uint32_t address, const SourceLineEntry* flagged) = 0;
  virtual void ShowMessage(uint32_t number, const std::string& text) = 0;
  virtual void ClearErrors() = 0;
  virtual void SetStatus(int string_id) = 0;
  virtual void Beep() = 0;
  // The address, or a line of the file, for the disassembly window.
  virtual int ShowInDisassembly(uint32_t address) = 0;
};

// The services the windows use: the engine's unless a test set others
// (null puts the engine's back).
SourceServices& DebSourceServices();
void DebSetSourceServices(SourceServices* services);
// How the engine's services sound a miss: the desktop's beep, which only
// a program with a display has.
void DebSetSourceBeepHook(std::function<void()> beep);
