// The source window's document: the file located (the engine's search,
// the reference directory, then the chooser), its text read once, bound
// to the module of the debug information that lists it, and the caches
// the mixed display draws from: the instruction addresses of the lines
// around the visible rows and a small window of target memory kept
// inside one area of the memory map.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/main/source/source_services.h"
#include "debugger/windows/main/source/source_text.h"

class CSrcView;

// Menu commands of the source window.
inline constexpr int kCmdEditSource = 34013, kCmdFind = 35309, kCmdMixedDisplay = 35405;
inline constexpr int kCmdSourceLineAssemble = 35307, kCmdSourceJump = 35317, kCmdSourceBreak = 35561,
                     kCmdSourceProperties = 34001, kCmdSourceCoverage = 35404, kCmdSourceRefresh = 35780,
                     kCmdGoToDefinition = 35543, kCmdSourceActivate = 35409;
// What command 35309 opens: the IDE's find dialog, or the stand-in a
// host puts up for it.
void DebSetSourceFindHook(std::function<void(CSrcView&)> hook);

// The argument a source window opens or is shown with.
inline constexpr int32_t kOpenMode = 1, kOpenLine = 2, kOpenAddress = 4;
inline constexpr int32_t kModeMixed = 1, kModeSource = 2;
struct DebSourceOpenArg {
  int32_t kind = 0;
  int32_t mode = 0;
  uint32_t position = 0;  // a line from 1, or an address
};
// As it travels in a window request: kind in mode... see source_holder.
DebWindowRequest DebSourceArgRequest(const DebSourceOpenArg& arg);
bool DebSourceArgOf(const DebWindowRequest& request, DebSourceOpenArg& arg);

// The most instructions one line shows, and the lines the cache holds.
inline constexpr int kMaxLineRows = 129, kCacheLines = 256;
inline constexpr size_t kReadWindow = 1024, kReadMinimum = 64;
inline constexpr uint32_t kLastAddress = 0xFFFFFF;

class CSrcDoc : public CCmnDoc {
 public:
  CSrcDoc();
  ~CSrcDoc() override;

  // Locates, reads and binds the file of the requested name (the
  // document's name); false when the window may not open.
  bool OnCreateViews() override;
  void OnNewDocument(const DebWindowRequest* argument) override;
  bool IsNamed(const std::string* name) const override;
  int Update(const DebWindowUpdate& update) override;
  int Control(DebWindowRequest& request) override;
  // New colours: every pane reloads its slots; other commands as the base.
  int Command(int32_t code, int32_t value, const char* text) override;
  int Query(DebWindowQuery& query) override;
  void OnActivateArgument(const DebWindowRequest& argument) override;
  // The first view's top line and display mode into the file's entry of
  // the set-up record.
  int SaveState() override;
  // The text under a point of the frame in whichever pane holds it.
  std::string GetTipText(int x, int y) override;
  // The pop-up menu's commands the window handles itself; the others go
  // on to the module.
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  // The word the go-to-definition entry names.
  std::string PopupItemPrefix(int id) const override;

  // Positions the first view; 1 when the target lay in the file.
  int GotoLine(int line, bool activate);
  int GotoAddress(uint32_t address, bool activate);
  // 1 when the program counter's row shows afterwards.
  int ShowPC(uint32_t pc);
  int Reload();
  void Bind();
  void Unbind();

  std::string GetLine(int index) const;
  int line_count() const { return line_count_; }
  int length_hint() const { return text_.length_hint(); }
  bool text_loaded() const { return text_loaded_; }
  const SourceText& text() const { return text_; }
  bool known() const { return known_; }
  int module() const { return module_; }
  const std::string& requested_name() const { return requested_; }
  const std::string& full_path() const { return path_; }
  const std::string& file_part() const { return file_part_; }
  // The name the engine and the line tables know the file by.
  const std::string& identity() const { return known_ ? file_part_ : requested_; }

  // The panes: the first is made with the document, a split adds one.
  CSrcView& first_view() { return *first_; }
  CSrcView& AddPane();
  void RemovePane(CSrcView& view);
  void SetFirstView(CSrcView& view) { first_ = &view; }
  const std::vector<std::unique_ptr<CSrcView>>& panes() const { return panes_; }
  // Every pane rebuilds its rows, then the frames repaint.
  void RefreshViews();

  // Mixed-display cache.
  int LoadDisasmCache(int first, int rows);
  void ClearDisasmCache();
  int GetInstructionCount(int line) const;
  bool GetRowAddress(int line, int row, uint32_t& address) const;
  bool IsLastRow(int line, int row) const;
  bool FindAddressRow(uint32_t address, int& line, int& row);
  bool IsLineCached(int line) const;
  // Decodes one line's instruction addresses; empty when it has no code.
  std::vector<uint32_t> DecodeLine(int line);

  // Target memory through the read window; the count read, or -1.
  int ReadMemory(uint8_t* out, uint32_t address, int count);
  void ReloadMemoryMap();
  // Target reads so far (the window's refills), for the cache's tests.
  int memory_refills() const { return refills_; }

  // Coverage cells of the module's code, read once per coverage event
  // rather than per drawn row. Build answers 0 or the allocation error.
  int BuildCoverageRanges();
  int ReadCoverage();
  // 0, kRowExecuted or kRowNotExecuted.
  uint32_t CoverageMark(uint32_t address) const;
  bool coverage_read() const { return coverage_read_; }

  bool GetLineEntry(int line, SourceLineEntry& entry) const;
  // The code address of the caret's line (its row's, shown mixed).
  bool CaretAddress(uint32_t& address) const;
  uint32_t GetRowFlags(int line, int row, int mode);

 private:
  struct CacheEntry {
    int line;
    std::vector<uint32_t> addresses;
  };
  bool locate(std::string& path);
  bool read_text();
  const CacheEntry* cached(int line) const;
  bool pc_mark(int line, uint32_t address, bool instruction_row, const SourceLineEntry& entry);
  bool address_mark(uint32_t target, int line, uint32_t address, bool instruction_row,
                    const SourceLineEntry& entry) const;
  uint32_t break_flags(uint32_t address, bool flagged) const;

  SourceServices& services_;
  std::string requested_, path_, file_part_;
  SourceText text_;
  int line_count_ = 0;
  bool text_loaded_ = false, known_ = false, freshly_opened_ = false;
  int module_ = -1;
  DebSourceOpenArg pending_{};
  bool has_pending_ = false;

  std::vector<std::unique_ptr<CSrcView>> panes_;
  CSrcView* first_ = nullptr;

  std::vector<CacheEntry> cache_;
  int cache_first_ = -1, cache_end_ = -1;  // lines [first, end)
  uint32_t after_cache_ = 0;

  struct CoverageRange {
    uint32_t start, end;
    std::vector<uint8_t> cells;
  };
  std::vector<CoverageRange> coverage_;
  bool coverage_read_ = false;

  std::vector<SourceMapArea> areas_;
  bool guarded_ = false;
  uint32_t window_start_ = 0;
  std::vector<uint8_t> window_;
  int refills_ = 0;

  friend class CSrcView;
};
