#include "toolchain/lib/requests.h"

#include "common/lib513/library.h"
#include "toolchain/lib/load.h"

namespace qlib {

namespace {

constexpr const char* kObjectExtension = ".obj";

void take_symbols_out(LibRun& run, const Module& m) {
  for (const std::string& s : m.defined) {
    auto it = run.symbols.find(s);
    if (it != run.symbols.end() && it->second.module == m.name) run.symbols.erase(it);
  }
}

// Enters the module's symbols; on a symbol another module defines, those
// entered are taken out again (message 103) and false is returned.
bool enter_symbols(LibRun& run, const Module& m, const std::string& file) {
  for (size_t i = 0; i < m.defined.size(); ++i) {
    frame::check_abort(run.frame);
    const std::string& s = m.defined[i];
    auto [it, fresh] = run.symbols.try_emplace(s, Symbol{file, m.name});
    if (fresh && run.symbols.size() <= lib513::kMaxCount) continue;
    if (fresh) {
      run.symbols.erase(it);
      say(run, Msg::kTooManySymbols);
    } else {
      say(run, Msg::kSymbolDefined, file, s);
    }
    for (size_t j = 0; j < i; ++j) run.symbols.erase(m.defined[j]);
    return false;
  }
  return true;
}

void add(LibRun& run, const std::string& file, bool replace) {
  Module m;
  if (!load_object(run, file, m)) {
    run.stop = true;
    return;
  }
  m.date = run.today;
  auto it = run.modules.find(m.name);
  if (it != run.modules.end()) {
    if (!replace) {
      say(run, Msg::kModuleExists, file, m.name);
      run.stop = true;
      return;
    }
    take_symbols_out(run, it->second);
    if (!enter_symbols(run, m, file)) {
      // The module it was to replace stays, with its symbols.
      const Module& kept = it->second;
      for (const std::string& s : kept.defined)
        run.symbols.try_emplace(s, Symbol{kept.source.empty() ? *run.library : kept.source, kept.name});
      return;
    }
    it->second = std::move(m);
    return;
  }
  if (run.modules.size() >= lib513::kMaxCount) {
    say(run, Msg::kTooManyModules);
    run.stop = true;
    return;
  }
  if (!enter_symbols(run, m, file)) return;
  const std::string name = m.name;
  run.modules.emplace(name, std::move(m));
}

void remove(LibRun& run, const std::string& name) {
  auto it = run.modules.find(name);
  if (it == run.modules.end()) {
    say(run, Msg::kNoModuleToDelete, name);
    return;
  }
  take_symbols_out(run, it->second);
  run.modules.erase(it);
}

void extract(LibRun& run, const std::string& text) {
  const size_t comma = text.find(',');
  const std::string name = text.substr(0, comma);
  auto it = run.modules.find(name);
  if (it == run.modules.end()) {
    say(run, Msg::kNoModuleToExtract, name);
    return;
  }
  if (comma != std::string::npos) {
    it->second.extract_to = text.substr(comma + 1);
    return;
  }
  // The name comes from an object file: as a path it could point anywhere.
  if (!plain_file_name(name)) {
    say(run, Msg::kBadOptionArgument, "-x option");
    run.stop = true;
    return;
  }
  it->second.extract_to = name + kObjectExtension;
}

}  // namespace

bool plain_file_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

void apply_requests(LibRun& run) {
  for (const Request& r : run.requests) {
    frame::check_abort(run.frame);
    switch (r.kind) {
      case RequestKind::kAdd: add(run, r.text, false); break;
      case RequestKind::kReplace: add(run, r.text, true); break;
      case RequestKind::kDelete: remove(run, r.text); break;
      case RequestKind::kExtract: extract(run, r.text); break;
    }
  }
}

}  // namespace qlib
