#include "toolchain/lib/load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "common/cpuinfo/core.h"
#include "common/frame/run.h"
#include "common/lib513/library.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "toolchain/lib/module_scan.h"

namespace qlib {

namespace {

constexpr const char* kLanguageTags[] = {"A_QT20",    "C_QT20",    "A_20H",     "C_20H", "A_V3QN-16",
                                         "C_V3QN-16", "A_V3QN-8L", "C_V3QN-8L", "A_SPL", "C_SPL"};
constexpr uint8_t kFirstBadModel = 4, kLastBadModel = 126;

bool known_tag(const std::string& tag) {
  for (const char* t : kLanguageTags)
    if (tag == t) return true;
  return false;
}

bool is_qt20(const std::string& tag) { return tag == "A_QT20" || tag == "C_QT20"; }

// The tag without its first letter: assembler and compiler modules mix.
std::string tag_family(const std::string& tag) { return tag.substr(1); }

}  // namespace

uint64_t digest_of(std::span<const uint8_t> bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// Whether the first part's kind and length could begin a module or a
// library; the bytes that hold them must have come.
bool may_begin_a_module(const std::vector<uint8_t>& bytes) {
  const size_t length = lib513::get16(bytes, 1);
  return lib513::kind_valid(bytes[0]) && length >= lib513::kMinPart && length <= lib513::kMaxPart;
}

namespace {

// An object or a library of a chip whose whole address space is 16 MiB
// holds its code and data, their debug information and symbols many times
// over in sixteen times that; an input that goes on past it (a device that
// never ends) is refused there as memory the run will not hold, before it
// takes all there is.
constexpr size_t kMaxInput = size_t{256} << 20;

// Closed however the read ends (memory may run out in the middle).
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool read_whole_file(LibRun& run, const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  const int fd = file.fd;
  if (fd < 0) {
    frame::check_abort(run.frame);
    say(run, Msg::kCannotOpen, path, "open");
    return false;
  }
  // A regular file is read in one piece of its size; a FIFO grows the
  // buffer as it comes. (A megabyte made ready for each small object cost
  // the 400-module benchmark two thirds of its time in page faults.)
  struct stat st {};
  size_t step = 1 << 16;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) step = static_cast<size_t>(st.st_size) + 1;
  bool ok = true;
  for (;;) {
    const size_t at = out.size();
    if (at + step > kMaxInput + 1) throw std::bad_alloc();
    out.resize(at + step);
    const ssize_t n = ::read(fd, out.data() + at, step);
    out.resize(at + (n > 0 ? static_cast<size_t>(n) : 0));
    if (n < 0 && errno == EINTR && !frame::aborted()) continue;
    if (frame::aborted()) break;
    if (n < 0) ok = false;
    if (n <= 0) break;
    // What cannot begin a module is refused as it stands, however much
    // more the file would give (a device such as /dev/zero gives for ever).
    if (out.size() >= 3 && !may_begin_a_module(out)) break;
    step = std::max<size_t>(step, 1 << 16);
  }
  frame::check_abort(run.frame);
  if (!ok) say(run, Msg::kReadError, path);
  return ok;
}

bool load_library(LibRun& run) {
  run.library_exists = plat::input_state(*run.library) == plat::InputState::kReadable;
  if (!run.library_exists) return true;
  if (!read_whole_file(run, *run.library, run.old_library)) return false;
  // No list or extracted module may be written over the library.
  plat::note_input(*run.library);
  lib513::Library lib;
  const lib513::LibraryError e = lib513::read_library(run.old_library, !run.no_family_check, lib);
  if (e.fault != lib513::LibraryFault::kNone) {
    say(run, e.fault == lib513::LibraryFault::kTag ? Msg::kOtherFamily : Msg::kFormatError, *run.library);
    return false;
  }
  run.created = lib.header.created;
  for (const lib513::ModuleEntry& entry : lib.modules) {
    frame::check_abort(run.frame);
    Module m;
    m.name = entry.name;
    m.date = entry.date;
    m.old_records = lib513::module_records(run.old_library, entry);
    ModuleInfo info;
    // The module's records with its end-of-module record, as in an object.
    if (scan_module(std::span<const uint8_t>(run.old_library).subspan(entry.offset, entry.size), info) !=
            ScanFault::kNone ||
        info.name != entry.name) {
      say(run, Msg::kFormatError, *run.library);
      return false;
    }
    m.copy_length = m.old_records.size();
    m.stripped_length = info.debug_at;
    m.has_debug = info.debug_at != info.end_at;
    m.defined = entry.symbols;
    m.references = std::move(info.references);
    if (!run.language_tag) {
      run.language_tag = tag_family(info.language_tag);
      run.model = info.model;
      // A library made for the other calling convention is refused as a
      // whole, as its modules would be one by one.
      if (run.chip_class != cpui::ChipClass::kNone &&
          cpui::second_convention(cpui::family_of_word(info.family_text)) !=
              cpui::second_convention(run.chip_class)) {
        say(run, Msg::kAbiMismatch, *run.library);
        return false;
      }
    }
    for (const std::string& s : m.defined) run.symbols[s] = Symbol{*run.library, m.name};
    run.modules.emplace(m.name, std::move(m));
  }
  return true;
}

bool load_object(LibRun& run, const std::string& path, Module& out) {
  std::vector<uint8_t> bytes;
  if (!read_whole_file(run, path, bytes)) return false;
  plat::note_input(path);
  ModuleInfo info;
  switch (scan_module(bytes, info)) {
    case ScanFault::kNone: break;
    case ScanFault::kUnsupported: say(run, Msg::kUnsupportedFormat, path); return false;
    case ScanFault::kFormat: say(run, Msg::kFormatError, path); return false;
  }
  if (info.family_text.compare(0, cpui::kFamilyStem.size(), cpui::kFamilyStem) != 0 && !run.no_family_check) {
    say(run, Msg::kOtherFamily, path);
    return false;
  }
  if (run.chip_class == cpui::ChipClass::kNone) {
    say_number(run, Msg::kInconsistency, static_cast<int32_t>(Inconsistency::kNoChipClass));
    return false;
  }
  switch (cpui::fit_of(cpui::family_of_word(info.family_text), run.chip_class)) {
    case cpui::Fit::kOwn: break;
    case cpui::Fit::kOtherFamily: say(run, Msg::kVariantRemark, path); break;
    case cpui::Fit::kRelated: say(run, Msg::kVariantCompatible, path); break;
    case cpui::Fit::kOtherChip:
    case cpui::Fit::kUnknownFamily:
      if (!run.no_family_check) {
        say(run, Msg::kVariantRejected, path);
        return false;
      }
      [[fallthrough]];
    case cpui::Fit::kOtherConvention: say(run, Msg::kAbiMismatch, path); return false;
  }
  if (!known_tag(info.language_tag) || (is_qt20(info.language_tag) && info.attribute2 > 1) ||
      (info.model >= kFirstBadModel && info.model <= kLastBadModel)) {
    say(run, Msg::kFormatError, path);
    return false;
  }
  if (!run.language_tag) {
    run.language_tag = tag_family(info.language_tag);
    run.model = info.model;
  } else if (*run.language_tag != tag_family(info.language_tag) && !run.no_family_check) {
    say(run, Msg::kOtherFamily, path);
    return false;
  }
  if (info.model != *run.model) {
    if (!run.model_mismatch_ok) {
      say(run, Msg::kModelDiffers, path);
      return false;
    }
    say(run, Msg::kModelAccepted, path);
  }
  out = {};
  out.name = info.name;
  out.source = path;
  out.copy_length = run.add_debug ? info.end_at : info.debug_at;
  out.stripped_length = info.debug_at;
  out.digest = digest_of(std::span<const uint8_t>(bytes).first(out.copy_length));
  out.has_debug = out.copy_length != info.debug_at;
  out.defined = std::move(info.defined);
  out.references = std::move(info.references);
  return true;
}

}  // namespace qlib
