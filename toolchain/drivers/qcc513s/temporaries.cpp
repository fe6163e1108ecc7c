/*
 * Names the run's work files and removes them at the end. temporary_name makes the folder when
 * first needed and lists what it hands out in temp_list; keep_temporary takes a name off again;
 * clean_up deletes what is still listed. Names are also registered with the platform's clean-up,
 * so the two lists have to change together.
 */
#include "toolchain/drivers/qcc513s/temporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "toolchain/drivers/qcc513s/messages.h"
#include "toolchain/drivers/qcc513s/names.h"
#include "toolchain/drivers/qcc513s/products.h"

namespace qcc {

namespace {

bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder of the run's temporary files, made at the first need.
const std::string& temporary_folder(QccRun& run) {
  if (!run.temp_folder.empty()) return run.temp_folder;
  std::string name = run.temp_base + "qcc513s.XXXXXX";
  // mkdtemp replaces the X's inside name itself, so the final path can be read only after the
  // call.
  if (!::mkdtemp(name.data())) fail(run, Msg::kCannotOpenFile, name);
  run.temp_folder = name + "/";
  return run.temp_folder;
}

std::string hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%x", v);
  return buf;
}

}  // namespace

std::string temporary_directory() {
  if (std::optional<std::string> tmp = plat::env("TMP")) {
    const std::string first = tmp->substr(0, tmp->find(';'));
    if (!first.empty() && is_directory(first)) return plat::with_trailing_separator(first);
  }
  if (std::optional<std::string> tmpdir = plat::env("TMPDIR"); tmpdir && !tmpdir->empty() && is_directory(*tmpdir))
    return plat::with_trailing_separator(*tmpdir);
  return "./";
}

std::string temporary_name(QccRun& run, std::string_view ext, const std::string* input) {
  if (input && run.opt.flag(kKeepTemporaries)) {
    const std::string name = plat::name_of(*input);
    // The kept name is the input's base with a new extension, so an input without a dot is
    // refused.
    if (name.find('.') == std::string::npos) fail(run, Msg::kIllegalPrefix, *input);
    std::string kept = derived_base(run, *input) + std::string(ext);
    // What the run reads is never one of its work files.
    if (plat::input_at(kept)) fail(run, Msg::kCannotUnlink, kept);
    return kept;
  }
  // Process number 0x1a2b3 and counter 10 give "fa2b3a" before ext; the counter rises at each
  // call, so names differ within the run.
  std::string name = temporary_folder(run) + "f" + hex(run.process_number & 0xFFFF) + hex(run.temp_counter++);
  name += ext;
  if (!run.opt.flag(kKeepTemporaries)) {
    run.temp_list.push_back(name);
    plat::register_cleanup_file(name);
  }
  return name;
}

void keep_temporary(QccRun& run, const std::string& name) {
  std::erase(run.temp_list, name);
  plat::unregister_cleanup_file(name);
}

void clean_up(QccRun& run) {
  // An error below may call the clean-up again; the flag makes that second call return at once.
  if (run.cleaning) return;
  run.cleaning = true;
  name_products_made(run);
  if (run.opt.flag(kVerbose)) {
    std::string line = "delete...";
    for (const std::string& name : run.temp_list) line += " " + name;
    line += '\n';
    say(line);
  }
  for (const std::string& name : run.temp_list) {
    struct stat st;
    // A listed name may never have been written, which is no error. lstat looks at a link itself,
    // not at its target, just as unlink removes only the link.
    if (::lstat(name.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) || ::unlink(name.c_str()) != 0) fail(run, Msg::kCannotUnlink, name);
    plat::unregister_cleanup_file(name);
  }
  run.temp_list.clear();
  // With -@t the response files stay, and with them the folder.
  if (!run.temp_folder.empty()) ::rmdir(run.temp_folder.c_str());
  std::fflush(stdout);
}

}  // namespace qcc
