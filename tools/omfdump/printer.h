// The text a dump is made of, and the printers of the decoded records.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/omf/module_reader.h"
#include "tools/omfdump/dump.h"

namespace omfdump {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string hex_bytes(std::span<const uint8_t> bytes);

class Printer {
 public:
  Printer(std::string& out, const omf::OmfReader& r) : out_(out), r_(r) {}

  bool ok = true;
  // The summary's language is not the assembler's: debug symbols carry
  // the compiler's storage codes rather than scopes.
  bool compiler = false;
  uint32_t sections = 0;   // section records so far

  void line(int indent, const std::string& text);
  void error(int indent, const std::string& what);
  void num(int indent, const char* name, uint32_t v) { line(indent, format("%s: %u", name, v)); }
  void str(int indent, const char* name, const char* text);
  void code(int indent, const char* name, uint32_t v, const char* const* names, size_t count);
  void marked(int indent, const char* name, uint32_t v);
  std::string addr_text(uint32_t v) const;
  void addr(int indent, const char* name, uint32_t v) { line(indent, format("%s: ", name) + addr_text(v)); }
  void hex_block(int indent, const char* name, std::span<const uint8_t> bytes, uint32_t base);
  // A sized number as written (its width and bytes): the value, a signed
  // one also in decimal, and a width the value's rule would not choose.
  std::string sized_text(std::span<const uint8_t> bytes, bool signed_rule) const;
  bool format2() const { return r_.format == 2; }

  // One decoded record of the kind.
  void record(int kind, const omf::OmfRecord& rec);

 private:
  void start(const omf::OmfStartRecord& s);
  void module_header(const omf::OmfModuleHeader& h);
  void summary(const omf::OmfModuleSummary& s);
  void section(const omf::OmfSectionRecord& s);
  void publics(const omf::OmfExternalDefList& l);
  void fixups(const omf::OmfFixupList& l);
  void expression(std::span<const uint8_t> bytes);
  void debug_symbol(const omf::OmfDebugSymbol& s);
  void compiler_symbol(const omf::OmfDebugSymbol& s);
  void format2_symbol(const omf::OmfDebugSymbol& s);
  void config(const omf::OmfDebugValueList& v);
  void lines(const omf::OmfGroupedAddressTable& t);
  void format2_only(int kind, const omf::OmfRecord& rec);

  std::string& out_;
  const omf::OmfReader& r_;
};

}  // namespace omfdump
