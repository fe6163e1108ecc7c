// The sections of the debug set-up file, key by key, and the load and
// save sequences of the set-up record.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/io_port.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/numbers.h"
#include "platform/nocase.h"

namespace {

// Turns the set-up file's sections into the record's fields and back, and hands many of the values
// on to the engine and the communication layer. Loading has two stages: Load resets the record and
// reads the debug type, device, start batch and windows, and LoadAfterTarget later reads the
// target, environment, simulation and bookmark settings. Save runs the writers in a fixed order
// and stops at the first that fails. The current path and section are shared state: a key belongs
// to whichever section SetSection chose last, so a method selects its section before it touches a
// key.
inline constexpr uint32_t kErrSetupFile = 8706;
inline constexpr uint32_t kBoxUndefinedType = 8079;
inline constexpr uint32_t kAskSaveSetup = 8300;

// The target's transport numbers and the lengths each kind of
// communication defaults to.
struct CommunicationRow {
  // The kind is the record's own number; the transport is what CallWvdiEnvInitComNumber takes. The
  // two differ, so one must not be passed for the other.
  int32_t kind;
  int32_t transport;
  int32_t send, receive;
};
inline constexpr CommunicationRow kCommunications[] = {
    {kCommRs, 1, 1000, 800},
    {kCommLan, 3, 8000, 4000},
    {kCommUsb, 4, 64000, 32000},
};
static_assert(std::size(kCommunications) == 3);

// Returns a pointer into the constant table, or null for a kind without a row, such as a record
// whose communication was never set. ApplyCommunication relies on the null to report an error.
const CommunicationRow* communication_row(int32_t kind) {
  for (const CommunicationRow& r : kCommunications)
    if (r.kind == kind) return &r;
  return nullptr;
}

// Keeps the low 16 bits without sign, so 0x10001 becomes 1 and -1 becomes 65535.
int32_t low16(int32_t v) { return static_cast<int32_t>(static_cast<uint16_t>(v)); }

}  // namespace

// Reads on after a missing key, so one pass fills whatever fields the file does give, and pushes a
// single error however many keys are missing. An undefined type has its own message box and pushes
// no error, but also returns -1.
int CDebSetup::read_debug_type() {
  SetSection("Debug Type");
  bool missing = false, undefined = false;
  int32_t type = 0;
  if (ReadHex("Type", type) != 0) {
    missing = true;
  } else {
    set_debug_type(low16(type));
    // The test is on the stored type, not on the number read: set_debug_type decides what is kept.
    undefined = target_.debug_type == kDebugTypeUnset;
    if (undefined) DebMessageBox(kBoxUndefinedType, kBoxOk, "");
  }
  // The section is selected again so that the keys below do not depend on what the calls in
  // between left selected.
  SetSection("Debug Type");
  missing |= ReadString("Virtual CPU File", target_.virtual_cpu_file) != 0;
  missing |= ReadHex("Monitor Load", target_.monitor_load) != 0;
  // The password is required only when its flag is on; without the flag its absence is no error.
  if (ReadBool("Password Flag", 0)) missing |= ReadHex("Password", target_.password) != 0;
  // A required key missing is an error of the file the user is told of.
  if (missing) err_push(kErrSetupFile);
  return missing || undefined ? -1 : 0;
}

// Splits one value into a kind and its arguments, such as "RS COM1 9600", "LAN myhost" or "USB". A
// simulator needs no device, and a file without the key is accepted with the earlier communication
// kept. A value of unknown kind or with too few words is an error.
int CDebSetup::read_device() {
  if (target_.debug_type == kDebugSimulator) return 0;
  SetSection("Device");
  std::string value;
  if (ReadString("Communication", value) != 0) return 0;
  char kind[2048] = "", second[2048] = "";
  int number = 0;
  // The widths of 2047 leave room for the closing zero in the 2048-byte buffers. The field count
  // tells which arguments were really there: "RS COM1" gives 2, so the serial branch, which needs
  // 3, refuses it.
  const int fields = std::sscanf(value.c_str(), "%2047s %2047s %d", kind, second, &number);
  int32_t k = kCommUnset;
  if (plat::equal_nocase(kind, "RS")) k = kCommRs;
  else if (plat::equal_nocase(kind, "LAN")) k = kCommLan;
  else if (plat::equal_nocase(kind, "USB")) k = kCommUsb;
  // Stored before the arguments are checked, so the kind is already changed when a value with too
  // few words fails.
  target_.communication = k;
  if (k == kCommRs && fields >= 3) {
    target_.serial_port = second;
    target_.baud_rate = number;
    return 0;
  }
  if (k == kCommLan && fields >= 2) {
    target_.lan_host = second;
    return 0;
  }
  if (k == kCommUsb && fields >= 1) {
    if (fields >= 2) target_.usb_word = second;
    return 0;
  }
  err_push(kErrSetupFile);
  return -1;
}

// The batch name is cleared first so that a file without the key leaves no name from the file
// loaded before.
void CDebSetup::read_start() {
  SetSection("Start");
  target_.start_batch.clear();
  ReadString("Batch File", target_.start_batch);
}

int CDebSetup::Load(const char* path) {
  // The defaults come before any reading, so keys the new file lacks do not keep the values of the
  // previous one.
  SetDefaults();
  SetPath(path ? path : "");
  int result = read_debug_type();
  // The device is read only after a good debug type, since read_device chooses by that type. A bad
  // device ends the load here, before the file is remembered as the last one; a bad debug type
  // still lets the start and window sections be read, and its -1 is returned at the end.
  if (result == 0 && read_device() != 0) return -1;
  read_start();
  read_window();
  set_last_setup_file(GetPath());
  return result;
}

// Both batch names are emptied before the reads, for the same reason as in read_start.
void CDebSetup::read_target() {
  SetSection("Target");
  target_.auto_load = ReadBool("AutoLoad", 0);
  target_.before_batch.clear();
  target_.after_batch.clear();
  ReadString("Before Batch File", target_.before_batch);
  ReadString("After Batch File", target_.after_batch);
  target_.non_automap = ReadBool("Non AutoMap", 0);
  target_.debinfo_only = ReadBool("Load DebInfo Only", 0);
  target_.ondemand_condition = ReadBool("Ondemand Load Condition", 0);
}

// Reads group by group. A group's "Flag" key, on when absent, decides whether its other keys are
// read; the tab size has no flag. Values the engine also holds (masks, step mode, radix, source
// path) are passed on here.
void CDebSetup::read_environment() {
  SetupEnvironment& e = env_;
  int32_t v = 0;
  SetSection("Exec Environment");
  e.exec_flag = ReadBool("Flag", 1);
  // These defaults are set even with the flag off, because the Deb calls below pass the fields on
  // in either case.
  e.go_int_mask = 0, e.step_unit = 3, e.step_int_mask = 0, e.step_intp_ctrl = 4;
  if (e.exec_flag) {
    ReadHex("GoIntMask", e.go_int_mask);
    ReadHex("StepUnit", e.step_unit);
    const int32_t kind = DebInfoGetDebugType();
    // Other debug types keep 0 here, which turns the step mask off below.
    if (kind == kDebugEmulator || kind == kDebugSimulator) ReadHex("StepIntMask", e.step_int_mask);
    ReadHex("StepIntpCtrl", e.step_intp_ctrl);
  }
  // The run commands keep these words for the session: the file's values
  // are what its runs start with.
  DebSetGoMask(e.go_int_mask ? kMaskOn : kMaskOff);
  // A unit outside the known range becomes automatic before the run commands see it.
  if (e.step_unit < kStepLine || e.step_unit > kStepAutomatic) e.step_unit = kStepAutomatic;
  DebSetStepMode(e.step_unit);
  DebSetStepMask(e.step_int_mask ? kMaskOn : kMaskOff);
  DebSetStepIntSkip(e.step_intp_ctrl ? kIntSkipOn : kIntSkipOff);
  SetSection("Watch Environment");
  e.watch_flag = ReadBool("Flag", 1);
  if (e.watch_flag) {
    ReadHex("Size", e.watch_size);
    ReadHex("Mode", e.watch_mode);
    ReadHex("MBuf", e.watch_mbuf);
    // The scratch variable is shared by several reads, so it is used only where the read
    // succeeded; otherwise the field keeps its value.
    if (ReadHex("Check", v) == 0) e.watch_check = v != 0;
    e.watch_check_size = 256;
    ReadHex("CSiz", e.watch_check_size);
  }
  SetSection("Radix Environment");
  e.radix_flag = ReadBool("Flag", 1);
  if (e.radix_flag) {
    int32_t radix = 16;
    ReadHex("Mode", radix);
    set_radix(radix);
    if (ReadHex("Source", v) == 0) e.source_radix = v == 1;
  }
  SetSection("Monitor Environment");
  e.monitor_flag = ReadBool("Flag", 1);
  if (e.monitor_flag) {
    e.monitor_memory = e.monitor_watch = e.monitor_object = 0;
    e.elapse_time = 1000, e.elapse_unit = 1;
    if (ReadHex("MemoryWindow", v) == 0) e.monitor_memory = v != 0;
    if (ReadHex("WatchWindow", v) == 0) e.monitor_watch = v != 0;
    if (ReadHex("ObjectWindow", v) == 0) e.monitor_object = v != 0;
    if (ReadHex("ElapseTime", e.elapse_time) == 0) {
      // A time without a unit counts as seconds: "ElapseTime" read as 5 with no "Unit" gives 5 *
      // 1000 = 5000 and unit 1. Since the converted pair is what gets saved, the next load does
      // not multiply again.
      e.elapse_unit = 0;
      ReadHex("Unit", e.elapse_unit);
      // A unit of 0 counts seconds.
      if (e.elapse_unit == 0) {
        e.elapse_time *= 1000;
        e.elapse_unit = 1;
      }
    }
  }
  SetSection("Tab Environment");
  e.tab_size = 8;
  ReadHex("TabSize", e.tab_size);
  SetSection("Path Environment");
  e.path_flag = ReadBool("Flag", 1);
  if (e.path_flag) {
    e.source_path.clear();
    // The engine's path is emptied too, so that a file without "Source" does not leave the former
    // search path in force.
    src_path_set("");
    if (ReadString("Source", e.source_path) == 0) src_path_set(e.source_path.c_str());
  }
  SetSection("Error");
  e.error_flag = ReadBool("Flag", 1);
  if (e.error_flag) {
    const struct {
      const char* key;
      int32_t* field;
    } outputs[] = {{"GuiErrorOutput", &e.gui_error_output},
                   {"CommandErrorOutput", &e.command_error_output},
                   {"BatchErrorOutput", &e.batch_error_output},
                   {"ErrorOutputLevel", &e.error_output_level}};
    // ReadInt gives -1 for an absent key, so the field then keeps its default; a stored -1 is
    // treated the same way.
    for (const auto& o : outputs)
      if (int n = ReadInt(o.key); n != -1) *o.field = n;
  }
}

void CDebSetup::read_simulation() {
  if (io_port_) io_port_->ReadSetup(*this);
}

void CDebSetup::read_access_width() {
  if (io_port_) io_port_->ReadAccessWidths(*this);
}

// The target section is read even with no path set; the others need a file. Errors are shown to
// the user here rather than returned: the result is 0 in either case.
int CDebSetup::LoadAfterTarget() {
  read_target();
  if (!GetPath().empty()) {
    read_environment();
    read_simulation();
    read_access_width();
    read_bookmarks();
  }
  if (err_count() > 0) DebShowPendingMessages();
  return 0;
}

// Chooses the transport, asks for its largest lengths, then sets lengths from the file within
// those limits. The transport is set before the question so that the answer is about it.
int CDebSetup::ApplyCommunication() {
  if (target_.debug_type == kDebugSimulator) return 0;
  const CommunicationRow* row = communication_row(target_.communication);
  if (!row) return err_push(kErrSetupFile), -1;
  CallWvdiEnvInitComNumber(row->transport);
  int32_t send_max = row->send, receive_max = row->receive;
  // A failed call may have changed one of the two values, so both go back to the table's.
  if (CallWvdiEnvReadComNumber(&send_max, &receive_max) != 0) send_max = row->send, receive_max = row->receive;
  SetSection("Communication");
  const int32_t send = ReadInt("Send");
  // With a LAN limit of 8000, a stored 10000 is cut to 8000 and a stored 2000 is used as it is. An
  // absent key takes the row's length.
  CallWvdiEnvSetSendLength(send != -1 ? std::min(send_max, send) : row->send);
  const int32_t receive = ReadInt("Receive");
  CallWvdiEnvSetReceiveLength(receive != -1 ? std::min(receive_max, receive) : row->receive);
  return 0;
}

// Makes the given path the current one and leaves it so. Both flags are zeroed first, so an absent
// key means no change, and are cut to 16 bits.
int CDebSetup::ReadInformation(const char* path) {
  SetPath(path ? path : "");
  env_.mcu_change = env_.deb_change = 0;
  SetSection("Information");
  int32_t v = 0;
  if (ReadHex("MCUChangeFlag", v) == 0) env_.mcu_change = static_cast<uint16_t>(v);
  if (ReadHex("DebChangeFlag", v) == 0) env_.deb_change = static_cast<uint16_t>(v);
  return 0;
}

// Consumes the flag: a second call on the same file finds no key and reads 0. When it was set, the
// stored lengths are deleted as well, so that ApplyCommunication falls back to the defaults of the
// communication kind.
int CDebSetup::ReadChangeFlag(const char* path) {
  SetPath(path ? path : "");
  SetSection("Debug Type");
  env_.type_change = static_cast<uint16_t>(ReadBool("ChangeFlag", 0));
  // The flag is read once: a deletion of a key the file lacks is no write.
  std::string present;
  if (ReadString("ChangeFlag", present) == 0) DeleteKey("ChangeFlag");
  if (env_.type_change) {
    SetSection("Communication");
    DeleteKey("Send");
    DeleteKey("Receive");
  }
  return 0;
}

int CDebSetup::write_target() {
  SetSection("Target");
  if (WriteString("Before Batch File", target_.before_batch.c_str()) != 0) return -1;
  if (WriteString("After Batch File", target_.after_batch.c_str()) != 0) return -1;
  if (WriteBool("Non AutoMap", target_.non_automap) != 0) return -1;
  if (WriteBool("Load DebInfo Only", target_.debinfo_only) != 0) return -1;
  return WriteBool("Ondemand Load Condition", target_.ondemand_condition);
}

int CDebSetup::write_environment() {
  SetupEnvironment& e = env_;
  // What SET GO and SET STEP changed since is saved with the session.
  e.go_int_mask = DebGetGoMask();
  e.step_unit = DebGetStepMode();
  e.step_int_mask = DebGetStepMask();
  e.step_intp_ctrl = DebGetStepIntSkip();
  SetSection("Exec Environment");
  if (WriteBool("Flag", e.exec_flag) != 0) return -1;
  if (e.exec_flag) {
    WriteHex("GoIntMask", e.go_int_mask);
    WriteHex("StepUnit", e.step_unit);
    WriteHex("StepIntMask", e.step_int_mask);
    WriteHex("StepIntpCtrl", e.step_intp_ctrl);
  } else {
    // With the flag off the group's keys are removed, so no stale values stay beside it.
    // "GoTrcCtrl" goes too, although no method here reads or writes it.
    for (const char* k : {"GoIntMask", "GoTrcCtrl", "StepUnit", "StepIntMask", "StepIntpCtrl"}) DeleteKey(k);
  }
  SetSection("Watch Environment");
  WriteBool("Flag", e.watch_flag);
  if (e.watch_flag) {
    WriteHex("Size", e.watch_size);
    WriteHex("Mode", e.watch_mode);
    WriteHex("MBuf", e.watch_mbuf);
    WriteHex("Check", e.watch_check ? 1 : 0);
    WriteHex("CSiz", e.watch_check_size);
  } else {
    for (const char* k : {"Size", "Mode", "MBuf", "Check", "CSiz"}) DeleteKey(k);
  }
  SetSection("Radix Environment");
  WriteBool("Flag", e.radix_flag);
  if (e.radix_flag) {
    // The radix and, further down, the source path are taken from the engine rather than the
    // record, so changes made during the session are saved.
    WriteHex("Mode", radix_get());
    WriteHex("Source", e.source_radix ? 1 : 0);
  } else {
    for (const char* k : {"Mode", "Source"}) DeleteKey(k);
  }
  SetSection("Monitor Environment");
  WriteBool("Flag", e.monitor_flag);
  if (e.monitor_flag) {
    WriteHex("MemoryWindow", e.monitor_memory ? 1 : 0);
    WriteHex("WatchWindow", e.monitor_watch ? 1 : 0);
    WriteHex("ObjectWindow", e.monitor_object ? 1 : 0);
    WriteHex("ElapseTime", e.elapse_time);
    WriteHex("Unit", e.elapse_unit);
  } else {
    for (const char* k : {"MemoryWindow", "WatchWindow", "ObjectWindow", "ElapseTime", "Unit"}) DeleteKey(k);
  }
  SetSection("Tab Environment");
  WriteHex("TabSize", e.tab_size);
  SetSection("Path Environment");
  WriteBool("Flag", e.path_flag);
  if (e.path_flag) {
    const char* path = src_path_get();
    WriteString("Source", path ? path : "");
  } else {
    DeleteKey("Source");
  }
  SetSection("Error");
  WriteBool("Flag", e.error_flag);
  if (e.error_flag) {
    WriteInt("GuiErrorOutput", e.gui_error_output);
    WriteInt("CommandErrorOutput", e.command_error_output);
    WriteInt("BatchErrorOutput", e.batch_error_output);
    WriteInt("ErrorOutputLevel", e.error_output_level);
  } else {
    for (const char* k : {"GuiErrorOutput", "CommandErrorOutput", "BatchErrorOutput", "ErrorOutputLevel"})
      DeleteKey(k);
  }
  return 0;
}

// Without an I/O port object there is nothing to write, which counts as success; an error here
// would make Save stop.
int CDebSetup::write_simulation() { return io_port_ ? io_port_->WriteSetup(*this) : 0; }
int CDebSetup::write_access_width() { return io_port_ ? io_port_->WriteAccessWidths(*this) : 0; }

// Saves the lengths in use, after any cut to the limits: a stored 10000 that was cut to 8000 is
// replaced by 8000.
int CDebSetup::write_communication() {
  SetSection("Communication");
  if (WriteInt("Send", CallWvdiEnvGetSendLength()) != 0) return -1;
  return WriteInt("Receive", CallWvdiEnvGetReceiveLength());
}

void CDebSetup::read_bookmarks() {
  if (!window_layout_) return;
  SetSection("Book Mark");
  bookmarks_.Read(*this, GetProjectDirCopy());
}

// Without a window layout the bookmarks are removed from the file, and read_bookmarks likewise
// skips them.
int CDebSetup::write_bookmarks() {
  SetSection("Book Mark");
  if (window_layout_) bookmarks_.Write(*this, GetProjectDirCopy(), true);
  else CDebBookmarks::DeleteAll(*this);
  return 0;
}

// Puts both change flags back to 0, so that the next ReadInformation reports no change.
int CDebSetup::write_information() {
  SetSection("Information");
  if (WriteString("MCUChangeFlag", "0") != 0) return -1;
  return WriteString("DebChangeFlag", "0");
}

// A null path saves to the current one. An empty path means there is no file, which is success
// with nothing written.
int CDebSetup::Save(const char* path) {
  const std::string kept = GetPath();
  if (path) SetPath(path);
  if (GetPath().empty()) {
    SetPath(kept);
    return 0;
  }
  BeginWrite();
  int result = 0;
  // The order is the order of saving, and a failure skips all later writers; sections written
  // before it are not undone here.
  for (int (CDebSetup::*writer)() : {&CDebSetup::write_target, &CDebSetup::write_window, &CDebSetup::write_environment,
                                     &CDebSetup::write_simulation, &CDebSetup::write_access_width,
                                     &CDebSetup::write_communication, &CDebSetup::write_bookmarks,
                                     &CDebSetup::write_information})
    if ((this->*writer)() != 0) {
      result = -1;
      break;
    }
  // The kept path is current again, after a failed save too: the save at
  // the session's end must not go to a path that could not be written.
  SetPath(kept);
  return result;
}

int CDebSetup::BeginWriteIfFile(const char*) {
  if (real_file()) BeginWrite();
  return 0;
}

// Returns the host's save flag, or the user's answer when the host wants the user asked. A given
// path stays current afterwards, unlike in Save, and is the one named in the question.
int CDebSetup::AskSave(const char* path) {
  if (path) SetPath(path);
  int32_t save = 0, ask = 0;
  CallUviManGetDebugEnvSaveFlag(&save, &ask);
  if (ask) save = DebMessageBox(kAskSaveSetup, kBoxYesNo, GetPath()) == kAnswerYes ? 1 : 0;
  return save;
}

int CDebSetup::ShouldSave(const char* path) { return AskSave(path); }

int CDebSetup::Reset() {
  target_.debug_type = kDebugTypeUnset;
  target_.communication = kCommRs;
  target_.baud_rate = -1;
  target_.lan_host.clear();
  target_.usb_word.clear();
  return 0;
}

// Debug type, communication and radix are left alone; Reset handles the first two. The sections
// held in the store are dropped as well, so this must run before a file is read, not after.
int CDebSetup::SetDefaults() {
  target_.auto_load = 0;
  target_.before_batch.clear();
  target_.after_batch.clear();
  const SetupEnvironment fresh;
  SetupEnvironment& e = env_;
  e.coverage_refresh = fresh.coverage_refresh;
  e.source_size_mode = fresh.source_size_mode;
  e.command_echo = fresh.command_echo;
  e.watch_size = fresh.watch_size, e.watch_mode = fresh.watch_mode, e.watch_mbuf = fresh.watch_mbuf;
  e.watch_check = fresh.watch_check, e.watch_check_size = fresh.watch_check_size;
  e.monitor_memory = fresh.monitor_memory, e.monitor_watch = fresh.monitor_watch;
  e.monitor_object = fresh.monitor_object, e.elapse_time = fresh.elapse_time, e.elapse_unit = fresh.elapse_unit;
  e.gui_error_output = fresh.gui_error_output, e.command_error_output = fresh.command_error_output;
  e.batch_error_output = fresh.batch_error_output, e.error_output_level = fresh.error_output_level;
  colours_ = SetupColours{};
  command_window_ = CommandWindowValues{};
  set_real_file(1);
  store().RemoveAllSections();
  return 0;
}

// Any base but 2, 8, 10 or 16 becomes 16, so 12 gives 16. The record and the engine get the same
// value.
void CDebSetup::set_radix(int32_t n) {
  env_.radix = n == 2 || n == 8 || n == 10 || n == 16 ? n : 16;
  radix_set(env_.radix);
}
