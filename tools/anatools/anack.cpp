// anack stand-in. Every .q file named must begin with the "#C  " record
// (exit 0 when each does, 2 otherwise). With -o it also writes a report
// from the databases' call records and prototypes:
//   -w -p -oREPORT DB...   the argument check: one line per call whose
//                          argument count differs from the called
//                          function's parameters, naming the caller;
//   -a -w -g -oRESULT -Fc SOURCE CALLER -F SOURCE CALLED DB [DB]
//                          the call check of one pair: each call with its
//                          arguments beside the parameters;
//   -a -i -w -oRESULT -fc CALLER -f CALLED DB
//                          the inline check of one pair: "1" when the call
//                          can be expanded, "0" and the reason when not.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/format/db_format.h"
#include "analyzer/format/db_walk.h"
#include "platform/output_file.h"
#include "tools/anatools/stops.h"

namespace {

using ana::Bytes;

std::string_view text_in(Bytes b, size_t at, size_t end) {
  if (end > b.size() || at >= end) return {};
  const std::string_view s(reinterpret_cast<const char*>(b.data()) + at, end - at);
  return s.substr(0, s.find('\0'));
}

struct Call {
  std::string callee;
  std::string file;
  uint32_t line = 0;
  std::vector<std::string> argumentTypes;
};
struct Function {
  std::string name, source;
  bool isStatic = false;
  std::vector<std::string> parameterTypes;
  std::vector<Call> calls;
};

// The entry at an offset of "#xre": name, type and storage flags.
struct Entry {
  std::string_view name, type;
  uint8_t flags = 0;
};
Entry entry_at(Bytes xre, uint32_t offset) {
  const uint32_t size = ana::get_u32(xre, offset);
  if (size < 16 || offset > xre.size() || size > xre.size() - offset) return {};
  const Bytes r = xre.subspan(offset, size);
  const uint64_t n = ana::get_u32(r, 8), t = ana::get_u32(r, 12);
  if (16 + n + t > size) return {};
  return {text_in(r, 16, 16 + n), text_in(r, 16 + n, 16 + n + t), r[6]};
}

// The defined functions of one database with their calls.
bool read_database(const std::string& path, std::vector<Function>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string bytes = whole.str();
  const Bytes b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::vector<ana::Section> sections;
  if (!ana::walk_sections(b, sections).ok) return false;
  Bytes xre, grf;
  for (const ana::Section& s : sections) {
    if (s.is("#xre") && xre.empty()) xre = b.subspan(s.at, s.size);
    if (s.is("#grf") && grf.empty()) grf = b.subspan(s.at, s.size);
  }
  std::map<uint32_t, std::string> files;
  ana::walk_chain(grf, 8, grf.size(), true, [&](const ana::Record& item) {
    if (item.kind == ana::kBlockFiles) {
      ana::walk_chain(item.bytes, 8, item.size, false, [&](const ana::Record& n) {
        files.emplace(ana::get_u32(n.bytes, 8), std::string(text_in(n.bytes, 12, n.size)));
        return true;
      });
    } else if (item.kind == ana::kBlockGraph) {
      Function f;
      bool defined = false;
      ana::walk_chain(item.bytes, 8, item.size, false, [&](const ana::Record& n) {
        if (n.kind == ana::kItemFunctionHeader && !defined && n.size >= 24) {
          defined = true;
          const Entry e = entry_at(xre, ana::get_u32(n.bytes, 12));
          f.name = e.name;
          f.isStatic = (e.flags & ana::kEntityStatic) != 0;
          f.source = files[ana::get_u32(n.bytes, 16)];
        } else if (n.kind == ana::kItemParameterList && n.size >= 16) {
          const uint64_t count = std::min<uint64_t>(ana::get_u32(n.bytes, 12), (n.size - 16) / 4);
          for (uint64_t i = 0; i < count; ++i)
            f.parameterTypes.emplace_back(entry_at(xre, ana::get_u32(n.bytes, 16 + 4 * i)).type);
        } else if (n.kind == ana::kItemCallSite && n.size >= 24) {
          Call c;
          c.callee = entry_at(xre, ana::get_u32(n.bytes, 8)).name;
          c.file = files[ana::get_u32(n.bytes, 12)];
          c.line = ana::get_u32(n.bytes, 16);
          const uint32_t count = ana::get_u32(n.bytes, 20);
          size_t at = 24;
          for (uint32_t i = 0; i < count && at + 4 <= n.size; ++i) {
            const uint32_t length = ana::get_u32(n.bytes, at);
            if (length > n.size - at - 4) break;
            c.argumentTypes.emplace_back(text_in(n.bytes, at + 4, at + 4 + length));
            at += 4 + length;
          }
          f.calls.push_back(std::move(c));
        }
        return true;
      });
      if (defined) out.push_back(std::move(f));
    }
    return true;
  });
  return true;
}

// The definition a call of `name` from `caller` binds to: a static one of
// the caller's source first, then an external one.
const Function* definition_of(const std::vector<Function>& all, const std::string& name, const Function& caller) {
  const Function* global = nullptr;
  for (const Function& f : all) {
    if (f.name != name) continue;
    if (f.isStatic && f.source == caller.source) return &f;
    if (!f.isStatic && !global) global = &f;
  }
  return global;
}

bool valid_database(const char* path) {
  unsigned char head[8] = {};
  std::FILE* in = std::fopen(path, "rb");
  const bool read = in && std::fread(head, 1, 8, in) == 8;
  if (in) std::fclose(in);
  return read && head[0] == 8 && !head[1] && !head[2] && !head[3] && std::memcmp(head + 4, "#C  ", 4) == 0;
}

std::string argument_check(const std::vector<Function>& all) {
  std::string out;
  for (const Function& f : all)
    for (const Call& c : f.calls) {
      const Function* target = definition_of(all, c.callee, f);
      if (!target || target->parameterTypes.size() == c.argumentTypes.size()) continue;
      out += "\"" + c.file + "\", line " + std::to_string(c.line) + ": warning: " + f.name + "- call of " + c.callee +
             " with " + std::to_string(c.argumentTypes.size()) + " arguments, " + c.callee + " takes " +
             std::to_string(target->parameterTypes.size()) + "\n";
    }
  return out;
}

std::string call_check(const std::vector<Function>& all, const std::string& callerSource, const std::string& caller,
                       const std::string& called) {
  std::string out;
  for (const Function& f : all) {
    if (f.name != caller || f.source != callerSource) continue;
    for (const Call& c : f.calls) {
      if (c.callee != called) continue;
      const Function* target = definition_of(all, c.callee, f);
      const size_t parameters = target ? target->parameterTypes.size() : 0;
      out += "\"" + c.file + "\", line " + std::to_string(c.line) + ": " + called + ": " +
             std::to_string(c.argumentTypes.size()) + " arguments, " + std::to_string(parameters) + " parameters" +
             (target && parameters != c.argumentTypes.size() ? " (mismatch)" : "") + "\n";
      for (size_t i = 0; i < std::max(parameters, c.argumentTypes.size()); ++i)
        out += "  " + std::to_string(i + 1) + ": " + (i < c.argumentTypes.size() ? c.argumentTypes[i] : "-") +
               " / " + (target && i < parameters ? target->parameterTypes[i] : "-") + "\n";
    }
  }
  return out;
}

// Only what the database shows can refuse: a called function defined
// elsewhere is judged by the analyser from its own database.
std::string inline_check(const std::vector<Function>& all, const std::string& caller, const std::string& called) {
  bool seen = false;
  for (const Function& f : all) {
    if (f.name != caller) continue;
    seen = true;
    for (const Call& c : f.calls) {
      if (c.callee != called) continue;
      const Function* target = definition_of(all, c.callee, f);
      if (target && target->parameterTypes.size() != c.argumentTypes.size())
        return "0 \"" + c.file + "\", line " + std::to_string(c.line) + ": " + called + ": " +
               std::to_string(c.argumentTypes.size()) + " arguments, " +
               std::to_string(target->parameterTypes.size()) + " parameters\n";
    }
  }
  return seen ? "1\n" : "0 " + caller + ": not in the database\n";
}

}  // namespace

int main(int argc, char** argv) {
  anatools::catch_stops();
  int code = 0;
  std::string report;
  bool pairCheck = false, inlineCheck = false;
  std::string callerSource, caller, calledSource, called;
  std::vector<std::string> databases;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.starts_with("-o")) {
      report = a.substr(2);
    } else if (a == "-g") {
      pairCheck = true;
    } else if (a == "-i") {
      inlineCheck = true;
    } else if (a == "-fc" && i + 1 < argc) {
      caller = argv[++i];
    } else if (a == "-f" && i + 1 < argc) {
      called = argv[++i];
    } else if (a == "-Fc" && i + 2 < argc) {
      callerSource = argv[++i];
      caller = argv[++i];
    } else if (a == "-F" && i + 2 < argc) {
      calledSource = argv[++i];
      called = argv[++i];
    } else if (a.size() >= 2 && a.substr(a.size() - 2) == ".q") {
      if (!valid_database(argv[i])) {
        std::fprintf(stdout, "anack: %s: no analysis database\n", argv[i]);
        code = 2;
        continue;
      }
      databases.emplace_back(a);
    }
  }
  if (report.empty()) return code;
  std::vector<Function> all;
  for (const std::string& d : databases)
    if (!read_database(d, all)) {
      std::fprintf(stdout, "anack: %s: cannot be read\n", d.c_str());
      code = 2;
    }
  const std::string text = inlineCheck ? inline_check(all, caller, called)
                           : pairCheck ? call_check(all, callerSource, caller, called)
                                       : argument_check(all);
  if (anatools::stopped()) return anatools::kStopped;
  plat::OutputFile out;
  if (!out.open(report, "wb", anatools::stopping_output()) ||
      std::fwrite(text.data(), 1, text.size(), out.stream()) != text.size() || !out.finish(true)) {
    if (anatools::stopped()) return anatools::kStopped;
    std::fprintf(stderr, "%s: cannot be written\n", report.c_str());
    return 3;
  }
  return anatools::stopped() ? anatools::kStopped : code;
}
