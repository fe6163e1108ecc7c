// The RAM-checker window's document: the log of a GO with the RAM checker
// on (its start before the run, its header when the run starts, an append
// every monitoring period, its end after the run, the split into numbered
// files before the disk fills) and the channel lines the view shows.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "debugger/windows/analysis/ramcheck/ramcheck_port.h"
#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/kinds/document.h"

inline constexpr int32_t kRamCheckKind = 0x1014;
// The pop-up menu's commands.
inline constexpr int kCmdRamCheckSettings = 35517, kCmdRamCheckFile = 35518, kCmdRamCheckViewer = 35519,
                     kCmdRamCheckLogging = 34046, kCmdRamCheckClose = 34003, kCmdRamCheckWindow = 35516;
// Messages.
inline constexpr int kRamCheckMsgCannotOpen = 515, kRamCheckMsgCannotWrite = 516, kRamCheckMsgDiskFull = 8708, kRamCheckMsgHardware = 9219,
                     kRamCheckMsgTooMany = 295, kRamCheckMsgEventMode = 1050, kRamCheckMsgNoSymbol = 17, kRamCheckMsgNoSymbolAddress = 35;
inline constexpr uint64_t kRamCheckDefaultReserve = 500000000;

// One line of the window and which of its cells changed since it was drawn.
struct RamCheckLine {
  std::string text;
  std::vector<bool> changed;
};

class CRChkDoc : public CCmnDoc {
 public:
  // Null: the debugger's own port.
  explicit CRChkDoc(std::shared_ptr<RamCheckPort> port = nullptr);
  ~CRChkDoc() override;

  // 1 when the log is ready or cannot be in this mode, 0 when it failed
  // (the GO does not start then).
  int StartLog();
  // 0, or -1 when no file was opened.
  int OpenLogFile();
  int WriteLogHeader();
  int UpdateLog();
  // 0 when a file was closed, -1 when none was open.
  int StopLog();
  // The log-file dialog; 1 when confirmed.
  int ChooseLogFile();
  bool logging() const { return logging_; }

  // What a file of the run is written with, and where the run is.
  const RamCheckLogFormat& format() const { return format_; }
  const std::string& file_name() const { return file_name_; }
  int sequence() const { return sequence_; }
  uint64_t total_blocks() const { return total_blocks_; }

  // The window's lines: the switch, the column head and one or two lines
  // a channel; while logging, the latest samples.
  void Redraw();
  const std::vector<RamCheckLine>& lines() const { return lines_; }
  void InvalidateLayout() { layout_valid_ = false; }

  // A dropped symbol or address: the first free channel, or the one that
  // has it already, gets it. 0, or the message shown.
  int DropText(const std::string& text);

  // The grid the view shows, sized to the screen; false (and message
  // 1050) when the RAM checker cannot be used in this event mode.
  bool OnCreateViews() override;
  std::shared_ptr<CCmnView> shared_grid() const { return grid_; }
  CCmnView& grid() { return *grid_; }
  int Command(int32_t code, int32_t value, const char* text) override;

  int Update(const DebWindowUpdate& update) override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  bool CanClose() const override { return !logging_; }
  void BeforeClose() override;

  RamCheckPort& port() { return *port_; }
  // The window's close is offered only while no log runs; the frame is told
  // when that changes.
  std::function<void(bool)> on_close_allowed;

 private:
  struct Line {
    std::string first, second;
  };
  int open_file(const std::string& name);
  bool write(const std::string& bytes);
  void close_file();
  int write_header();
  int append_read();
  bool switch_file(uint32_t blocks);
  void end_log();
  void restore_kept();
  void read_channels();
  int free_name(const std::string& name, std::string& out);
  std::string full_path(const std::string& name);
  void build_line(int channel, const RamCheckChannel& ch, const uint8_t* value, std::vector<RamCheckLine>& out);
  void show_latest();
  void paint_grid();
  void load_colours();

  std::shared_ptr<RamCheckPort> port_;
  std::mutex lock_;
  RamCheckLogFormat format_;
  std::vector<uint8_t> buffer_;
  std::vector<RamCheckChannel> channels_;
  int fd_ = -1;
  std::string file_name_, kept_name_;
  std::atomic<bool> logging_{false};
  bool ended_ = false;
  int sequence_ = 0;
  uint64_t fs_limit_ = 0, budget_ = 0, limit_ = 0, time_offset_ = 0, block_size_ = 0, blocks_ = 0,
           predicted_ = 0, header_size_ = 0, total_blocks_ = 0;
  uint16_t running_mask_ = 0;
  std::string time_of_day_;
  char bits_[2] = {'0', '1'};
  bool layout_valid_ = false;
  std::vector<RamCheckLine> lines_;
  std::shared_ptr<CCmnView> grid_ = std::make_shared<CCmnView>(0);
};

// The debugger's own port over the engine and the debugger's dialogs.
std::shared_ptr<RamCheckPort> DebRamCheckLivePort();
