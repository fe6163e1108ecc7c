// The stack-usage listing (.stk): its head, a line per function with its
// own stack bytes and a line per callee, written under a work name and
// given its name when whole.
#include "toolchain/cc/co/selection/s_stack_listing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/output_file.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr const char* kLegend[] = {
    "#  E=Extern  S=Static  I=Interrupt\n",
    "#   {Stack}    {E|S|I} {function name} [A]\n",
    "#       ->     {E|S}   {call function}\n",
    "#               ...\n",
};

StackListingState& listing(CcRun& run) { return run.co.stack; }

std::FILE* stream(CcRun& run) {
  const StackListingState& s = listing(run);
  return s.file && s.file->is_open() ? s.file->stream() : nullptr;
}

// The C library's error line for the listing's name.
void report(CcRun& run, const std::string& name, const char* why) {
  std::fflush(run.out);
  std::fprintf(stderr, "%s: %s\n", name.c_str(), why);
  listing(run).failed = true;
}

}  // namespace

StackListingState::StackListingState() = default;
StackListingState::~StackListingState() = default;

bool s_stack_wanted(const CcRun& run) { return run.be.stack_listing.has_value(); }

void s_stack_begin_calls(CcRun& run) {
  if (!s_stack_wanted(run) || !run.co.proc) return;
  std::map<std::string, char>& calls = listing(run).calls[run.co.proc];
  calls.clear();
  calls.emplace(std::string(), ' ');
}

void s_stack_add_call(CcRun& run, std::string_view name, char cls) {
  if (!s_stack_wanted(run) || !run.co.proc) return;
  // The first call of a name keeps its class.
  listing(run).calls[run.co.proc].emplace(std::string(name), cls);
}

void s_stack_open(CcRun& run) {
  StackListingState& s = listing(run);
  if (!s_stack_wanted(run)) return;
  const std::string& name = *run.be.stack_listing;
  s.file = std::make_unique<plat::OutputFile>();
  errno = 0;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!s.file->open(name, "w", options)) {
    const plat::OutputFile::Error e = s.file->error();
    report(run, name,
           e == plat::OutputFile::Error::kIsInput      ? "Is the input file"
           : e == plat::OutputFile::Error::kNotRegular ? plat::node_kind_reason(s.file->in_the_way())
                                                       : std::strerror(errno ? errno : EIO));
    s.file.reset();
    return;
  }
  std::FILE* out = s.file->stream();
  // The driver compiles a preprocessed temporary: the source the user
  // named is the one the first line marker gives, and the stack tool
  // matches the listing's functions to their source by that path.
  const CntRec* source = run.co.unit->file_name;
  for (const SourceFileRec* f = run.co.unit->files; f; f = f->next)
    if (f->listed && f->name) {
      source = f->name;
      break;
    }
  const std::string_view source_name = source ? source->text() : std::string_view();
  const char mark = (run.co.unit->flags & kCudAsmRegisters) ? '!' : '@';
  std::fprintf(out, "%c%.*s\n", mark, static_cast<int>(source_name.size()), source_name.data());
  for (const char* line : kLegend) std::fputs(line, out);
}

void s_stack_function_line(CcRun& run, const PudRec* proc, long count, char cls, const std::string& label) {
  std::FILE* out = stream(run);
  if (!out) return;
  std::fprintf(out, proc->asm_count ? "#\n%10ld\t%c\t%s\tA\n" : "#\n%10ld\t%c\t%s\n", count, cls, label.c_str());
}

void s_stack_call_lines(CcRun& run, const PudRec* proc) {
  StackListingState& s = listing(run);
  const auto it = s.calls.find(proc);
  if (it == s.calls.end()) return;
  if (std::FILE* out = stream(run))
    for (const auto& [name, cls] : it->second)
      if (!name.empty()) std::fprintf(out, "\t->\t%c\t%s\n", cls, name.c_str());
  s.calls.erase(it);
}

void s_stack_close(CcRun& run, bool keep) {
  StackListingState& s = listing(run);
  s.calls.clear();
  if (!s.file) return;
  errno = 0;
  if (!keep) {
    s.file->discard();
  } else if (!s.file->close()) {
    report(run, *run.be.stack_listing, std::strerror(errno ? errno : EIO));
  } else {
    return;
  }
  s.file.reset();
}

plat::OutputFile* s_stack_closed(CcRun& run) {
  StackListingState& s = listing(run);
  return s.file && s.file->closed() ? s.file.get() : nullptr;
}

void s_stack_not_named(CcRun& run) {
  StackListingState& s = listing(run);
  if (s.file && s.file->error() != plat::OutputFile::Error::kAborted)
    report(run, *run.be.stack_listing, std::strerror(errno ? errno : EIO));
  s.file.reset();
}

}  // namespace cc
