/*
 * Runs real linked programs on a simulator module for the tests. Opening a session loads the
 * module, binds its entries, opens the target and maps memory; only then can a program's texts be
 * written through the engine. Loading also fills two maps, name to address and address to name,
 * which answer the engine's symbol lookups once installed. Runs are polled to their stop here,
 * with a limit. Closing undoes the steps in reverse, with the module unloaded last.
 */
#include "debugger/engine/tests/program_image.h"

#include <algorithm>
#include <cstdio>

#include "common/abs_image/abs_image.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/tests/fake_target.h"

namespace fixture {
namespace {

// Not owned. The lookup functions receive no context, so one image serves at a time and must
// outlive its installation.
ProgramImage* g_installed = nullptr;

// Answers 1 when found and 0 otherwise, leaving the output untouched on 0. A hidden name counts as
// unknown.
int address_of(const char* name, deb_addr* out) {
  if (!g_installed || g_installed->hidden.count(name)) return 0;
  const auto it = g_installed->symbols.find(name);
  if (it == g_installed->symbols.end()) return 0;
  *out = {it->second, 0, 0};
  return 1;
}

int text_of(const deb_addr* a, char* dst, int size) {
  if (!g_installed) return 0;
  // The map is searched by the 24-bit address, so upper bits in the caller's value do not matter.
  const auto it = g_installed->names.find(a->address & 0xFFFFFF);
  if (it == g_installed->names.end() || g_installed->hidden.count(it->second)) return 0;
  std::snprintf(dst, static_cast<size_t>(size), "%s", it->second.c_str());
  return 1;
}

const ProgramSymbols kLookups{address_of, text_of};

}  // namespace

bool load_program(const std::string& path, ProgramImage& image, std::string& error) {
  abs_image::Image read;
  const abs_image::Refusal refusal = abs_image::read(path, read);
  if (refusal.kind != abs_image::Refusal::Kind::kNone) {
    error = path + ": " + abs_image::reason(refusal);
    return false;
  }
  for (const abs_image::Text& t : read.texts) {
    const deb_addr at{t.address & 0xFFFFFF, 0, 0};
    const auto n = static_cast<uint16_t>(t.bytes.size());
    // mem_write returns the number of bytes written, so a short write fails the load too. Texts
    // already written stay in the target, and the image gets no symbols.
    if (mem_write(&at, 1, n, t.bytes.data()) != n) {
      error = path + ": cannot write its text";
      return false;
    }
  }
  for (const abs_image::Label& l : read.labels) {
    image.symbols.emplace(l.name, l.address);
    // emplace keeps the first entry: if two labels share an address, both names find it, but the
    // address answers with the first.
    image.names.emplace(l.address, l.name);
  }
  image.entry = read.entry;
  return true;
}

void install_symbols(ProgramImage* image) {
  g_installed = image;
  install_program_symbols(&kLookups);
}

void remove_symbols() {
  // The engine lets go of the lookups before the image they read is dropped.
  install_program_symbols(nullptr);
  g_installed = nullptr;
}

std::string run_to_stop(int32_t kind, uint32_t steps, uint32_t flags) {
  if (exec_start(kind, 2, steps, flags) != 0) return "<no start>";
  // A run that does not stop by itself is stopped, so that a test fails
  // instead of hanging.
  for (long polls = 0; exec_is_running() && polls < 100000; ++polls) exec_poll();
  if (exec_is_running()) {
    exec_abort();
    for (int polls = 0; exec_is_running() && polls < 1000; ++polls) exec_poll();
    return "<did not stop>";
  }
  char line[2049];
  exec_cause_text(line, sizeof line, 0);
  return line;
}

bool Session::open(const std::string& name, std::string& error) {
  fake::reset_engine();
  if (!module_.load(std::string(M513_BIN_DIR) + "/" + name + ".so", error)) return false;
  // The binding keeps a pointer to this session, so the object must not move while the target is
  // in use.
  WvdiWrapBind([this](size_t i) { return module_.entry(i); });
  if (dbg_open_target(DebInfoGetDebugType(), nullptr) != 0) {
    error = "the session does not open";
    return false;
  }
  // Set before the memory map, so that a failure there still makes close end the session.
  open_ = true;
  dbg_session_init();
  const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}}, rom{{0xFF0000, 0, 0}, 0xFFFFFF, 7, {}};
  if (CallWvdiMapSet(&ram) != 0 || CallWvdiMapSet(&rom) != 0) {
    error = "the memory map cannot be set";
    return false;
  }
  return true;
}

// May run twice, by hand and from the destructor; open_ lets the session end only once. The module
// goes last because ending the session may still call into it.
void Session::close() {
  remove_symbols();
  if (open_) dbg_session_end();
  open_ = false;
  fake::reset_engine();
  module_.unload();
}

}  // namespace fixture
