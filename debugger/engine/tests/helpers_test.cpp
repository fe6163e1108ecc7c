#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/float/tests/byte_text.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/helpers/float_values.h"
#include "debugger/engine/helpers/value_width.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::string hex(const uint8_t* bytes, int n) { return byte_text(bytes, n); }

class Helpers : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  static void big_endian(bool on) {
    fake::target().arch[9] = on ? 1 : 0;
    fake::bind();
  }
};

TEST_F(Helpers, FloatingValuesFollowTheTargetsByteOrder) {
  uint8_t v[12];
  int size = 0;
  ASSERT_EQ(fp_from_text("1.5", v, &size, 4), 0);
  EXPECT_EQ(hex(v, 4), "00 00 C0 3F");
  char text[kFpTextRoom];
  ASSERT_EQ(fp_to_text(v, text, 4), 0);
  EXPECT_STREQ(text, " 1.5S+0");
  big_endian(true);
  ASSERT_EQ(fp_from_text("1.5", v, &size, 4), 0);
  EXPECT_EQ(hex(v, 4), "3F C0 00 00");
  ASSERT_EQ(fp_to_text(v, text, 4), 0);
  EXPECT_STREQ(text, " 1.5S+0");
  ASSERT_EQ(fp_convert(v, v, 4, 12), 0);
  EXPECT_EQ(hex(v, 12), "3F FF 00 00 C0 00 00 00 00 00 00 00");
  ASSERT_EQ(fp_to_text(v, text, 12), 0);
  EXPECT_STREQ(text, " 1.5X+0");
}

TEST_F(Helpers, AValueTakesTheFloatingKindOfASize) {
  typed_value v{};
  int size = 0;
  v.kind = kValueFloat;
  v.size = 8;
  ASSERT_EQ(fp_from_text("1D-40", v.bytes, &size, 8), 0);
  // Underflow: the notice, and the denormal stands.
  EXPECT_EQ(value_to_float_kind(&v, 4), 0);
  EXPECT_EQ(err_number_at(0), 4097u);
  EXPECT_EQ(v.size, 4u);
  EXPECT_EQ(hex(v.bytes, 4), "C2 16 01 00");
  err_clear();
  ASSERT_EQ(fp_from_text("1D300", v.bytes, &size, 8), 0);
  v.size = 8;
  EXPECT_EQ(value_to_float_kind(&v, 3), 0);
  EXPECT_EQ(err_number_at(0), 4098u);
  EXPECT_EQ(hex(v.bytes, 4), "00 00 80 7F");
  err_clear();
  // An integer is converted exactly once.
  v = typed_value{};
  v.kind = kValueInteger;
  v.size = 4;
  v.is_signed = 1;
  v.value = i64_from_int(-3);
  EXPECT_EQ(value_to_float_kind(&v, 8), 0);
  EXPECT_EQ(v.kind, kValueFloat);
  EXPECT_EQ(hex(v.bytes, 8), "00 00 00 00 00 00 08 C0");
  EXPECT_EQ(err_count(), 0);
  v.kind = kValueBit;
  EXPECT_EQ(value_to_float_kind(&v, 4), -1);
  EXPECT_EQ(err_number_at(0), 273u);
}

// The floating constants of the assembler's tests, through the debugger's
// syntax, give the bytes the assembler is held to write.
TEST_F(Helpers, TheAssemblersFloatingConstantsGiveTheAssemblersBytes) {
  const std::regex directive(R"(^\s*\.(FDATAB|FDATA|FLOAT|DOUBLE)(\.([SDX]))?\s+([^;]*);\s*=>\s*([0-9A-F ]+))",
                             std::regex::icase);
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(M513_SOURCE_DIR "/toolchain/asm/tests/cases")) {
    if (entry.path().extension() != ".asm") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, directive)) continue;
      std::string name = m[1].str();
      for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      const char letter = m[3].matched ? static_cast<char>(std::toupper(m[3].str()[0]))
                          : name == "DOUBLE"   ? 'D'
                                               : 'S';
      const int size = letter == 'S' ? 4 : letter == 'D' ? 8 : 12;
      std::vector<std::string> operands;
      std::stringstream list(m[4].str());
      for (std::string op; std::getline(list, op, ',');) {
        op.erase(0, op.find_first_not_of(" \t"));
        op.erase(op.find_last_not_of(" \t") + 1);
        operands.push_back(op);
      }
      int repeat = 1;
      if (name == "FDATAB") {
        repeat = std::atoi(operands.front().c_str());
        operands.erase(operands.begin());
      }
      std::string expected = m[5].str(), got;
      expected.erase(expected.find_last_not_of(' ') + 1);
      bool comparable = true;
      for (std::string op : operands) {
        if (op.size() >= 2 && (op[1] == '\'' || op[1] == 'R' || op[1] == 'r')) {
          comparable = comparable && (op[0] == 'F' || op[0] == 'f' || op[0] == '0');
          op.erase(0, 2);
        }
        if (op.rfind("0x", 0) == 0 || op.rfind("0X", 0) == 0) comparable = false;
        if (!op.empty() && std::strchr("FfLl", op.back())) op.pop_back();
        // The assembler's exponent letter, whatever it is, names the
        // directive's size in the debugger's syntax.
        if (const size_t e = op.find_first_of("DdEeSsXx"); e != std::string::npos) op[e] = letter;
        uint8_t v[12];
        int got_size = 0;
        if (!comparable || fp_from_text(op.c_str(), v, &got_size, size) != 0 || got_size != size) {
          comparable = false;
          break;
        }
        for (int r = 0; r < repeat; ++r) {
          if (!got.empty()) got += ' ';
          got += hex(v, size);
        }
      }
      if (!comparable) continue;
      EXPECT_EQ(got, expected) << entry.path() << ": " << line;
      ++checked;
    }
  }
  EXPECT_GE(checked, 8);
}

// The floating constants of the compiler's C tests, through the debugger's
// syntax, give the bits the compiler gives them (a literal's double, and
// a float literal's float made from it).
TEST_F(Helpers, TheCompilersFloatingConstantsGiveTheCompilersBits) {
  const std::regex literal(R"((^|[^A-Za-z0-9_.])((\d+\.\d*|\.\d+)([eE][+-]?\d+)?|\d+[eE][+-]?\d+)([fF]?)(?![A-Za-z0-9_.]))");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(M513_SOURCE_DIR "/toolchain/cc")) {
    if (entry.path().extension() != ".c") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      const std::string number = (*it)[2].str();
      const bool is_float = (*it)[5].length() != 0;
      const int size = is_float ? 4 : 8;
      uint8_t host[8];
      const double d = std::strtod(number.c_str(), nullptr);
      if (is_float) {
        const float f = static_cast<float>(d);
        std::memcpy(host, &f, 4);
      } else {
        std::memcpy(host, &d, 8);
      }
      std::string ours = number;
      const size_t e = ours.find_first_of("eE");
      if (e == std::string::npos) ours += is_float ? 'S' : 'D';
      else ours[e] = is_float ? 'S' : 'D';
      uint8_t v[12];
      int got_size = 0;
      const int r = fp_from_text(ours.c_str(), v, &got_size, 8);
      if (r == kFpOverflow || r == kFpUnderflow) continue;  // the compiler warns of these
      ASSERT_EQ(r, 0) << entry.path() << ": " << number;
      EXPECT_EQ(hex(v, size), hex(host, size)) << entry.path() << ": " << number;
      ++checked;
    }
  }
  EXPECT_GE(checked, 100);
}

TEST_F(Helpers, CommandHelpers) {
  char buf[16];
  std::memset(buf, 'x', sizeof buf);
  char* end = str_append_padded("AB", 5, buf);
  EXPECT_EQ(std::string(buf, end), "AB   ");
  EXPECT_EQ(buf[5], 'x');
  end = str_append_padded("LONGER", 3, buf);
  EXPECT_EQ(std::string(buf, end), "LONGER");

  deb_addr a{0xFFFFFE, 0, 0};
  EXPECT_EQ(addr_advance(&a, 2), 1);
  EXPECT_EQ(a.address, 0xFFFFFEu);
  EXPECT_EQ(addr_advance(&a, 1), 0);
  EXPECT_EQ(a.address, 0xFFFFFFu);
  a.address = 0x10;
  EXPECT_EQ(addr_advance(&a, 0x1000000), 1);

  const uint16_t none[16] = {};
  uint16_t quals[16] = {};
  EXPECT_EQ(map_access_flags(0, none, 7), 7);
  quals[0] = kQualRead;
  quals[2] = kQualCode;
  EXPECT_EQ(map_access_flags(2, quals, 7), 5);

  // Without the kernel's break flag neither break may be set.
  EXPECT_EQ(check_sbreak_support(), -1);
  EXPECT_EQ(check_xbreak_support(), -1);
  EXPECT_EQ(err_number_at(0), 287u);
  err_clear();

  void* block = nullptr;
  ASSERT_EQ(cmd_mem_alloc(16, &block), 0);
  cmd_mem_free(block);
  cmd_mem_free(nullptr);

  const deb_addr at{0x1234, 0, 0};
  deb_addr out{};
  pos_set_all(&at);
  pos_set_first_valid(0);
  EXPECT_EQ(pos_get_first(&out), 0);
  EXPECT_EQ(pos_get_second(&out), 1);
  EXPECT_EQ(out.address, 0x1234u);
}

std::vector<std::string> g_printed;
void printed(const char* line) { g_printed.push_back(line); }

TEST_F(Helpers, EmptyListingsPrintTheirLine) {
  HostServices host{};
  host.print_line = printed;
  install_host_services(&host);
  print_not_found();
  print_not_defined();
  install_host_services(nullptr);
  print_not_found();
  EXPECT_EQ(g_printed, (std::vector<std::string>{"Not found", "Not defined"}));
}

// A value fits a unit read as unsigned or as signed; any other is
// refused, never cut to the width.
TEST(ValueWidth, UnsignedOrSignedFitsAndNothingWider) {
  struct Case {
    int64_t value;
    int bits;
    bool fits;
  };
  const Case cases[] = {
      {0xFF, 8, true},        {0x100, 8, false},         {-128, 8, true},           {-129, 8, false},
      {-1, 1, true},          {2, 1, false},             {0xFFFF, 16, true},        {0x12345, 16, false},
      {0xFFFFFFFF, 32, true}, {0x100000000, 32, false},  {-0x80000000LL, 32, true}, {-0x80000001LL, 32, false},
      {-1, 64, true},         {static_cast<int64_t>(0x9999999999999999ULL), 16, false},
  };
  for (const Case& c : cases) {
    const auto u = static_cast<uint64_t>(c.value);
    const i64_value v{0, static_cast<uint32_t>(u), static_cast<int32_t>(static_cast<uint32_t>(u >> 32))};
    EXPECT_EQ(value_fits_width(v, c.bits), c.fits) << std::hex << c.value << " in " << std::dec << c.bits;
  }
}

}  // namespace
