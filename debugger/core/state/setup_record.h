// The debugger's session settings and their persistence in the debug
// set-up file: what kind of debugger runs and how its target is reached,
// the files run around a load, the environment groups, and the change
// flags the project manager leaves in the file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debugger/core/state/bookmarks.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/state/window_kinds.h"
#include "targets/iface/records.h"

namespace plat {
class AppProfile;
}

inline constexpr int32_t kDebugTypeUnset = -1;
inline constexpr int32_t kCommRs = 0, kCommLan = 1, kCommUsb = 2, kCommUnset = -1;

struct SetupTarget {
  int32_t debug_type = kDebugTypeUnset;
  std::string virtual_cpu_file;
  int32_t monitor_load = 0;
  int32_t password = 0;
  std::string start_batch;
  int32_t auto_load = 0;
  std::string before_batch, after_batch;
  int32_t non_automap = 0, debinfo_only = 0, ondemand_condition = 0;
  int32_t communication = kCommRs;
  std::string serial_port;
  int32_t baud_rate = -1;
  std::string lan_host;
  std::string usb_word;
};

struct SetupEnvironment {
  int32_t coverage_refresh = 0, source_size_mode = 1, command_echo = 0;
  int32_t path_flag = 1;
  std::string source_path;
  std::string source_base;
  int32_t radix_flag = 1, radix = 16, source_radix = 0;
  int32_t watch_flag = 1, watch_size = 0, watch_mode = 0, watch_mbuf = 0, watch_check = 1, watch_check_size = 256;
  int32_t exec_flag = 1, go_int_mask = 0, step_unit = 3, step_int_mask = 0, step_intp_ctrl = 4;
  int32_t monitor_flag = 1, monitor_memory = 0, monitor_watch = 0, monitor_object = 0, elapse_time = 1000,
          elapse_unit = 1;
  int32_t tab_size = 8;
  int32_t error_flag = 1, gui_error_output = 2, command_error_output = 1, batch_error_output = 1,
          error_output_level = 0;
  uint16_t mcu_change = 0, deb_change = 0, type_change = 0;
};

// Colours as COLORREF words, with their defaults.
struct SetupColours {
  uint32_t source_pc = 0x00FFFF, source_scope = 0xFFFF00, source_back_trace = 0xFF00FF, register_change = 0x0000FF,
           memory_change = 0x0000FF;
  std::array<uint32_t, 7> memory_marks{0xC0C0C0, 0x0000C0, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xC08000, 0x4080FF};
  uint32_t source_executed = 0x008000, source_unexecuted = 0x000080;
};

// The command window's values kept between its openings.
struct CommandWindowValues {
  std::string text1, text2;
  int32_t word1 = 0, word2 = 3, word3 = 1;
};

// The user's switches, kept in the host's profile rather than the
// project's set-up file.
struct SetupOptions {
  int32_t tool_hint = 1, dispatch_message = 0, command_list = 0;
  int32_t absolute_paths_relative = 0, source_paths_relative = 1, show_all_sources = 0;
  uint64_t ram_check_spare = 500000000;  // bytes of disk the RAM checker leaves free
};

// The file dialogs whose start folder the host's profile keeps.
enum class DialogDir : uint8_t { kAbsolute, kAlias, kBinary, kLogging, kTrace, kProcedure, kSetup, kSource, kRefer };
inline constexpr size_t kDialogDirCount = 9;

// A font as a window makes it: face and size in tenths of a point.
struct SetupFont {
  std::string face;
  int32_t tenths = 0;
  bool operator==(const SetupFont&) const = default;
};

// The four fonts the dialogs and windows share.
enum class SetupFontRole : uint8_t { kProportional, kFixed, kLargeProportional, kSystemFixed };
inline constexpr size_t kSetupFontCount = 4;

struct SetupRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const SetupRect&) const = default;
};

// Where a kind's window was and how it was shown: the rectangle in the
// work area's coordinates (empty: none), the show state (0 normal, 1
// minimised, 2 maximised) and whether a window of the kind read it, which
// makes it written back with the set-up.
// A kind's text and background colours (COLORREF words); written back only
// once the set-up file gave them or the user chose them.
struct WindowColours {
  uint32_t text = 0x000000, back = 0xFFFFFF;
  bool kept = false;
};

struct WindowPlace {
  SetupRect rect;
  int32_t state = 0;
  int32_t used = 0;
  WindowColours colours;
  bool has_rect() const { return rect.right > rect.left && rect.bottom > rect.top; }
};

// One debug window in a window list.
struct WindowSlot {
  int32_t kind = 0;
  std::string name;
  bool operator==(const WindowSlot&) const = default;
};
inline constexpr size_t kWindowSlots = 21;
inline constexpr size_t kActivationMax = 20;

struct WindowList {
  std::array<WindowSlot, kWindowSlots> slots{};
  int32_t count = 0;
  void clear() { *this = WindowList{}; }
};

struct MemoryPane {
  deb_addr address{};
  int32_t mode = -1;
  int32_t ascii = 1;
  int32_t line_bytes = 0;  // not kept for the real-time memory window
};

struct MemoryWindowSettings {
  MemoryPane first, second;
  int32_t split_row = 0;  // 0: not split
};

// What the debug windows show, kept between their openings.
struct WindowDisplay {
  deb_addr assembly_address{};
  MemoryWindowSettings memory, realtime_memory;
  int32_t trace_view_mode = -1;
  std::vector<uint16_t> register_selection;
  std::array<std::vector<std::string>, 4> watch_lists;  // the watch window, then watch windows 2 to 4
  int32_t history_limit = 50;
  std::vector<std::string> history;  // oldest first
  int32_t source_display = 1, source_multi = 1, source_ask = 1, source_active = 1;
  SetupRect last_removed_source;
  int32_t source_coverage = 0, assembly_coverage = 0;
  int32_t module_sort = 1, module_coverage = 0;
};

// One open source file's window: show state, file name, rectangle, the
// line shown at the top (from 1) and the display mode.
struct SourceWindowEntry {
  int32_t state = 0;
  std::string name;
  SetupRect rect;
  int32_t line = 1;
  int32_t mode = 2;
  bool operator==(const SourceWindowEntry&) const = default;
};

// What a closing window hands back. Which fields count depends on the
// kind; flag bit 0x40 says a memory window is split (then the split row
// and the second pane count too) or a coverage window has its second
// address.
struct WindowStateRecord {
  uint32_t flags = 0;
  deb_addr address{}, address2{};
  MemoryPane first, second;
  int32_t split_row = 0;
  std::vector<uint16_t> registers;
  std::vector<std::string> list;  // a watch list, or the command history
  int32_t history_limit = 50;
  int32_t view_mode = -1;
  int32_t line = 1, mode = 2;  // a source window's
};
inline constexpr uint32_t kWindowStateSplit = 0x40;

class CDebSetup;
// Opens a window of the kind with the state the set-up keeps; 0 when it
// opened. The windows register theirs; a kind without one is not opened.
using WindowOpener = int (*)(int32_t kind, const std::string& name, CDebSetup& setup);

class CDebIOPort;

class CDebSetup : public CDebSetupFile {
 public:
  CDebSetup();

  int ReadRegistry() override;
  int WriteRegistry() override;
  int Load(const char* path) override;
  int LoadAfterTarget() override;
  int LoadExtra(const char*) override { return 0; }
  virtual int ApplyCommunication();
  virtual int Reserved9() { return 0; }
  virtual int Save(const char* path);
  virtual int BeginWriteIfFile(const char*);
  virtual int Reserved12() { return 0; }
  virtual int ReadInformation(const char* path);
  virtual int ReadChangeFlag(const char* path);
  virtual int Reset();
  virtual int SetDefaults();
  virtual int Reserved17() { return 0; }

  // 1 when the caller is to save (the manager's save flag, or the user's
  // answer when it asks).
  int AskSave(const char* path);
  // Whether a save without force goes to this path.
  int ShouldSave(const char* path);

  void set_debug_type(int32_t n) { target_.debug_type = n >= 0 && n <= 2 ? n : kDebugTypeUnset; }
  void set_radix(int32_t n);
  int32_t debug_type() const { return target_.debug_type; }
  const SetupTarget& target() const { return target_; }
  SetupTarget& target() { return target_; }
  const SetupEnvironment& environment() const { return env_; }
  SetupEnvironment& environment() { return env_; }
  const SetupColours& colours() const { return colours_; }
  SetupColours& colours() { return colours_; }
  const CommandWindowValues& command_window() const { return command_window_; }
  CommandWindowValues& command_window() { return command_window_; }

  // The host's profile the registry-held settings live in; without one
  // the host's usual key is opened on first use.
  void set_profile(plat::AppProfile* profile) { profile_ = profile; }
  plat::AppProfile& profile();
  const SetupOptions& options() const { return options_; }
  SetupOptions& options() { return options_; }
  // The low 16 bits of "MCUChangeFlag" and "DebChangeFlag", and whether
  // the paths of the set-up file are kept relative to the project.
  int GetMcuChangeFlag() const { return env_.mcu_change; }
  int GetDebChangeFlag() const { return env_.deb_change; }
  int GetSupAbsRelPath() const { return options_.absolute_paths_relative != 0 ? 1 : 0; }
  // CMD COV_REF: 1 when a stop refreshes the coverage displays and rates
  // (AUTO), 0 when only a refresh asked for does (MANUAL).
  int GetCoverageOption() const { return env_.coverage_refresh; }
  void SetCoverageOption(int automatic) { env_.coverage_refresh = automatic ? 1 : 0; }
  // CMD SRC_SIZE: a new source window without a kept place opens as large
  // as the work area's arrangement makes it (AUTO), else at its kind's
  // default size (FIXED).
  bool IsSourceSizeAuto() const { return env_.source_size_mode != 0; }
  void SetSourceSizeAuto(int automatic) { env_.source_size_mode = automatic ? 1 : 0; }

  // The start folder of a file dialog: its own, else the source base
  // folder.
  const std::string& initial_dir(DialogDir which) const;
  void set_initial_dir(DialogDir which, const std::string& dir);
  const std::string& source_base() const { return env_.source_base; }
  void set_source_base(const std::string& dir) { env_.source_base = dir; }
  // The engine's path is the one in force: it is taken first.
  const std::string& source_path();
  void set_source_path(const std::string& path);

  const SetupFont& font(SetupFontRole role) const { return fonts_[static_cast<size_t>(role)]; }
  // By window kind: the source windows' font for 0x2000 to 0x2FFF, the
  // kind's own for 0x1001 to 0x1015; other ids have none.
  SetupFont kind_font(int32_t kind) const;
  void set_kind_font(int32_t kind, int32_t tenths, const std::string& face);

  // The open debug windows in the order of their last activation, at most
  // 20, and the windows a save lists or a load reopens.
  void OnWindowActivated(int32_t kind, const std::string& name);
  void OnWindowClosed(int32_t kind, const std::string& name);
  const WindowList& activation_list() const { return activation_; }
  const WindowList& layer_list() const { return layers_; }

  // The place of a kind 0x1001 to 0x1015, or the one all source windows
  // share; null for any other id.
  WindowPlace* place(int32_t kind);
  // A kind's colour, 0 text and 1 background; black on white for a kind
  // without a place.
  uint32_t GetWindowColor(int32_t kind, int which) const;
  void SetWindowColor(int32_t kind, int which, uint32_t colour);

  WindowDisplay& display() { return display_; }
  const WindowDisplay& display() const { return display_; }
  void GetRegisterSelection(std::vector<uint16_t>& out) const { out = display_.register_selection; }
  void SetRegisterSelection(const std::vector<uint16_t>& in) { display_.register_selection = in; }
  // Lists 0 to 3; another number copies out nothing and keeps nothing.
  void GetWatchList(int n, std::vector<std::string>& out) const;
  void SetWatchList(int n, const std::vector<std::string>& in);
  void GetHistory(std::vector<std::string>& out) const { out = display_.history; }
  void SetHistory(const std::vector<std::string>& in) { display_.history = in; }

  // The files a save of the session names: the set-up file, the alias
  // file and the coverage file last loaded or saved (the emulator
  // environment's, kept here beside the other two). The flag is 1 while
  // any is set.
  const std::string& last_setup_file() const { return last_setup_file_; }
  const std::string& last_list_file() const { return last_list_file_; }
  const std::string& coverage_file() const { return coverage_file_; }
  void set_last_setup_file(const std::string& name);
  void set_last_list_file(const std::string& name);
  void set_coverage_file(const std::string& name);
  int32_t save_flag() const { return save_flag_; }
  // The active project's folder, empty without a project.
  std::string GetProjectDirCopy() const;
  int32_t uses_simulator() const { return uses_simulator_; }
  void set_uses_simulator(int32_t on) { uses_simulator_ = on; }
  // 1: the "Window" section is read and written.
  int32_t window_layout() const { return window_layout_; }
  void set_window_layout(int32_t on) { window_layout_ = on ? 1 : 0; }

  // The source and memory bookmarks the "Book Mark" section keeps.
  CDebBookmarks& bookmarks() { return bookmarks_; }
  const CDebBookmarks& bookmarks() const { return bookmarks_; }

  // ---- Source windows: one entry a file ----
  // The index of the entry of that file (names compared as source names
  // are), a new entry appended when there is none.
  int FindOrAddSource(const std::string& name);
  int FindSource(const std::string& name) const;
  // 1 when the first entry of old (without case) was renamed; 0 when an
  // entry met before it is already new, or none is old.
  int RenameSource(const std::string& old_name, const std::string& new_name);
  // Every entry of that name (without case); the last one's rectangle is
  // kept as the last closed source rectangle.
  void RemoveSource(const std::string& name);
  // By exact name: 1 and 2 for a file without an entry. The setters go to
  // the session copy while there is one.
  int32_t SourceLine(const std::string& name) const;
  int32_t SourceMode(const std::string& name) const;
  void SetSourceLine(const std::string& name, int32_t line);
  void SetSourceMode(const std::string& name, int32_t mode);
  const std::vector<SourceWindowEntry>& source_entries() const { return source_entries_; }
  // A kind's rectangle and show state: a table kind marks itself used; a
  // source kind reads its file's entry (empty and 0 for an unknown name;
  // setting an unknown name is ignored); any other id reads -1.
  SetupRect GetWindowRect(int32_t kind, const std::string& name = {});
  void SetWindowRect(int32_t kind, const SetupRect& r, const std::string& name = {});
  int32_t GetShowState(int32_t kind, const std::string& name = {}) const;
  void SetShowState(int32_t kind, int32_t state, const std::string& name = {});

  // ---- Layout: the windows a save lists and a load reopens ----
  // The snapshot before a save: the open windows and the source entries.
  // A session that never opened a debug window (a console) lists the
  // windows the file listed, so that its save keeps the layout.
  void SnapshotLayout();
  void ReleaseLayout();
  // After a load: the source entries taken over, each listed window
  // reopened in order.
  void RestoreLayout();
  // 0 when opened; 1 when its show command is not available or its kind
  // has no opener.
  int ReopenWindow(int32_t kind, const std::string& name);
  void StoreWindowState(int32_t kind, const std::string& name, const WindowStateRecord& state);
  static void SetWindowOpener(WindowOpener opener);

  // The I/O-port simulation the simulation section belongs to.
  void set_io_port(CDebIOPort* io) { io_port_ = io; }

  // The data a session gathers for its save (the open windows become the
  // windows the save lists) and releases after it.
  void gather() { SnapshotLayout(); }
  void release_gathered() { ReleaseLayout(); }
  void take_over_gathered() { RestoreLayout(); }

 private:
  int read_debug_type();
  int read_device();
  void read_start();
  void read_window();
  void read_layers(const std::string& project);
  void read_window_places();
  void read_source_windows(const std::string& project);
  void write_source_windows(const std::string& project);
  void read_window_display();
  void reset_window_display();
  void write_window_places();
  int write_window();
  void write_layers(const std::string& project);
  void write_window_display();
  void delete_window_display();
  void delete_window_lists();
  void read_target();
  void read_environment();
  void read_simulation();
  void read_access_width();
  int write_target();
  int write_environment();
  int write_simulation();
  int write_access_width();
  int write_communication();
  int write_information();
  void read_bookmarks();
  int write_bookmarks();
  int read_mode_options(plat::AppProfile& p);
  int read_initial_dirs(plat::AppProfile& p);
  int read_window_fonts(plat::AppProfile& p);
  void update_save_flag();

  SetupTarget target_;
  SetupEnvironment env_;
  SetupColours colours_;
  CommandWindowValues command_window_;
  int32_t window_layout_ = 1;
  int32_t uses_simulator_ = 0;
  std::string last_setup_file_, last_list_file_, coverage_file_;
  int32_t save_flag_ = 0;
  CDebIOPort* io_port_ = nullptr;
  SetupOptions options_;
  std::array<std::string, kDialogDirCount> initial_dirs_;
  std::array<SetupFont, kSetupFontCount> fonts_;
  SetupFont source_font_;
  std::array<SetupFont, kWindowKindCount> kind_fonts_;
  std::array<WindowPlace, kWindowKindCount> places_;
  WindowPlace source_place_;
  WindowList activation_, layers_;
  // The windows the file listed, kept for a session that opens none.
  WindowList file_layers_;
  bool windows_opened_ = false;
  std::vector<SourceWindowEntry> source_entries_;
  // The session copy: read from the file or taken before a save.
  std::optional<std::vector<SourceWindowEntry>> source_copy_;
  WindowDisplay display_;
  CDebBookmarks bookmarks_;
  plat::AppProfile* profile_ = nullptr;
  std::shared_ptr<plat::AppProfile> own_profile_;
};
