#include "toolchain/lib/load.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "common/cpuinfo/core.h"
#include "common/frame/run.h"
#include "common/lib513/library.h"
#include "platform/paths.h"
#include "platform/input_file.h"
#include "platform/node_kind.h"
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

namespace {

// An object or a library of a chip whose whole address space is 16 MiB
// holds its code and data, their debug information and symbols many times
// over in sixteen times that; a larger input is refused there as memory
// the run will not hold.
constexpr size_t kMaxInput = size_t{256} << 20;

}  // namespace

InputRead read_input(LibRun& run, const std::string& path, plat::InputFile& file) {
  plat::InputFileOptions options;
  options.max = kMaxInput;
  const plat::InputFault fault = file.read(path, options);
  frame::check_abort(run.frame);
  switch (fault) {
    case plat::InputFault::kNone: return InputRead::kRead;
    case plat::InputFault::kMissing: return InputRead::kMissing;
    case plat::InputFault::kTooLarge: throw std::bad_alloc();
    case plat::InputFault::kReadFailed: say(run, Msg::kReadError, path); return InputRead::kFailed;
    case plat::InputFault::kDirectory:
    case plat::InputFault::kNotRegular:
      // A directory or a device in an input's place: the name says why.
      say(run, Msg::kCannotOpen, path + " (" + plat::open_failure_reason(path, EINVAL) + ")", "open");
      return InputRead::kFailed;
    default: say(run, Msg::kCannotOpen, path, "open"); return InputRead::kFailed;
  }
}

bool read_whole_file(LibRun& run, const std::string& path, plat::InputFile& file) {
  switch (read_input(run, path, file)) {
    case InputRead::kRead: return true;
    case InputRead::kMissing: say(run, Msg::kCannotOpen, path, "open"); return false;
    default: return false;
  }
}

bool load_library(LibRun& run) {
  // Only a library that is not there is a new one: one that cannot be
  // read (or a directory in its place) ends the run, and stays as it is.
  // The read records it, so no list or extracted module replaces it.
  switch (read_input(run, *run.library, run.old_file)) {
    case InputRead::kMissing: run.library_exists = false; return true;
    case InputRead::kFailed: return false;
    case InputRead::kRead: break;
  }
  run.library_exists = true;
  run.old_library = run.old_file.bytes();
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
    if (scan_module(run.old_library.subspan(entry.offset, entry.size), info) !=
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
  plat::InputFile file;
  if (!read_whole_file(run, path, file)) return false;
  const std::span<const uint8_t> bytes = file.bytes();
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
  out.digest = digest_of(bytes.first(out.copy_length));
  out.has_debug = out.copy_length != info.debug_at;
  out.defined = std::move(info.defined);
  out.references = std::move(info.references);
  return true;
}

}  // namespace qlib
