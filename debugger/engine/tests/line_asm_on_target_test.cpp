// The line assembler against the landed assembler and disassembler: every
// line of the fixture assembles to the bytes the assembler wrote at the
// same address, and the decoder reads them back as the same instruction.
#include <gtest/gtest.h>

#include <strings.h>

#include <fstream>
#include <map>
#include <string>

#include "common/abs_image/abs_image.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lineasm/line_asm.h"
#include "debugger/engine/tests/program_image.h"
#include "debugger/engine/text/numbers.h"

namespace {

// Mnemonics the decoder names by their other spelling.
const std::map<std::string, std::string> kAliases = {
    {"BC", "BLO"},      {"BNC", "BHS"},    {"BEQ", "BZ"},     {"BNE", "BNZ"},       {"LSLW", "SHLW"},
    {"LSRW", "SHRW"},   {"MOVS", "MOVSI"}, {"MOVSW", "MOVSWI"}, {"SCEQ", "SCEQI"}, {"SCWEQ", "SCWEQI"},
    {"FILS", "FILSI"},  {"FILSW", "FILSWI"},
};

// Takes its arguments by value because it upper-cases them in place. The cast to unsigned char is
// needed, as toupper is undefined for negative values. Aliases count in both directions, so BC
// matches BLO whichever side wrote it.
bool same_mnemonic(std::string a, std::string b) {
  for (auto* s : {&a, &b})
    for (char& c : *s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (a == b) return true;
  for (const auto& [x, y] : kAliases)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  return false;
}

TEST(LineAssemblerOnTarget, EveryLineGivesTheAssemblersBytes) {
  fixture::Session session;
  std::string error;
  ASSERT_TRUE(session.open("Wv513f3", error)) << error;
  abs_image::Image image;
  ASSERT_EQ(abs_image::read(std::string(M513_PROGRAMS) + "/asm_lines.abs", image).kind,
            abs_image::Refusal::Kind::kNone);
  // Spreads the image's texts into single bytes keyed by their 24-bit address, so that a line can
  // be checked without knowing which text holds it.
  std::map<uint32_t, uint8_t> written;
  for (const abs_image::Text& t : image.texts)
    for (size_t i = 0; i < t.bytes.size(); ++i) written[(t.address + static_cast<uint32_t>(i)) & 0xFFFFFF] = t.bytes[i];

  std::ifstream in(std::string(M513_SOURCE_DIR) + "/debugger/engine/tests/programs/asm_lines.asm");
  ASSERT_TRUE(in);
  // The radix is global engine state, so it is set here and not left to whatever ran before.
  radix_set(16);
  // Must be the address at which the assembler placed the first instruction. From here on each
  // line's own length moves it, so one wrong length would shift every later comparison.
  uint32_t at = 0xFF1000;
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t");
    // Blank lines, comments and directives are passed over without moving the address, so a
    // directive that emits bytes between instructions would break the match.
    if (first == std::string::npos || line[first] == ';' || line[first] == '.') continue;
    const std::string text = line.substr(first);
    uint8_t bytes[8];
    int n = 0;
    err_clear();
    ASSERT_EQ(asm_line_at(text.c_str(), at, bytes, &n), 0) << text << " error " << err_number_at(0);
    for (int i = 0; i < n; ++i) {
      const auto w = written.find(at + static_cast<uint32_t>(i));
      // Fatal, because the next line reads through the iterator.
      ASSERT_NE(w, written.end()) << text;
      EXPECT_EQ(bytes[i], w->second) << text << " byte " << i;
    }
    char decoded[128] = "";
    int32_t length = 0;
    const deb_addr a{at, 0, 0};
    ASSERT_EQ(dasm_decode(&a, bytes, n, decoded, sizeof decoded, &length), 0) << text;
    EXPECT_EQ(length, n) << text << " read back as " << decoded;
    // Only the mnemonics are compared; operands may be spelled differently. A line without
    // operands has no blank, and substr then takes it whole.
    const std::string ours = text.substr(0, text.find_first_of(" \t"));
    const std::string theirs = std::string(decoded).substr(0, std::string(decoded).find_first_of(" \t"));
    EXPECT_TRUE(same_mnemonic(ours, theirs)) << text << " read back as " << decoded;
    at += static_cast<uint32_t>(n);
    ++lines;
  }
  // A fixture that was cut short or skipped entirely would otherwise pass without checking
  // anything.
  EXPECT_GT(lines, 200);
}

}  // namespace
