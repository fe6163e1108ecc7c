// Analysis database files made in memory, laid out as the front end and
// the driver lay them out, for what the suite's own writer never writes
// and for many files at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cinspect::testing {

class Bytes {
 public:
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  }
  void u16(uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
  }
  void text(std::string_view t) {
    s.append(t);
    s.push_back('\0');
    while (s.size() % 4) s.push_back('\xFF');
  }
  size_t at() const { return s.size(); }
  void patch(size_t where, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[where + i] = static_cast<char>(v >> (8 * i));
  }
  static uint32_t padded(std::string_view t) { return static_cast<uint32_t>((t.size() + 1 + 3) & ~size_t{3}); }
  std::string s;
};

struct FnSpec {
  std::string name;
  bool isStatic = false;
  bool defined = true;
  std::vector<std::string> calls;
  uint32_t line = 1;
  uint16_t entryKind = 64;  // 70 gives the entry its reference trailer
};

struct DbSpec {
  std::string source = "/src/m.c";
  std::vector<FnSpec> functions;
  std::string macPath;          // a filled "#mac" when not empty
  bool itemWithoutHeader = false;  // one more function item with no kind-81 record
};

inline FnSpec fn(std::string name, std::vector<std::string> calls = {}, bool isStatic = false) {
  FnSpec f;
  f.name = std::move(name);
  f.calls = std::move(calls);
  f.isStatic = isStatic;
  return f;
}

// A whole .q file: "#C  ", "#mac", "#xre", "#grf", "####".
inline std::string build_db(const DbSpec& spec) {
  // The entities: the defined functions, then every name only called.
  std::vector<std::string> names;
  std::vector<const FnSpec*> specs;
  for (const FnSpec& f : spec.functions) {
    names.push_back(f.name);
    specs.push_back(&f);
  }
  for (const FnSpec& f : spec.functions)
    for (const std::string& c : f.calls) {
      bool known = false;
      for (const std::string& n : names) known = known || n == c;
      if (!known) {
        names.push_back(c);
        specs.push_back(nullptr);
      }
    }
  Bytes out;
  out.u32(8);
  out.s += "#C  ";
  // "#mac"
  const size_t mac = out.at();
  out.u32(0);
  out.s += "#mac";
  if (!spec.macPath.empty()) {
    const size_t item = out.at();
    out.u32(0);
    out.u32(1);
    out.u32(12 + Bytes::padded(spec.macPath));
    out.u16(16);
    out.u16(0);
    out.u32(0);
    out.text(spec.macPath);
    out.u32(0);
    out.u32(528);
    out.patch(item, static_cast<uint32_t>(out.at() - item));
  }
  out.u32(0);
  out.patch(mac, static_cast<uint32_t>(out.at() - mac));
  // "#xre": one block of entities.
  const size_t xre = out.at();
  out.u32(0);
  out.s += "#xre";
  const size_t block = out.at();
  out.u32(0);
  out.u32(50);
  std::vector<uint32_t> offsets;
  for (size_t i = 0; i < names.size(); ++i) {
    const FnSpec* f = specs[i];
    offsets.push_back(static_cast<uint32_t>(out.at() - xre));
    const size_t e = out.at();
    const std::string type = "int  F(int)";
    out.u32(0);
    out.u16(f ? f->entryKind : 64);
    out.s.push_back(static_cast<char>(f && f->isStatic ? 0x02 : 0x01));
    out.s.push_back(static_cast<char>(f && f->defined ? 0x03 : 0x02));
    out.u32(Bytes::padded(names[i]));
    out.u32(Bytes::padded(type));
    out.text(names[i]);
    out.text(type);
    out.u32(0);  // no references
    out.u32(0);  // value
    if (f && f->entryKind == 70) {
      // Past the references: 8 bytes on the value 7, 9 bytes further the flag.
      out.u32(0);
      out.u16(7);
      out.u16(0);
      out.u32(0);
      out.u32(0x0100);
    }
    out.patch(e, static_cast<uint32_t>(out.at() - e));
  }
  out.u32(0);
  out.u16(528);
  out.u16(0);
  out.patch(block, static_cast<uint32_t>(out.at() - block));
  out.u32(0);
  out.u32(0x10000000);
  out.patch(xre, static_cast<uint32_t>(out.at() - xre));
  // "#grf": the file table and one item per defined function.
  const size_t grf = out.at();
  out.u32(0);
  out.s += "#grf";
  const size_t files = out.at();
  out.u32(0);
  out.u32(1);
  out.u32(12 + Bytes::padded(spec.source));
  out.u16(16);
  out.u16(0);
  out.u32(0);
  out.text(spec.source);
  out.u32(0);
  out.u32(528);
  out.patch(files, static_cast<uint32_t>(out.at() - files));
  auto index_of = [&](const std::string& n) {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return i;
    return size_t{0};
  };
  for (size_t i = 0; i < spec.functions.size(); ++i) {
    const FnSpec& f = spec.functions[i];
    if (!f.defined) continue;
    const size_t item = out.at();
    out.u32(0);
    out.u32(64);
    out.u32(60);
    out.u16(81);
    out.u16(0);
    out.u32(0);
    out.u32(offsets[i]);
    out.u32(0);
    out.u32(f.line);
    for (int k = 24; k < 60; k += 4) out.u32(0);
    for (const std::string& c : f.calls) {
      out.u32(24);
      out.u16(86);
      out.u16(0);
      out.u32(offsets[index_of(c)]);
      out.u32(0);
      out.u32(f.line);
      out.u32(0);
    }
    out.u32(0);
    out.u32(528);
    out.patch(item, static_cast<uint32_t>(out.at() - item));
  }
  if (spec.itemWithoutHeader) {
    out.u32(16);
    out.u32(64);
    out.u32(0);
    out.u32(528);
  }
  out.u32(0);
  out.u32(0x10000000);
  out.patch(grf, static_cast<uint32_t>(out.at() - grf));
  out.u32(0);
  out.s += "####";
  return out.s;
}

inline std::string build_db(std::string source, std::vector<FnSpec> functions) {
  DbSpec spec;
  spec.source = std::move(source);
  spec.functions = std::move(functions);
  return build_db(spec);
}

}  // namespace cinspect::testing
