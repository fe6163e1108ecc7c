// Version resources read from files without loading them: this program's
// own stamp, section bytes, and files that are not whole.
#include "platform/version_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/paths.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

// The link is resolved because the module test compares this path with the one own_module_version
// reports.
std::string self() { return plat::resolve_links("/proc/self/exe"); }

// Binary mode keeps every byte, zeros included. A file that cannot be opened gives an empty
// string, so a search in it finds nothing.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test gets a fresh directory, and TearDown removes it with all the copies written there.
class VersionFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = m513_test::unique_dir("version_"); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is handed back.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path dir_;
};

TEST(VersionBlock, TheBuildStampsThisProgram) {
  // Starts non-empty, so the check below shows that a successful read clears it.
  std::string why = "x";
  const auto r = plat::read_version_resource(self(), &why);
  ASSERT_TRUE(r) << why;
  EXPECT_EQ(why, "");
  EXPECT_EQ(r->value(plat::kJapaneseBlock, "ProductVersion"), "1, 2, 3, 4");
  EXPECT_EQ(r->value(plat::kEnglishBlock, "InternalName"), "platform_tests");
  EXPECT_EQ(r->value(plat::kEnglishBlock, "CompanyName"), "Kelvora");
  // An unknown block gives an empty value, the same answer as a missing key.
  EXPECT_EQ(r->value("nosuch", "ProductVersion"), "");
}

TEST(VersionBlock, SectionBytesRoundTripWithPadding) {
  plat::VersionResource r;
  // The empty ProductName ends the first block: the second is found only if an empty value is not
  // taken for the end of the data.
  r.blocks.push_back({"041104b0", {{"ProductVersion", "2, 0, 0, 0"}, {"ProductName", ""}}});
  r.blocks.push_back({"040904b0", {{"InternalName", "UxX"}}});
  const std::string bytes = plat::encode_version_section(r) + std::string(24, '\0');
  const auto back = plat::decode_version_section(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->blocks.size(), 2u);
  EXPECT_EQ(back->value("041104b0", "ProductVersion"), "2, 0, 0, 0");
  EXPECT_EQ(back->value("040904b0", "InternalName"), "UxX");
}

TEST(VersionBlock, MalformedSectionBytesAreNoResource) {
  using namespace std::string_literals;
  // The s suffix keeps the zeros inside the literals. The cases are no bytes, a block name alone,
  // a key without a value, a value without its closing zero, and zeros alone. The size printed on
  // failure (0, 8, 24, 18 or 16) tells which one it was.
  for (const std::string& bytes : {""s, "041104b0"s, "041104b0\0ProductVersion\0"s, "041104b0\0Key\0Value"s,
                                   std::string(16, '\0')})
    EXPECT_FALSE(plat::decode_version_section(bytes)) << bytes.size();
}

TEST_F(VersionFiles, FilesThatAreNotWholeHaveNoResource) {
  const std::string program = read_all(self());
  // Forty bytes are less than a 64-bit ELF header; half the program has the header whole but loses
  // what lies in the second half. A missing file and a directory must give the same reason as
  // these.
  std::vector<std::string> paths = {write("text.so", "not an ELF file\n"), write("empty.so", ""),
                                    write("header.so", program.substr(0, 40)),
                                    write("half.so", program.substr(0, program.size() / 2)),
                                    dir_.string() + "/missing.so", dir_.string()};
  // Section headers claimed far past the end.
  std::string far = program.substr(0, 64);
  // Byte 0x28 begins the section header offset of a 64-bit ELF header. With 0x7f there the offset
  // is at least 127, beyond the 64 bytes written.
  far[0x28] = '\x7f';
  paths.push_back(write("far.so", far));
  for (const std::string& p : paths) {
    std::string why;
    EXPECT_FALSE(plat::read_version_resource(p, &why)) << p;
    EXPECT_EQ(why, "no version resource") << p;
  }
}

// The Japanese block lacks the product version: the record's reader takes
// the English one (the section patched in place, so the file stays whole).
TEST_F(VersionFiles, APatchedSectionStillReads) {
  std::string program = read_all(self());
  // The length 20 is 8 + 1 + 11: without it the string would stop at the zero after the block
  // name.
  const size_t at = program.find(std::string("041104b0\0CompanyName", 20));
  ASSERT_NE(at, std::string::npos);
  const size_t pv = program.find("ProductVersion", at);
  // Index 13 is the last letter of the key. One byte replaces another, so nothing after it moves.
  program[pv + 13] = 'X';
  const auto r = plat::read_version_resource(write("patched", program));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->value(plat::kJapaneseBlock, "ProductVersion"), "");
  // The value is still there under the altered key, so only the name was lost.
  EXPECT_EQ(r->value(plat::kJapaneseBlock, "ProductVersioX"), "1, 2, 3, 4");
}

// The numbers and names a host or a module reads: this program's own, a
// Japanese block without the version text (the English block's taken), a
// file without a resource (nothing read, the numbers 0).
TEST_F(VersionFiles, AModulesVersionIsReadFromEitherBlock) {
  // The address of a function in this program tells which module is meant.
  const plat::ModuleVersion own = plat::own_module_version(reinterpret_cast<const void*>(&self));
  EXPECT_EQ(own.path, self());
  EXPECT_TRUE(own.stamped && own.numbers_read);
  EXPECT_EQ(std::vector<int>(own.numbers, own.numbers + 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(own.product_name, "MERIDAX 513");
  EXPECT_EQ(own.internal_name, "platform_tests");

  std::string program = read_all(self());
  const size_t japanese = program.find(std::string("041104b0\0CompanyName", 20));
  const size_t english = program.find(std::string("040904b0\0CompanyName", 20));
  ASSERT_NE(japanese, std::string::npos);
  ASSERT_NE(english, std::string::npos);
  program[program.find("ProductVersion", japanese) + 13] = 'X';
  // The literal is in two pieces because "\01" would be read as a single octal escape. Its length
  // is 14 + 1 + 10 = 25.
  const size_t english_value = program.find(std::string("ProductVersion\0" "1, 2, 3, 4", 25), english);
  ASSERT_NE(english_value, std::string::npos);
  // Offset 24 is the final 4 of the English value. A result of 1, 2, 3, 7 can thus come from the
  // English block alone, while the untouched file version still gives 1, 2, 3, 4.
  program[english_value + 24] = '7';
  const std::string patched = write("patched", program);
  struct Case {
    std::string path;
    const char* key;
    bool read;
    std::vector<int> numbers;
  } cases[] = {
      {patched, plat::kProductVersionKey, true, {1, 2, 3, 7}},
      {patched, plat::kFileVersionKey, true, {1, 2, 3, 4}},
      {write("text.so", "not an ELF file\n"), plat::kProductVersionKey, false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " " + c.key);
    const plat::ModuleVersion v = plat::read_module_version(c.path, c.key);
    EXPECT_EQ(v.stamped, c.read);
    EXPECT_EQ(v.numbers_read, c.read);
    EXPECT_EQ(std::vector<int>(v.numbers, v.numbers + 4), c.numbers);
    EXPECT_EQ(v.internal_name, c.read ? "platform_tests" : "");
  }
}

// The numbers are compared only when read is true; rows that fail leave them empty.
struct NumbersCase {
  const char* text;
  bool read;
  int n[4];
};

class Numbers : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(Numbers, FourNumbersByTheScanRule) {
  // No row expects -9, so a parse that fails after some numbers, as "1, 2, 3" does, shows whether
  // it wrote the first one before giving up.
  int n[4] = {-9, -9, -9, -9};
  EXPECT_EQ(plat::parse_version_numbers(GetParam().text, n), GetParam().read);
  if (GetParam().read)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(n[i], GetParam().n[i]);
  else
    EXPECT_EQ(n[0], -9) << "untouched";
}

// Blanks may stand before a number but not before a comma, so " 2,  0, -1, 7 trailing" is read and
// "1 , 2, 3, 4" is not. Text after the fourth number is ignored.
INSTANTIATE_TEST_SUITE_P(VersionBlock, Numbers,
                         ::testing::Values(NumbersCase{"30, 14, 0, 0", true, {30, 14, 0, 0}},
                                           NumbersCase{"1,9,2,3", true, {1, 9, 2, 3}},
                                           NumbersCase{" 2,  0, -1, 7 trailing", true, {2, 0, -1, 7}},
                                           NumbersCase{"1, 2, 3", false, {}}, NumbersCase{"1 , 2, 3, 4", false, {}},
                                           NumbersCase{"", false, {}}, NumbersCase{"V1.2", false, {}}));

}  // namespace
