#include "tools/ccrun/preprocess.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/spawn.h"
#include "tools/ccrun/line_markers.h"

namespace ccrun {

std::string cpp_program() {
  std::optional<std::string> chosen = plat::env("M513_CPP");
  return chosen && !chosen->empty() ? *chosen : "/usr/bin/cpp";
}

std::vector<std::string> cpp_arguments(const PreprocessRequest& r) {
  // gnu89: the language level of the compiler, with the line comments
  // that ccores accepts as well; -undef leaves no GNU or system macro.
  // The program's own path first: cpp finds its passes (cc1) from where
  // it lies, which a bare name would have it look up on PATH.
  std::vector<std::string> a = {cpp_program(), "-undef", "-nostdinc", "-std=gnu89"};
  for (const std::string& d : r.include_dirs) a.push_back("-I" + d);
  a.push_back("-I" + r.include_dir);
  for (const std::string& m : r.macros) a.push_back(m);
  for (const std::string& d : r.defines) a.push_back("-D" + d);
  a.push_back(r.input);
  return a;
}

namespace {

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

bool preprocess(const PreprocessRequest& r, std::string* why) {
  if (same_file(r.input, plat::resolve_links(r.output))) {
    *why = "the output " + r.output + " would replace the input";
    return false;
  }
  const std::string program = cpp_program();
  std::string text;
  // cpp (and the cc1 it starts) in a group of their own, which an
  // interrupt of this program reaches: a source that never ends (a FIFO
  // with a silent writer) leaves none of them running.
  plat::SpawnOptions own_group;
  own_group.own_group = true;
  const plat::ProgramEnd end = plat::run_program(program, cpp_arguments(r), &text, plat::Streams::kOutput, own_group);
  if (plat::abort_requested()) {
    *why = "interrupted";
    return false;
  }
  if (end.how == plat::ProgramEnd::How::kNotStarted) {
    *why = "cannot run the preprocessor " + program + ": " + std::strerror(end.value) +
           " (Debian's cpp package provides it)";
    return false;
  }
  if (!end.succeeded()) {
    *why = end.how == plat::ProgramEnd::How::kSignalled
               ? program + " ended by signal " + std::to_string(end.value)
               : program + " failed on " + r.input + " (exit status " + std::to_string(end.value) + ")";
    return false;
  }
  const std::string out = rewrite_line_markers(text);
  plat::OutputFile file;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!file.open(r.output, "wb", options)) {
    *why = "cannot create " + r.output;
    return false;
  }
  const bool written = std::fwrite(out.data(), 1, out.size(), file.stream()) == out.size();
  if (plat::abort_requested()) {
    file.discard();
    *why = "interrupted";
    return false;
  }
  if (!written || !file.finish(true)) {
    *why = plat::abort_requested() ? "interrupted" : "cannot write " + r.output;
    return false;
  }
  return true;
}

}  // namespace ccrun
