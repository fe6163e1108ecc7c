// The common module's object of shared state (CDllManage): what InitDLL
// was told, the module list every module reads its peers from, the
// debugger-mode flag, the remembered folders, the editor modes, the
// status bar the host handed over, the last error position a jump found
// and the user tools with their commands. One exists from InitDLL to
// ExitDLL; it is a plain object (no hidden window).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>


namespace cmn {

class CToolTree;

inline constexpr int kModuleSlots = 256;
inline constexpr int kManagerSlot = 1, kDebuggerSlot = 6;
inline constexpr uint16_t kJapaneseLanguage = 17;

// The error record of the manager's error scan.
struct ErrorPosition {
  std::string file;
  int line = 0;
  std::string keyword;
};

class CDllManage {
 public:
  CDllManage(std::string series, uint16_t language);
  // Writes the remembered folders back.
  ~CDllManage();
  CDllManage(const CDllManage&) = delete;
  CDllManage& operator=(const CDllManage&) = delete;

  const std::string& series() const { return series_; }
  uint16_t language() const { return language_; }
  bool japanese() const { return language_ == kJapaneseLanguage; }

  // The module list (slots 0-255; others are not stored and read as none).
  void set_count(int count) { count_ = count; }
  int count() const { return count_; }
  void set_instance(int slot, void* module);
  void* instance(int slot) const;

  int debugger_mode = 0;
  bool cpp_mode = false;
  bool keyword_mode = false;
  void* status_bar = nullptr;
  std::string source_dir, log_dir;
  int find_in_files_limit = 0;
  int undo_stack_size = 0;
  int find_start_pos = 0, find_word = 0, find_reg = 0, find_ambig = 0;
  ErrorPosition last_error;

  CToolTree& tools() { return *tools_; }

 private:
  std::string series_;
  uint16_t language_ = 0;
  int count_ = 0;
  std::array<void*, kModuleSlots> instances_{};
  std::unique_ptr<CToolTree> tools_;
};

}  // namespace cmn
