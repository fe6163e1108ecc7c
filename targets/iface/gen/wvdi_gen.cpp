// Writes what the build derives from the catalogue: the typed prototypes
// of the exports, the typed callers of the test host, and for one target
// module its export list (a linker version script) and the entries of its
// exports whose reply the catalogue fixes.
//
//   wvdi_gen prototypes OUT
//   wvdi_gen callers OUT
//   wvdi_gen exports TARGET OUT
//   wvdi_gen fixed_replies TARGET OUT
//   wvdi_gen debugger_call_header OUT
//   wvdi_gen debugger_calls OUT
//   wvdi_gen scripted_entries HEADER OUT
//   wvdi_gen scripted_exports OUT
#include <cstdio>
#include <string>
#include <string_view>

#include "targets/iface/catalogue.h"
#include "targets/iface/shared_exports.h"

namespace {

using wvdi::kExports;
using wvdi::Param;
using wvdi::ParamKind;

std::string c_type(const Param& p) {
  switch (p.kind) {
    case ParamKind::kI32: return "int32_t";
    case ParamKind::kU32: return "uint32_t";
    case ParamKind::kU8: return "uint8_t";
    case ParamKind::kU16: return "uint16_t";
    case ParamKind::kHandle: return "void*";
    case ParamKind::kValue: return "intptr_t";
    case ParamKind::kText: return "const char*";
    case ParamKind::kAddrValue: return "deb_addr";
    case ParamKind::kPointer:
      return std::string(p.is_const ? "const " : "") + std::string(wvdi::kRecordTypes[p.record].c_type) + "*";
  }
  return {};
}

std::string result_type(const wvdi::ExportRow& e) {
  wvdi::ParsedResult r = e.result_type();
  switch (r.kind) {
    case wvdi::ResultKind::kInt: return "int32_t";
    case wvdi::ResultKind::kVoid: return "void";
    case wvdi::ResultKind::kPointer: return c_type(r.pointer);
  }
  return {};
}

std::string parameter_list(const wvdi::ExportRow& e) {
  wvdi::Signature s = e.signature();
  std::string out;
  for (int i = 0; i < s.count; ++i) {
    if (i) out += ", ";
    out += c_type(s.params[i]);
  }
  return out;
}

std::string prototypes() {
  std::string out =
      "// Generated from the catalogue of the target interface; do not edit.\n"
      "#pragma once\n\n#include <cstdint>\n\n#include \"targets/iface/records.h\"\n\nextern \"C\" {\n";
  for (const auto& e : kExports)
    out += "[[gnu::visibility(\"default\")]] " + result_type(e) + " " + std::string(e.name) + "(" +
           parameter_list(e) + ");\n";
  return out + "}\n";
}

// The expression that turns argument i into the parameter's type.
std::string argument(const Param& p, int i) {
  std::string a = "a[" + std::to_string(i) + "]";
  switch (p.kind) {
    case ParamKind::kAddrValue: return a + ".addr";
    case ParamKind::kHandle:
    case ParamKind::kText:
    case ParamKind::kPointer:
      return "reinterpret_cast<" + c_type(p) + ">(static_cast<uintptr_t>(" + a + ".word))";
    default: return "static_cast<" + c_type(p) + ">(" + a + ".word)";
  }
}

std::string callers() {
  std::string out =
      "// Generated from the catalogue of the target interface; do not edit.\n"
      "#include \"targets/iface/callers.h\"\n#include \"targets/iface/exports.h\"\n\n"
      "namespace wvdi {\nnamespace {\n\n";
  for (size_t n = 0; n < wvdi::kExportCount; ++n) {
    const auto& e = kExports[n];
    wvdi::Signature s = e.signature();
    std::string args;
    for (int i = 0; i < s.count; ++i) args += (i ? ", " : "") + argument(s.params[i], i);
    std::string call = "reinterpret_cast<decltype(&::" + std::string(e.name) + ")>(fn)(" + args + ")";
    out += "int64_t call_" + std::string(e.name) + "(void* fn, [[maybe_unused]] const CallArg* a) {\n";
    switch (e.result_type().kind) {
      case wvdi::ResultKind::kInt: out += "  return " + call + ";\n"; break;
      case wvdi::ResultKind::kVoid: out += "  " + call + ";\n  return 0;\n"; break;
      case wvdi::ResultKind::kPointer: out += "  return reinterpret_cast<intptr_t>(" + call + ");\n"; break;
    }
    out += "}\n";
  }
  out += "\n}  // namespace\n\nconst CallFn kCallers[kExportCount] = {\n";
  for (const auto& e : kExports) out += "    call_" + std::string(e.name) + ",\n";
  return out + "};\n\n}  // namespace wvdi\n";
}

// The debugger's guarded calls, one CallN for every export N but the
// fast simulators' own services, which the debugger never binds: each
// calls the bound module's export through its slot, or answers 0 (does
// nothing) while the slot is empty.
bool debugger_binds(const wvdi::ExportRow& e) { return e.family != wvdi::Family::kPluginService; }

std::string call_prototype(const wvdi::ExportRow& e) {
  wvdi::Signature s = e.signature();
  std::string params;
  for (int i = 0; i < s.count; ++i) params += (i ? ", " : "") + c_type(s.params[i]) + " a" + std::to_string(i);
  return result_type(e) + " Call" + std::string(e.name) + "(" + params + ")";
}

std::string debugger_call_header() {
  std::string out =
      "// Generated from the catalogue of the target interface; do not edit.\n"
      "// The debugger's calls into the bound target module.\n"
      "#pragma once\n\n#include <cstdint>\n\n#include \"targets/iface/records.h\"\n\n";
  for (const auto& e : kExports)
    if (debugger_binds(e)) out += call_prototype(e) + ";\n";
  return out;
}

std::string debugger_calls() {
  std::string out =
      "// Generated from the catalogue of the target interface; do not edit.\n"
      "#include \"debugger/core/bindings/call_wvdi.h\"\n#include \"debugger/core/bindings/binding.h\"\n"
      "#include \"targets/iface/catalogue.h\"\n#include \"targets/iface/exports.h\"\n\n"
      "using dbg::g_binding;\nusing wvdi::export_index;\n";
  int count = 0;
  for (const auto& e : kExports) {
    if (!debugger_binds(e)) continue;
    ++count;
    wvdi::Signature s = e.signature();
    std::string args;
    for (int i = 0; i < s.count; ++i) args += (i ? ", a" : "a") + std::to_string(i);
    const std::string name(e.name);
    out += '\n';
    out += call_prototype(e);
    out += " {\n  auto* f = reinterpret_cast<decltype(&::" + name + ")>(g_binding.slots[export_index(\"" + name +
           "\")]);\n";
    switch (e.result_type().kind) {
      case wvdi::ResultKind::kInt: out += "  return f ? f(" + args + ") : 0;\n"; break;
      case wvdi::ResultKind::kVoid: out += "  if (f) f(" + args + ");\n"; break;
      case wvdi::ResultKind::kPointer: out += "  return f ? f(" + args + ") : nullptr;\n"; break;
    }
    out += "}\n";
  }
  out += "\nstatic_assert(";
  out += std::to_string(count);
  return out + " == dbg::kBoundExportCount);\n";
}

const wvdi::TargetName* find_target(std::string_view name) {
  for (const auto& t : wvdi::kTargetNames)
    if (t.name == name) return &t;
  return nullptr;
}

std::string export_list(const wvdi::TargetName& t) {
  std::string out = "{\n  global:\n";
  for (const auto& e : kExports)
    if (e.exported_by(t.bit)) out += "    " + std::string(e.name) + ";\n";
  return out + "  local:\n    *;\n};\n";
}

// A module still growing defines what it has; every other export of its
// bit answers "not offered" through a weak entry that a definition of the
// module's own replaces at link time.
std::string pending_exports(const wvdi::TargetName& t) {
  std::string out = "#include \"targets/iface/layer.h\"\n";
  for (const auto& e : kExports) {
    if (!e.exported_by(t.bit) || wvdi::defined_by_shared_layer(e.name)) continue;
    wvdi::Signature s = e.signature();
    std::string params;
    for (int i = 0; i < s.count; ++i) params += (i ? ", " : "") + c_type(s.params[i]);
    out += "\nextern \"C\" [[gnu::weak]] " + result_type(e) + " " + std::string(e.name) + "(" + params + ") {\n";
    switch (e.result_type().kind) {
      case wvdi::ResultKind::kInt: out += "  return wvdi::not_available();\n"; break;
      case wvdi::ResultKind::kVoid: out += "  wvdi::not_available();\n"; break;
      case wvdi::ResultKind::kPointer: out += "  wvdi::not_available();\n  return nullptr;\n"; break;
    }
    out += "}\n";
  }
  return out;
}

// Each entry hands its arguments to the reply of its catalogue row, which
// checks at compile time that the parameters are the row's.
std::string fixed_replies(const wvdi::TargetName& t) {
  std::string out =
      "// Generated from the catalogue of the target interface; do not edit.\n"
      "// The exports of " + std::string(t.name) + " whose reply the catalogue fixes.\n"
      "#include \"targets/iface/exports.h\"\n#include \"targets/iface/fixed_reply.h\"\n\n"
      "using wvdi::export_index;\nusing wvdi::fixed_reply;\n";
  if (t.bit & wvdi::kTargetsInGrowth) return out + pending_exports(t);
  if (!(t.bit & wvdi::kCatalogueReplyTargets)) return out;
  for (const auto& e : kExports) {
    if (!e.exported_by(t.bit) || e.reply.kind == wvdi::ReplyKind::kNone) continue;
    if (wvdi::defined_by_shared_layer(e.name)) continue;
    wvdi::Signature s = e.signature();
    std::string params, args;
    for (int i = 0; i < s.count; ++i) {
      params += (i ? ", " : "") + c_type(s.params[i]) + " a" + std::to_string(i);
      args += (i ? ", a" : "a") + std::to_string(i);
    }
    out += "\nextern \"C\" " + result_type(e) + " " + std::string(e.name) + "(" + params + ") {\n" +
           "  return fixed_reply<export_index(\"" + std::string(e.name) + "\")>(" + args + ");\n}\n";
  }
  return out;
}

// The entries of a test module that answers every export from a script:
// each hands its arguments as words to the module's answer, declared in
// HEADER; an entry the module defines itself replaces it (they are weak).
std::string scripted_entries(std::string_view header) {
  std::string out =
      "// Generated from the catalogue of the target interface; do not edit.\n"
      "#include \"targets/iface/exports.h\"\n#include \"" + std::string(header) + "\"\n\n"
      "using scripted::word;\n";
  for (size_t n = 0; n < wvdi::kExportCount; ++n) {
    const auto& e = kExports[n];
    const wvdi::Signature s = e.signature();
    std::string params, words;
    for (int i = 0; i < s.count; ++i) {
      params += (i ? ", " : "") + c_type(s.params[i]) + " a" + std::to_string(i);
      words += "word(a" + std::to_string(i) + "), ";
    }
    const std::string call = "scripted::answer(" + std::to_string(n) + ", w)";
    out += "\nextern \"C\" [[gnu::weak]] " + result_type(e) + " " + std::string(e.name) + "(" + params + ") {\n";
    out += "  const uintptr_t w[] = {" + words + "0};\n";
    switch (e.result_type().kind) {
      case wvdi::ResultKind::kInt: out += "  return static_cast<int32_t>(" + call + ");\n"; break;
      case wvdi::ResultKind::kVoid: out += "  " + call + ";\n"; break;
      case wvdi::ResultKind::kPointer: out += "  return reinterpret_cast<" + result_type(e) + ">(" + call + ");\n"; break;
    }
    out += "}\n";
  }
  return out;
}

std::string every_export_list() {
  std::string out = "{\n  global:\n";
  for (const auto& e : kExports) out += "    " + std::string(e.name) + ";\n";
  return out + "  local:\n    *;\n};\n";
}

// Writes under a work name beside the output and renames it when whole.
bool write_file(const std::string& path, const std::string& text) {
  std::string work = path + ".work";
  std::FILE* f = std::fopen(work.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(work.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(work.c_str());
  return ok;
}

int usage() {
  std::fputs(
      "usage: wvdi_gen prototypes OUT | callers OUT | exports TARGET OUT | fixed_replies TARGET OUT | "
      "debugger_call_header OUT | debugger_calls OUT | scripted_entries HEADER OUT | scripted_exports OUT\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  std::string_view what = argv[1];
  std::string text;
  const char* out = argv[2];
  if (what == "prototypes") {
    text = prototypes();
  } else if (what == "callers") {
    text = callers();
  } else if (what == "debugger_call_header") {
    text = debugger_call_header();
  } else if (what == "debugger_calls") {
    text = debugger_calls();
  } else if (what == "scripted_exports") {
    text = every_export_list();
  } else if (what == "scripted_entries" && argc == 4) {
    text = scripted_entries(argv[2]);
    out = argv[3];
  } else if ((what == "exports" || what == "fixed_replies") && argc == 4) {
    const wvdi::TargetName* t = find_target(argv[2]);
    if (!t) {
      std::fprintf(stderr, "wvdi_gen: no target %s\n", argv[2]);
      return 2;
    }
    text = what == "exports" ? export_list(*t) : fixed_replies(*t);
    out = argv[3];
  } else {
    return usage();
  }
  if (!write_file(out, text)) {
    std::fprintf(stderr, "wvdi_gen: cannot write %s\n", out);
    return 1;
  }
  return 0;
}
