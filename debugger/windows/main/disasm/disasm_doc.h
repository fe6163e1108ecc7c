// The disassembly window's document and its kind's holder: the memory it
// shows through its cache, the status of each line address, the updates
// after a stop, and the requests that show or follow an address.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/main/disasm/disasm_memory.h"
#include "debugger/windows/main/disasm/disasm_steps.h"
#include "debugger/windows/main/disasm/disasm_view.h"

inline constexpr int32_t kDisasmKind = 0x1002;
// Requests with an address in the value field: show it (3, 14), follow
// it as the program counter (26; the answer is whether the program
// counter's line shows). Request 4 gives a line of the current source
// file instead.
inline constexpr int32_t kDisasmShowAddress = 3, kDisasmShowLine = 4, kDisasmShowAddressToo = 14,
                         kDisasmFollowAddress = 26;
// The open argument that carries an address in its value field.
inline constexpr int32_t kOpenAtAddress = 4;
// Updates beyond the window list's: the coverage display switched.
inline constexpr int32_t kEventCoverageDisplay = 35;
inline constexpr int32_t kQueryAnchor = 4, kQueryAnchorAddress = 33;

class CDAsmDoc : public CCmnDoc {
 public:
  CDAsmDoc();
  void OnNewDocument(const DebWindowRequest* argument) override;
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Command(int32_t code, int32_t value, const char* text) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int SaveState() override;
  void OnActivateArgument(const DebWindowRequest& argument) override;
  // The window's menu: the coverage display switch, the split, and the
  // commands the core's bodies carry out.
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

  // The pane focused last (the first while none was).
  CDAsmView& view() { return *active_; }
  std::shared_ptr<CDAsmView> shared_view() const { return panes_.front(); }
  // Pane 0 above, 1 below in a split window; null past the panes.
  CDAsmView* GetView(int index) const;
  int pane_count() const { return static_cast<int>(panes_.size()); }
  // The second pane of a split window, opened where the first shows;
  // null when there are two already.
  std::shared_ptr<CDAsmView> AddPane();
  void RemovePane(const CDAsmView& pane);
  void SetActiveView(CDAsmView& pane);
  DisasmMemory& memory() { return memory_; }
  int ResetMemory() { return memory_.Reset(); }
  int ReadMemory(uint8_t* buffer, uint32_t address, int* count) { return memory_.Read(buffer, address, count); }
  int GetLineFlags(uint32_t address);
  // Reads the coverage cells of a screen from the address in one call.
  void LoadCoverage(uint32_t top);
  bool coverage_shown() const;
  void ShowAddress(uint32_t address, bool activate);
  int FollowAddress(uint32_t address);
  void ActivateFrame();
  bool open_failed() const { return open_failed_; }

  // The screen's size in characters of the window's font; the desktop
  // program sets it from the window's screen.
  using ScreenCells = std::function<std::pair<int, int>()>;
  static void SetScreenCells(ScreenCells cells);

 private:
  void activate_unless_source_shows(uint32_t address);
  // Every pane gets the refreshes; the requests go to the active one.
  void for_each_pane(void (*apply)(CDAsmView&));
  std::vector<std::shared_ptr<CDAsmView>> panes_;
  CDAsmView* active_ = nullptr;
  DisasmMemory memory_;
  uint32_t start_ = 0;
  bool open_failed_ = false;
  // Coverage cells of the screen from coverage_first_.
  static constexpr uint32_t kCoverageSpan = 210;
  uint32_t coverage_first_ = 0;
  std::vector<uint8_t> coverage_;
};

class CDAsmWindowKind : public CDebKindHolder {
 public:
  explicit CDAsmWindowKind(int32_t id);
  // Shows or follows an address, opening the window first when needed.
  int Request(DebWindowRequest& request) override;
};
