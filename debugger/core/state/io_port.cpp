/*
 * Simulates a target's I/O ports, external interrupts and timeout timers, with port values going
 * to or coming from data files, the IDE or the user. Each direction has a table of port entries; a
 * run walks index chains derived from those tables, so a change to a table must be followed by a
 * rebuild of the chains. Calls arrive through plain functions that forward to one registered
 * object: a port access moves one value, and an advance of the cycle count feeds periodic inputs
 * and ages interrupt requests. Streams open at the first value. A failed or cancelled transfer
 * sets a shared stop flag, which both calls reset first.
 */
#include "debugger/core/state/io_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/menu/session_inputs.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/tokens/tokens.h"
#include "ide/shared/host_link.h"
#include "platform/input_file.h"
#include "platform/nocase.h"

namespace {

inline constexpr uint32_t kErrFileAccess = 513, kErrCannotOpen = 515, kErrCannotWrite = 516;
inline constexpr uint32_t kErrInterruptNumber = 769, kErrTooManyPorts = 773, kErrZeroCycles = 21;
inline constexpr size_t kValueTextMax = 2048;
inline constexpr int kValuesPerLine = 16;
// Nonzero like the -1 of the other read failures, so callers stop on it too, but read_value pushes
// no error of its own with it.
inline constexpr int32_t kCancelled = -3;
inline constexpr char kInputDialog[] = "CDebInputDlg";
inline constexpr int kPeriodicMode = 2;
inline constexpr int32_t kDirectionRead = 1, kDirectionWrite = 2;

// Code 2 is four bytes and 1 is two; 0 and any other code count as one byte.
int size_bytes(int32_t size_code) { return size_code == 2 ? 4 : size_code == 1 ? 2 : 1; }

// Two bits of one byte are different ports here, so the bit part has to match as well.
bool same_address(const deb_addr& a, const deb_addr& b) {
  return a.address == b.address && a.is_bit_address == b.is_bit_address && a.bit_offset == b.bit_offset;
}

// Not owned. While it is null the forwarders at the end answer with fixed neutral values.
CDebIOPort* g_port = nullptr;

// stat follows symbolic links, so a link to a device counts as one; a name that cannot be examined
// does not.
bool is_character_device(const std::string& name) {
  struct stat st{};
  return ::stat(name.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// A data file is a file or a character device, whose values go through
// the IDE. A FIFO, a socket or a folder is no data file: its open or its
// first value would hold the simulation, and so the run, for a peer that
// may never come.
std::FILE* open_port_file(const std::string& name, bool write) {
  if (!write) {
    plat::InputFileOptions options;
    options.streams = is_character_device(name);
    options.note = false;
    plat::InputFault fault = plat::InputFault::kNone;
    return plat::open_input_stream(name, options, fault);
  }
  // O_NONBLOCK makes the open of a FIFO without a reader fail at once instead of waiting. O_TRUNC
  // is left out because the kind of file is not known yet: fstat decides first, and only a regular
  // file is then cut to zero length.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return nullptr;
  struct stat st{};
  const bool usable = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISCHR(st.st_mode)) &&
                      (!S_ISREG(st.st_mode) || ::ftruncate(fd, 0) == 0);
  // Non-blocking mode was wanted for the open alone; left on, a later write to a slow device could
  // fail with EAGAIN instead of waiting.
  if (usable) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = usable ? ::fdopen(fd, "w") : nullptr;
  // fdopen takes over the descriptor when it succeeds, so it is closed here only when no stream
  // owns it.
  if (!f) ::close(fd);
  return f;
}

}  // namespace

void set_port_object(CDebIOPort* port) { g_port = port; }

// One /dev/null stream, open for both reading and writing, serves each port named NUL. It may be
// null; open_data reports that when a port needs it.
CDebIOPort::CDebIOPort() : inputs_(std::make_unique<Table>()), outputs_(std::make_unique<Table>()) {
  null_stream_ = std::fopen("/dev/null", "r+");
}

// Entries skip the shared stream, which is then closed exactly once at the end.
CDebIOPort::~CDebIOPort() {
  for (int kind : {kPortInput, kPortOutput})
    for (Entry& e : table(kind))
      if (e.stream && !e.shared_stream) std::fclose(e.stream);
  if (null_stream_) std::fclose(null_stream_);
}

bool CDebIOPort::target_keeps_interrupts() const { return CallWvdiEnvCheckExternalInterrupt(0) == 1; }

// Puts ports, interrupts, timers and queued input back to their starting state. A count of -1
// keeps the size of the interrupt table; any other count replaces the table, negative ones giving
// an empty one.
int CDebIOPort::Resize(int32_t interrupt_count) {
  if (interrupt_count != -1) ext_int_.assign(static_cast<size_t>(std::max(interrupt_count, 0)), ExtIntEntry{});
  // A new table is blank already. The calls matter for a target that keeps the requests itself and
  // has to cancel them there, and for a count of -1, where the old entries are still in place.
  for (int32_t n = 0; n < ext_int_count(); ++n) ClearExtInt(n);
  for (int kind : {kPortInput, kPortOutput})
    for (Entry& e : table(kind)) clear_entry(kind, e);
  rebuild_chains();
  // A target that keeps its external interrupts delivers them itself.
  delivery_off_ = target_keeps_interrupts() ? 1 : 0;
  timers_.fill(TimeoutTimer{});
  queued_.clear();
  queued_text_.clear();
  return 0;
}

// Leaves an empty interrupt table, so that every interrupt number is out of range until Resize
// gives a new count. Timers and queued input are not touched.
int CDebIOPort::ClearAll() {
  for (int kind : {kPortInput, kPortOutput})
    for (Entry& e : table(kind)) clear_entry(kind, e);
  rebuild_chains();
  ext_int_.clear();
  return 0;
}

// Closes the stream only if the entry owns it, before the reset loses the pointer. The engine's
// registration of the address and the chains are left to the caller.
void CDebIOPort::clear_entry(int, Entry& e) {
  if (e.stream && !e.shared_stream) std::fclose(e.stream);
  e = Entry{};
}

// The chains hold table indexes in table order. An input with period 0 is served when its address
// is read, one with a period by the cycle count. Access and AdvanceCycles look at nothing else, so
// an entry missing here is never served.
void CDebIOPort::rebuild_chains() {
  on_access_.clear(), periodic_.clear(), outputs_chain_.clear();
  for (size_t i = 0; i < kPortTableSize; ++i) {
    const Entry& in = (*inputs_)[i];
    if (in.in_use) (in.period ? periodic_ : on_access_).push_back(static_cast<int>(i));
    if ((*outputs_)[i].in_use) outputs_chain_.push_back(static_cast<int>(i));
  }
}

// The file is opened once as a trial, so that an unreadable name is refused at setup, and closed
// again; reading opens it anew. NUL needs no trial.
int CDebIOPort::SetInput(const PortSimulation& record) {
  if (record.file) {
    std::FILE* f = plat::equal_nocase(record.name, "NUL") ? nullptr : open_port_file(record.name, false);
    if (!f && !plat::equal_nocase(record.name, "NUL")) return err_push_text(kErrCannotOpen, record.name.c_str()), -1;
    if (f) std::fclose(f);
  }
  return add(kPortInput, record);
}

int CDebIOPort::SetOutput(const PortSimulation& record) {
  // A data file an input port reads from is never written over, nor a file
  // the session reads (the loaded program, a procedure that runs).
  if (record.file && !plat::equal_nocase(record.name, "NUL")) {
    if (DebRefuseSessionInput(record.name)) return -1;
    struct stat out_st{};
    const bool exists = ::stat(record.name.c_str(), &out_st) == 0;
    // Equal names catch a file that does not exist yet. Device and inode numbers together identify
    // an existing file, so a link or another spelling of the path to an input's file is refused
    // too.
    for (const Entry& in : *inputs_) {
      if (!in.in_use || !in.file) continue;
      struct stat in_st{};
      if (in.name == record.name ||
          (exists && ::stat(in.name.c_str(), &in_st) == 0 && in_st.st_dev == out_st.st_dev && in_st.st_ino == out_st.st_ino))
        return err_push_text(kErrCannotWrite, record.name.c_str()), -1;
    }
  }
  return add(kPortOutput, record);
}

// A port at the same address is replaced in its own slot; otherwise the first free slot is taken,
// and a full table is an error. The old port goes before the new one is registered, so a refused
// registration leaves the slot empty rather than restoring it.
int CDebIOPort::add(int kind, const PortSimulation& record) {
  Table& t = table(kind);
  size_t at = kPortTableSize;
  for (size_t i = 0; i < kPortTableSize; ++i)
    if (t[i].in_use && same_address(t[i].address, record.address)) {
      at = i;
      break;
    }
  if (at != kPortTableSize) {
    cancel(kind, record.address.address);
  } else {
    for (size_t i = 0; i < kPortTableSize && at == kPortTableSize; ++i)
      if (!t[i].in_use) at = i;
    if (at == kPortTableSize) return err_push(kErrTooManyPorts), -1;
  }
  Entry& e = t[at];
  e = Entry{};
  // Copies just the setup part of the entry; stream, count of written values and the like keep the
  // blank state from the line above.
  static_cast<PortSimulation&>(e) = record;
  e.in_use = 1;
  e.elapsed = 0;
  if (e.name.size() >= kPortNameSize) e.name.resize(kPortNameSize - 1);
  // A periodic input is driven by cycles, not by accesses, so its address is registered with the
  // engine only when the target keeps the interrupts itself.
  const bool registered = kind == kPortOutput || e.period == 0 || target_keeps_interrupts();
  if (registered && port_set_addr(&e.address, kind, e.size_code) != 0) {
    port_clear_addr(&e.address, kind, 0);
    clear_entry(kind, e);
    rebuild_chains();
    return -1;
  }
  rebuild_chains();
  return 0;
}

// Matches on the address number alone, whatever the bit offset. Finding nothing is no error: the
// result is 0 either way.
int CDebIOPort::cancel(int kind, uint32_t address) {
  bool found = false;
  for (Entry& e : table(kind))
    if (e.in_use && e.address.address == address) {
      port_clear_addr(&e.address, kind, 0);
      clear_entry(kind, e);
      found = true;
    }
  if (found) rebuild_chains();
  return 0;
}

int CDebIOPort::count(int kind) const {
  const Table& t = table(kind);
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](const Entry& e) { return e.in_use != 0; }));
}

// Counts n down over the entries in use only: with slots 0 and 3 in use, n = 1 gives slot 3. The
// copy carries the setup, so the cycles elapsed in the run are zeroed; -1 means n is past the last
// port.
int CDebIOPort::get(int kind, int n, PortSimulation& out) const {
  for (const Entry& e : table(kind))
    if (e.in_use && n-- == 0) {
      out = e;
      out.elapsed = 0;
      return 0;
    }
  return -1;
}

// The records are copied out first because add clears and refills the very entries being walked.
// Adding a port again closes its stream, so its data file starts over at the next value, and
// registers its address anew where needed.
int CDebIOPort::ReloadAll() {
  for (int kind : {kPortInput, kPortOutput}) {
    std::vector<PortSimulation> kept;
    for (const Entry& e : table(kind))
      if (e.in_use) kept.push_back(e);
    for (const PortSimulation& r : kept) add(kind, r);
  }
  return 0;
}

// Runs at a port's first value. For an output this is the moment an existing file is emptied.
int CDebIOPort::open_data(Entry& e, const char* mode) {
  if (plat::equal_nocase(e.name, "NUL")) {
    if (!null_stream_) return err_push_text(kErrCannotOpen, "(null)"), -1;
    e.stream = null_stream_;
    e.shared_stream = true;
  } else {
    // Asked again although SetOutput did so: the session may have begun to read the file since the
    // port was set.
    if (mode[0] == 'w' && DebRefuseSessionInput(e.name)) return -1;
    e.stream = open_port_file(e.name, mode[0] == 'w');
    // An output's name says why it could not be written (a folder, a FIFO
    // without a reader, a missing folder).
    if (!e.stream && mode[0] == 'w') return err_push_open_failed(e.name, errno), -1;
    if (!e.stream) return err_push_text(kErrCannotOpen, e.name.c_str()), -1;
    e.shared_stream = false;
  }
  e.written = 0;
  struct stat st{};
  // /dev/null is a character device as well, so a NUL port takes the device path and never reaches
  // the end-of-file code, which would close the shared stream.
  e.device = ::fstat(fileno(e.stream), &st) == 0 && S_ISCHR(st.st_mode) ? 1 : 0;
  return 0;
}

// Items end at a comma or a newline, blank ones are skipped, and each is evaluated as an
// expression. The file repeats without end: "1,2", an empty line and "3" give 1, 2, 3 and then 1
// again. value changes only on success.
int CDebIOPort::read_text_value(Entry& e, uint32_t& value) {
  std::string item;
  bool reopened = false;
  for (;;) {
    int c = std::fgetc(e.stream);
    if (c == EOF) {
      // The last item need not be followed by a separator.
      if (!item.empty()) break;
      // A whole pass without a value: the file holds none.
      if (reopened) return err_push_text(kErrFileAccess, e.name.c_str()), -1;
      std::fclose(e.stream);
      // The assignment replaces the closed pointer even when the open fails, so no later cleanup
      // closes it twice.
      e.stream = open_port_file(e.name, false);
      if (!e.stream) return err_push_text(kErrCannotOpen, e.name.c_str()), -1;
      reopened = true;
      continue;
    }
    // Drops the carriage return of a CR LF pair, leaving the newline to end the item; a lone one
    // stays part of the item.
    if (c == '\r') {
      const int next = std::fgetc(e.stream);
      if (next != EOF) std::ungetc(next, e.stream);
      if (next == '\n') continue;
    }
    if (c == ',' || c == '\n') {
      if (item.find_first_not_of(" \t") == std::string::npos) {
        item.clear();
        continue;
      }
      break;
    }
    // Characters past the limit are dropped but still consumed, so the next read starts at the
    // next item.
    if (item.size() < kValueTextMax) item += static_cast<char>(c);
  }
  uint32_t v = 0;
  if (expr_to_uint(item.c_str(), &v, 0) != 0) return -1;
  value = v;
  return 0;
}

// Mode 0 takes characters from the queued text first; other modes, and mode 0 once the text is
// used up, take queued numbers. False means both sources have run dry and the user has to be
// asked.
bool CDebIOPort::NextInput(int mode, uint32_t& unit) {
  if (mode == 0 && !queued_text_.empty()) {
    if (queued_text_[0] == '"') {
      unit = '"';
      queued_text_.erase(0, 1);
      return true;
    }
    char out[2] = {};
    int length = 0;
    const char* at = queued_text_.c_str();
    const char* next = tok_get_string_char(at, out, &length);
    if (!next || next == at) {
      // One character is dropped even when it cannot be decoded; otherwise the same text would
      // come back forever.
      unit = 0xFF;
      queued_text_.erase(0, 1);
    } else {
      // The cast stops sign extension: a character with code 0xE9 gives 233, not 0xFFFFFFE9.
      unit = static_cast<uint8_t>(out[0]);
      queued_text_.erase(0, static_cast<size_t>(next - at));
    }
    return true;
  }
  if (queued_.empty()) return false;
  unit = queued_.front();
  queued_.pop_front();
  return true;
}

// False means cancelled. True does not promise a value: an expression that fails to evaluate shows
// its message and still returns true, and the loop in read_value then asks again.
bool CDebIOPort::ask_input(int mode, const std::string& port) {
  // The module's input dialog when it shows one: it queues what is typed.
  if (DebHasDialogRunner(kInputDialog)) {
    ide::DialogRequest r;
    r.name = kInputDialog;
    r.values = {mode};
    r.texts = {port};
    return DebShowDialog(r) == ide::kAnswerOk;
  }
  // A console host types one value.
  ide::HostServicesLink* h = ide::host();
  const std::optional<std::string> typed = h ? h->ask_port_input(port) : std::nullopt;
  if (!typed) return false;
  uint32_t v = 0;
  if (expr_to_uint(typed->c_str(), &v, 0) == 0) queued_.push_back(v);
  else DebShowPendingMessages();
  return true;
}

// A device's value comes from the IDE, a text file gives one expression, a binary file one byte
// whatever the port's size, and a port without a file takes queued or typed input.
int CDebIOPort::read_value(Entry& e, uint32_t& value) {
  if (e.file) {
    if (!e.stream && open_data(e, e.text ? "r" : "rb") != 0) return -1;
    if (e.device) {
      uint32_t v = 0;
      CallUviCmnUpdateMcuPort(static_cast<int32_t>(e.address.address), kDirectionRead, size_bytes(e.size_code), &v);
      value = v;
    } else if (e.text) {
      if (read_text_value(e, value) != 0) return -1;
    } else {
      int c = std::fgetc(e.stream);
      // A binary file also repeats from its start. A second end of file straight after reopening
      // means that it is empty.
      if (c == EOF) {
        std::fclose(e.stream);
        e.stream = open_port_file(e.name, false);
        if (!e.stream) return err_push_text(kErrCannotOpen, e.name.c_str()), -1;
        c = std::fgetc(e.stream);
        if (c == EOF) return err_push_text(kErrFileAccess, e.name.c_str()), -1;
      }
      value = static_cast<uint32_t>(c);
    }
  } else {
    const int mode = e.text ? 1 : 0;
    uint32_t unit = 0;
    // One answer may queue several values; later reads use those up before the user is asked
    // again.
    while (!NextInput(mode, unit)) {
      char port[16];
      const std::string name = addr_to_text(&e.address, port, 0);
      // During a run the thread asks the GUI thread, the engine let go
      // meanwhile; a prompt that cannot be asked counts as cancelled.
      bool answered = false;
      call_on_gui_thread([&] { answered = ask_input(mode, name); });
      if (!answered) return kCancelled;
    }
    value = unit;
  }
  // Applies to every source: with mask 0x0F an input of 0x3A arrives as 0x0A.
  value &= e.mask;
  return 0;
}

int CDebIOPort::write_value(Entry& e, uint32_t value) {
  value &= e.mask;
  if (!e.file) {
    if (ide::MainWindowSink* w = ide::main_window()) {
      ide::HostNotice n;
      n.message = ide::kNoticeStatus;
      // Bit 0 tells text from binary, bit 2 is always set and the size code starts at bit 8: a
      // text port with size code 2 gives 0x205.
      n.wparam = static_cast<uintptr_t>((e.text ? 1 : 0) | 4 | (e.size_code << 8));
      n.lparam = value;
      w->post(std::move(n));
    }
    return 0;
  }
  if (!e.stream && open_data(e, "w") != 0) return stop_ = 1, -1;
  if (e.device) {
    CallUviCmnUpdateMcuPort(static_cast<int32_t>(e.address.address), kDirectionWrite, size_bytes(e.size_code), &value);
    return 0;
  }
  bool ok = true;
  if (e.text) {
    typed_value v{};
    v.kind = kValueInteger;
    v.size = static_cast<uint32_t>(size_bytes(e.size_code));
    v.value = i64_from_uint(value);
    char text[kValueTextSize];
    const char* t = val_to_text(text, &v, radix_get(), 1);
    // The separator goes before a value, so the file never ends in one. Values 2 to 16 follow a
    // comma and value 17, with 16 written, starts a new line.
    if (e.written > 0) ok = std::fputc(e.written % kValuesPerLine ? ',' : '\n', e.stream) != EOF;
    ok = ok && std::fputs(t ? t : "", e.stream) >= 0;
    ++e.written;
  } else {
    ok = std::fputc(static_cast<int>(value & 0xFF), e.stream) != EOF;
  }
  // Flushing after each value keeps the file current while the program is halted and reports a
  // full disk at the value that hit it. The flush stands first so that it runs even after a failed
  // write.
  ok = std::fflush(e.stream) == 0 && ok;
  if (!ok) return err_push_text(kErrCannotWrite, e.name.c_str()), stop_ = 1, -1;
  return 0;
}

int CDebIOPort::deliver_input(Entry& e) {
  uint32_t value = 0;
  if (read_value(e, value) != 0) return stop_ = 1, -1;
  typed_value v{};
  v.kind = kValueInteger;
  v.size = static_cast<uint32_t>(size_bytes(e.size_code));
  v.value = i64_from_uint(value);
  if (mem_write_value(&e.address, &v) != 0) return stop_ = 1, -1;
  return 0;
}

// Address and size code must both match, and only the first matching port is served. The result is
// the stop flag: 0 to go on, 1 after a failure or a cancelled prompt.
int CDebIOPort::Access(const deb_addr* address, int32_t read, int32_t size_code, uint32_t) {
  stop_ = 0;
  if (!address) return 0;
  int r = 0;
  if (read == 1) {
    for (int i : on_access_) {
      Entry& e = (*inputs_)[i];
      if (e.address.address == address->address && e.size_code == size_code) {
        r = deliver_input(e);
        break;
      }
    }
  } else {
    for (int i : outputs_chain_) {
      Entry& e = (*outputs_)[i];
      if (e.address.address == address->address && e.size_code == size_code) {
        typed_value v{};
        v.kind = kValueInteger;
        v.size = static_cast<uint32_t>(size_bytes(e.size_code));
        // The call brings no value, so what the program wrote is read back from memory at the
        // port's address.
        if (mem_read_value(&e.address, &v) != 0) r = stop_ = 1;
        else r = write_value(e, v.value.low);
        break;
      }
    }
  }
  if (r != 0) DebShowPendingMessages();
  return stop_;
}

// Returns 0, or 1 when an input could not be read, or -1 at once when memory refuses the value.
// Unlike Access, it leaves pushed errors unshown.
int CDebIOPort::AdvanceCycles(uint32_t cycles) {
  stop_ = 0;
  for (ExtIntEntry& x : ext_int_)
    if (x.mode != 0) x.elapsed += cycles;
  for (int i : periodic_) {
    Entry& e = (*inputs_)[i];
    e.elapsed += cycles;
    while (e.period && e.elapsed >= e.period) {
      // A data file gives one value a period; the user is asked once.
      e.elapsed = e.file ? e.elapsed - e.period : e.elapsed % e.period;
      uint32_t value = 0;
      if (read_value(e, value) != 0) {
        stop_ = 1;
        continue;
      }
      typed_value v{};
      v.kind = kValueInteger;
      v.size = static_cast<uint32_t>(size_bytes(e.size_code));
      v.value = i64_from_uint(value);
      if (mem_write_value(&e.address, &v) != 0) return stop_ = 1, -1;
    }
  }
  return stop_;
}

// A target that keeps its interrupts gets the request too, while the local table is filled either
// way.
int CDebIOPort::SetExtInt(int32_t number, uint32_t mode, uint32_t period, int allow_zero) {
  if (number < 0 || number >= ext_int_count()) return err_push(kErrInterruptNumber), -1;
  if (period == 0 && !allow_zero) return err_push(kErrZeroCycles), -1;
  if (target_keeps_interrupts()) {
    const i64_value count = i64_from_uint(period);
    CallWvdiEnvSetExternalInterrupt(number, static_cast<int32_t>(mode), &count);
  }
  ext_int_[number].mode = mode;
  ext_int_[number].period = period;
  return 0;
}

// Where the target keeps the interrupts, its answer counts and not the local table.
int CDebIOPort::GetExtInt(int32_t number, uint32_t& mode, uint32_t& period) const {
  if (number < 0 || number >= ext_int_count()) return -1;
  if (target_keeps_interrupts()) {
    int32_t m = 0;
    i64_value count{};
    CallWvdiEnvGetExternalInterrupt(number, &m, &count);
    mode = static_cast<uint32_t>(m);
    period = count.low;
    return 0;
  }
  mode = ext_int_[number].mode;
  period = ext_int_[number].period;
  return 0;
}

int CDebIOPort::ClearExtInt(int32_t number) {
  if (number < 0 || number >= ext_int_count()) return err_push(kErrInterruptNumber), -1;
  if (target_keeps_interrupts()) CallWvdiEnvCancelExternalInterrupt(number);
  else ext_int_[number] = ExtIntEntry{};
  return 0;
}

// Requests stay due until AcknowledgeExtInt resets them; this only gathers their numbers and lets
// the engine choose among them. An armed request with period 0 is due at once.
int CDebIOPort::NextPendingExtInt() {
  if (delivery_off_) return -1;
  due_.clear();
  for (int32_t n = 0; n < ext_int_count(); ++n) {
    const ExtIntEntry& x = ext_int_[n];
    if (x.mode != 0 && x.elapsed >= x.period) due_.push_back(n);
  }
  return intr_raise_best(due_.data(), static_cast<int>(due_.size()));
}

int CDebIOPort::AcknowledgeExtInt(int32_t number) {
  if (number < 0 || number >= ext_int_count()) return err_push(kErrInterruptNumber), -1;
  ExtIntEntry& x = ext_int_[number];
  // A periodic request keeps the cycles beyond its last full period: period 100 with 230 elapsed
  // leaves 30, so it is due again after 70, and the two periods count as one request. Period 0
  // would divide by zero, so such a request is disarmed, as any non-periodic one is.
  if (x.mode == kPeriodicMode) {
    if (x.period == 0) x = ExtIntEntry{};
    else x.elapsed %= x.period;
  } else {
    x.mode = 0;
    x.elapsed = 0;
  }
  return 0;
}

// Looks at interrupt requests only, not at periodic ports. With 70 and 40 cycles to go it gives
// 40. The result is 0 both when a request is due and when none is armed.
uint32_t CDebIOPort::MinRemaining() const {
  bool any = false;
  uint32_t least = 0;
  for (const ExtIntEntry& x : ext_int_) {
    if (x.mode == 0) continue;
    // A request already due has no cycles to go.
    const uint32_t to_go = x.elapsed >= x.period ? 0 : x.period - x.elapsed;
    least = any ? std::min(least, to_go) : to_go;
    any = true;
  }
  return least;
}

// A nonzero count starts the timer afresh: high 1 and low 0 make 4294967296 cycles. A count of 0
// switches it between paused and running, and the remaining cycles survive the pause. Returns 0
// when the call is ignored.
int CDebIOPort::SetTimeout(int32_t number, uint32_t high, uint32_t low, int enable) {
  if (!enable || number < 0 || number >= kTimerCount) return 0;
  const uint64_t count = (uint64_t{high} << 32) | low;
  TimeoutTimer& t = timers_[number];
  if (count) {
    t.active = 1;
    t.remaining = static_cast<int64_t>(count);
  } else {
    t.active = !t.active;
  }
  return 1;
}

// -1 clears all timers; any other number out of range is ignored with 0.
int CDebIOPort::ClearTimeout(int32_t number) {
  if (number == -1) {
    timers_.fill(TimeoutTimer{});
    return 1;
  }
  if (number < 0 || number >= kTimerCount) return 0;
  timers_[number] = TimeoutTimer{};
  return 1;
}

int CDebIOPort::AdvanceTimers(uint32_t cycles) {
  for (int32_t n = 0; n < kTimerCount; ++n) {
    TimeoutTimer& t = timers_[n];
    if (!t.active) continue;
    t.remaining -= static_cast<int64_t>(cycles);
    if (t.remaining <= 0) {
      // Timers fire once. The reset comes before the notification, so a timer set again from
      // within that call would not be wiped.
      t = TimeoutTimer{};
      CallUviCmnUpdateTimeout(n);
    }
  }
  return 1;
}

namespace {
// Without a port object there is no pending interrupt (-1) and fw_hold reports delivery as off.
int32_t fw_take() { return g_port ? g_port->NextPendingExtInt() : -1; }
int32_t fw_ack(int32_t n) { return g_port ? g_port->AcknowledgeExtInt(n) : 0; }
int32_t fw_advance(uint32_t c) { return g_port ? g_port->AdvanceCycles(c) : 0; }
int32_t fw_timers(uint32_t c) { return g_port ? g_port->AdvanceTimers(c) : 1; }
int32_t fw_next() { return g_port ? static_cast<int32_t>(g_port->MinRemaining()) : 0; }
int32_t fw_hold() { return g_port ? g_port->IsDeliveryOff() : 1; }
int32_t fw_access(const deb_addr* a, int32_t read, int32_t size, uint32_t cycles) {
  return g_port ? g_port->Access(a, read, size, cycles) : 0;
}
// The initialisers are matched to the members by position, so their order must follow the
// declaration of DebPortCallbacks. The table has static storage, which keeps the reference
// returned by forwarders valid for the whole program.
constexpr DebPortCallbacks kForwarders{fw_take, fw_ack, fw_advance, fw_timers, fw_next, fw_hold, fw_access};
}  // namespace

const DebPortCallbacks& CDebIOPort::forwarders() { return kForwarders; }
