#include "toolchain/lib/write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <set>

#include "common/lib513/library.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "toolchain/lib/load.h"

namespace qlib {

namespace {

constexpr size_t kWriteBuffer = size_t{1} << 20;
constexpr const char* kBackupExtension = ".bak";

constexpr uint8_t kZeros[lib513::kAlignment] = {};

// The bytes a module puts into the library: carried over from the old
// library, or read again from its object file and checked to be what was
// checked before.
bool module_bytes(LibRun& run, const Module& m, plat::InputFile& buffer, std::span<const uint8_t>& out) {
  const size_t length = run.optimise ? m.stripped_length : m.copy_length;
  if (m.source.empty()) {
    out = m.old_records.first(length);
    return true;
  }
  if (!read_whole_file(run, m.source, buffer)) return false;
  const std::span<const uint8_t> bytes = buffer.bytes();
  if (bytes.size() < length || digest_of(bytes.first(length)) != m.digest) {
    say(run, Msg::kFormatError, m.source);
    return false;
  }
  out = bytes.first(length);
  return true;
}

bool put(plat::OutputFile& f, std::span<const uint8_t> bytes) {
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f.stream()) == bytes.size();
}

// The old library under the backup name, made without replacing a file of
// that name: a hard link, or where the file system has none a copy of the
// bytes read, written under a work name and linked into place.
bool make_backup(LibRun& run, const std::string& backup) {
  // Through a symbolic link: the backup is the old library itself, never a
  // second name of the link, which would show the new library once it is
  // written through the link.
  if (::linkat(AT_FDCWD, run.library->c_str(), AT_FDCWD, backup.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno == EEXIST) return false;
  plat::OutputFile copy;
  if (!copy.open(backup, "wb", plat::OutputFile::Options{0, true, true, true})) return false;
  if (!put(copy, run.old_library) || !copy.close()) return false;
  const bool linked = ::link(copy.work_name().c_str(), backup.c_str()) == 0;
  copy.discard();
  return linked;
}

void discard_all(UpdatedLibrary& updated) {
  if (updated.library) updated.library->discard();
  for (auto& x : updated.extracted) x->discard();
  updated.library.reset();
  updated.extracted.clear();
}

// Whether the run asks for more than extraction: extraction alone only
// reads the library.
bool changes_library(const LibRun& run) {
  if (run.optimise || run.backup) return true;
  for (const Request& r : run.requests)
    if (r.kind != RequestKind::kExtract) return true;
  return false;
}

}  // namespace

void check_library(LibRun& run) {
  std::set<std::string> unresolved;
  for (const auto& [name, m] : run.modules)
    for (const std::string& r : m.references)
      if (!run.symbols.count(r) && unresolved.insert(r).second && unresolved.size() > lib513::kMaxCount) {
        say(run, Msg::kTooManySymbols);
        return;
      }
  if (!unresolved.empty()) say(run, Msg::kUnresolvedReferences);
  for (const auto& [name, m] : run.modules) {
    frame::check_abort(run.frame);
    if (m.has_debug) {
      say(run, Msg::kDebugInformation, name);
      break;
    }
  }
}

bool write_library(LibRun& run, UpdatedLibrary& updated) {
  const bool rewrite = changes_library(run);
  // Module numbers in name order, the order of the module index.
  std::vector<lib513::ModulePlan> plans;
  plans.reserve(run.modules.size());
  uint16_t number = 0;
  for (auto& [name, m] : run.modules) {
    m.number = number++;
    plans.push_back({m.name, m.date, run.optimise ? m.stripped_length : m.copy_length,
                     static_cast<uint16_t>(m.defined.size())});
  }
  std::vector<lib513::SymbolPlan> symbols;
  symbols.reserve(run.symbols.size());
  for (const auto& [name, s] : run.symbols) {
    auto it = run.modules.find(s.module);
    if (it == run.modules.end()) {
      say_number(run, Msg::kInconsistency, static_cast<int32_t>(Inconsistency::kSymbolList));
      return false;
    }
    symbols.push_back({name, it->second.number});
  }
  const std::string created = run.library_exists ? run.created : run.today;
  const lib513::LibraryLayout layout = lib513::lay_out_library(created, run.today, plans, symbols);

  bool ok = true;
  if (rewrite) {
    updated.library = std::make_unique<plat::OutputFile>();
    const plat::OutputFile::Options options{kWriteBuffer, !run.keep_temporaries, true, true};
    if (!updated.library->open(*run.library, "wb", options)) {
      const int error = errno;
      const std::string why = plat::why_not_opened(*updated.library, error);
      updated.library.reset();
      say(run, Msg::kLibraryWriteError, *run.library + " (" + why + ")", "write");
      return false;
    }
    ok = put(*updated.library, layout.head);
  }
  // Each extracted module is written whole and closed under its work
  // name as the library reaches it, and named with the library: a run
  // extracting a thousand modules holds no thousand files open.
  plat::InputFile buffer;
  size_t i = 0;
  for (const auto& [name, m] : run.modules) {
    if (frame::aborted()) {
      discard_all(updated);
      frame::abort_end(run.frame);
    }
    const size_t offset = layout.offsets[i++];
    if (!rewrite && !m.extract_to) continue;
    std::span<const uint8_t> bytes;
    if (!module_bytes(run, m, buffer, bytes)) {
      discard_all(updated);
      return false;
    }
    if (rewrite) {
      plat::OutputFile& out = *updated.library;
      ok = ok && put(out, bytes) && put(out, lib513::kEndOfModule);
      const size_t end = offset + bytes.size() + sizeof lib513::kEndOfModule;
      ok = ok && put(out, std::span<const uint8_t>(kZeros, lib513::padding_after(end)));
    }
    if (m.extract_to) {
      auto x = std::make_unique<plat::OutputFile>();
      const bool opened = x->open(*m.extract_to, "wb", plat::OutputFile::Options{0, true, false, false});
      const int error = errno;
      if (!opened || !put(*x, bytes) || !put(*x, lib513::kEndOfModule) || !x->close()) {
        // A name the module cannot take is told with the system's reason.
        say(run, Msg::kWriteError, opened ? *m.extract_to : *m.extract_to + " (" + plat::why_not_opened(*x, error) + ")");
        x->discard();
        discard_all(updated);
        return false;
      }
      updated.extracted.push_back(std::move(x));
    }
  }
  if (rewrite) ok = ok && put(*updated.library, lib513::kEndOfLibrary);
  if (frame::aborted()) {
    discard_all(updated);
    frame::abort_end(run.frame);
  }
  if (rewrite && (!ok || !updated.library->close())) {
    say(run, Msg::kLibraryWriteError, *run.library, "write");
    discard_all(updated);
    return false;
  }
  return true;
}

bool name_library(LibRun& run, UpdatedLibrary& updated) {
  // The exit code is 3 when what the run said is lost: the outputs keep
  // their old contents then, as after an error.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    discard_all(updated);
    return false;
  }
  // A stop before the backup and the library take their names keeps the
  // old library (and the list and the modules extracted); once the backup
  // is made the rest follows.
  if ((updated.library || !updated.extracted.empty()) && plat::OutputFile::stopped_before_naming()) {
    discard_all(updated);
    frame::abort_end(run.frame);
  }
  if (updated.library && run.backup && run.library_exists) {
    const std::string backup = plat::replace_extension(*run.library, kBackupExtension);
    if (!plat::path_fits(backup)) {
      say(run, Msg::kBadOptionArgument, "-b option");
      discard_all(updated);
      return false;
    }
    // An older backup is never replaced: the library then stays as it was.
    // The backup is a second name of the old library (or a copy of it), so
    // the library keeps its name until the new one is renamed over it.
    if (!make_backup(run, backup)) {
      say(run, Msg::kWriteError, backup);
      discard_all(updated);
      return false;
    }
  }
  if (updated.library && !updated.library->commit()) {
    say(run, Msg::kLibraryWriteError, *run.library, "write");
    discard_all(updated);
    return false;
  }
  // The extracted modules take their names once the library has its own.
  bool extracted = true;
  for (auto& x : updated.extracted) {
    if (!x->commit()) {
      say(run, Msg::kWriteError, x->target());
      extracted = false;
    }
  }
  updated.extracted.clear();
  return extracted;
}

}  // namespace qlib
