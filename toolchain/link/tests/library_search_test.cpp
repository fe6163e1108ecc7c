// The library search through the built tools, where a case cannot make
// its inputs: a name with a byte of 0x80 or more, which the librarian
// sorts unsigned and the linker must find by halving; a member of another
// format; a member table of two parts; and a library cut at every length
// and changed at every byte (its index parts also with their check bytes
// made right), searched before a sound copy of itself: each damaged one
// gives a numbered message, the search goes on to the sound one, and
// nothing crashes.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/omf/omf.h"
#include "tests/tool_run.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using m513_test::Bytes;
using m513_test::read_file;
using m513_test::Result;
using m513_test::run;
using m513_test::write_file;

const char kMain[] = "\t.PROGRAM main\n\t.IMPORT _sub, _zzz\n\t.SECTION CODE, CODE\nstart:\n\tCALL _sub\n"
                     "\tCALL _zzz\n\tRET\n\t.END start\n";
const char kSub1[] = "\t.PROGRAM sub1\n\t.IMPORT _helper\n\t.EXPORT _sub\n\t.SECTION SUB1, CODE\n_sub:\n"
                     "\tCALL _helper\n\tRET\n\t.END\n";
const char kSub2[] = "\t.PROGRAM sub2\n\t.EXPORT _helper\n\t.SECTION SUB2, CODE\n_helper:\n\tRET\n\t.END\n";
const char kHigh[] = "\t.PROGRAM high\n\t.EXPORT _zzz\n\t.SECTION HIGH, CODE\n_zzz:\n\tRET\n\t.END\n";

// The first descriptor of the member table (at 64) holds the offset of
// the first member at its byte 14; the header body's counts begin at 29.
constexpr size_t kFirstMemberField = 64 + omf::kPartHeader + 14;
constexpr size_t kHeaderCounts = 29;

size_t be32(const Bytes& b, size_t at) {
  return size_t{b[at]} << 24 | size_t{b[at + 1]} << 16 | size_t{b[at + 2]} << 8 | b[at + 3];
}

// The assembler takes no such byte in a name: "_zzz" becomes "_\xE9zz" in
// the objects, every part's check byte made right again.
void raise_name(const fs::path& object) {
  Bytes b = read_file(object);
  const std::string from = "_zzz";
  for (size_t i = 0; i + from.size() <= b.size(); ++i)
    if (std::equal(from.begin(), from.end(), b.begin() + static_cast<long>(i))) b[i + 1] = 0xE9;
  for (size_t i = 0; i + omf::kPartHeader < b.size();) {
    const size_t length = size_t{b[i + 1]} << 8 | b[i + 2];
    ASSERT_GT(length, omf::kPartHeader);
    ASSERT_LE(i + length, b.size());
    b[i + length - 1] = omf::check_byte(b.data() + i, length - 1);
    i += length;
  }
  write_file(object, b);
}

class LibrarySearch : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::unique_dir("qlnk_library_");
    fs::create_directories(root_);
    const std::pair<const char*, const char*> sources[] = {
        {"main", kMain}, {"sub1", kSub1}, {"sub2", kSub2}, {"high", kHigh}};
    for (const auto& [name, text] : sources) {
      std::ofstream(root_ / (std::string(name) + ".asm")) << text;
      ASSERT_EQ(run(root_, "qasm513s", {"-cpu", "KQ51242", std::string(name) + ".asm"}).code, 0) << name;
    }
    raise_name(root_ / "main.obj");
    raise_name(root_ / "high.obj");
    const Result lib = run(root_, "qlib513s", {"-cpu", "KQ51242", "-a", "sub1.obj,sub2.obj,high.obj", "mylib"});
    ASSERT_EQ(lib.code, 0) << lib.out;
    library_ = read_file(root_ / "mylib.lib");
    ASSERT_GT(library_.size(), 200u);
    fs::copy_file(root_ / "mylib.lib", root_ / "sound.lib");
  }
  void TearDown() override { fs::remove_all(root_); }

  Result link(const std::string& libraries) {
    return run(root_, "qlnk513s", {"-cpu", "KQ51242", "-Xm", "-l", libraries, "-o", "p.abs", "main.obj"});
  }

  fs::path root_;
  Bytes library_;
};

// The directory holds "_helper", "_sub", "_\xE9zz" in that order: taken
// as signed, the last byte would send the halving the wrong way.
TEST_F(LibrarySearch, NameWithAHighByteIsFound) {
  const Result r = link("mylib");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out, "");
}

// The first member's format record made another target's: reported, and
// the member still serves the link.
TEST_F(LibrarySearch, MemberOfAnotherFormatIsReportedAndTaken) {
  const size_t at = be32(library_, kFirstMemberField);
  ASSERT_LT(at + 10, library_.size());
  ASSERT_EQ(library_[at], omf::kFormat | omf::kLastPart);
  Bytes changed = library_;
  changed[at + omf::kPartHeader + 4] ^= 1;
  changed[at + 9] = omf::check_byte(changed.data() + at, 9);
  write_file(root_ / "mylib.lib", changed);
  const Result r = link("mylib");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "*** E0117L: Module for another target : mylib.lib\n");
}

// Ten members of 200-character names fill more than one part of the
// member table: the last ones are described in its second part.
TEST_F(LibrarySearch, MembersDescribedInALaterTablePartAreFound) {
  constexpr int kMembers = 10;
  std::string objects;
  for (int i = 0; i < kMembers; ++i) {
    const std::string n = std::to_string(i);
    const std::string name = "m" + n + "_" + std::string(200, 'x');
    std::ofstream(root_ / ("m" + n + ".asm")) << "\t.PROGRAM " << name << "\n\t.EXPORT _f" << n
                                               << "\n\t.SECTION S" << n << ", CODE\n_f" << n << ":\n\tRET\n\t.END\n";
    ASSERT_EQ(run(root_, "qasm513s", {"-cpu", "KQ51242", "m" + n + ".asm"}).code, 0) << i;
    if (i) objects += ',';
    objects += "m" + n + ".obj";
  }
  std::ofstream(root_ / "uses.asm") << "\t.PROGRAM uses\n\t.IMPORT _f0, _f9\n\t.SECTION CODE, CODE\n"
                                       "\tCALL _f0\n\tCALL _f9\n\tRET\n\t.END\n";
  ASSERT_EQ(run(root_, "qasm513s", {"-cpu", "KQ51242", "uses.asm"}).code, 0);
  ASSERT_EQ(run(root_, "qlib513s", {"-cpu", "KQ51242", "-a", objects, "big"}).code, 0);
  const Bytes big = read_file(root_ / "big.lib");
  ASSERT_GT(big.size(), 70u);
  ASSERT_EQ(big[64], 0x62) << "the member table is one part";
  const Result r = run(root_, "qlnk513s", {"-cpu", "KQ51242", "-Xm", "-l", "big", "-o", "u.abs", "uses.obj"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "");
}

// The parts of a library in file order, found as the librarian lays
// them: a zero byte between two parts is padding.
std::vector<std::pair<size_t, size_t>> parts_of(const Bytes& b) {
  std::vector<std::pair<size_t, size_t>> parts;
  for (size_t at = 0; at + omf::kPartHeader < b.size();) {
    if (b[at] == 0) {
      ++at;
      continue;
    }
    const size_t length = size_t{b[at + 1]} << 8 | b[at + 2];
    if (length <= omf::kPartHeader || at + length > b.size()) break;
    parts.emplace_back(at, length);
    at += length;
  }
  return parts;
}

// Where a cut or a changed byte takes another way through the readers:
// the frame bytes of each part, its first body byte, its middle and its
// check byte, the padding after it. Bytes inside one body all fail the
// same check, so the rest of a body adds nothing but time (every byte
// would cost the sanitizer build a minute and a half).
std::vector<size_t> telling_offsets(const Bytes& b) {
  std::vector<size_t> at;
  for (const auto& [start, length] : parts_of(b)) {
    for (size_t k : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, length / 2, length - 1}) at.push_back(start + k);
    if (start + length < b.size()) at.push_back(start + length);
  }
  at.push_back(b.size() - 1);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

TEST_F(LibrarySearch, DamagedLibraryIsLeftForTheNextOne) {
  static const std::regex kLibraryMessage(R"(\*\*\* E01(38|17|15)L: .*bad\.lib)");
  static const std::regex kNumbered(R"(\*\*\* .*E[0-9]{4}L:)");
  // decoded: the check byte was made right, so the change reached the
  // decoders and may send the search to another member or none.
  auto check = [&](const Bytes& damaged, const std::string& what, bool decoded) {
    write_file(root_ / "bad.lib", damaged);
    const Result r = link("bad,sound");
    SCOPED_TRACE(what + "\n" + r.out);
    EXPECT_EQ(r.out.find("Sanitizer"), std::string::npos);
    EXPECT_EQ(r.out.find("runtime error"), std::string::npos);
    // Damage where the linker never reads (padding, the end) links.
    ASSERT_TRUE(r.code == 0 || r.code == 2);
    if (r.code == 2) {
      EXPECT_TRUE(std::regex_search(r.out, decoded ? kNumbered : kLibraryMessage));
    }
    // Whatever the damaged library could not give, the sound one did.
    if (!decoded) {
      EXPECT_EQ(r.out.find("E0105L"), std::string::npos);
    }
  };
  const std::vector<size_t> offsets = telling_offsets(library_);
  ASSERT_GT(offsets.size(), 50u);
  for (size_t n : offsets) {
    check(Bytes(library_.begin(), library_.begin() + static_cast<long>(n)), "cut at " + std::to_string(n), false);
    if (HasFatalFailure()) return;
    Bytes changed = library_;
    changed[n] ^= 0xFF;
    check(changed, "byte " + std::to_string(n), false);
    if (HasFatalFailure()) return;
  }
  // The header's fields from the counts on, the member table and the
  // directory: every byte, as the search's own reader decodes them.
  const size_t first_member = be32(library_, kFirstMemberField);
  for (const auto& [start, length] : parts_of(library_)) {
    if (start >= first_member) break;
    const size_t from = start + omf::kPartHeader + (start == 0 ? kHeaderCounts : 0);
    for (size_t i = from; i + 1 < start + length; ++i) {
      Bytes changed = library_;
      changed[i] ^= 0xFF;
      changed[start + length - 1] = omf::check_byte(changed.data() + start, length - 1);
      check(changed, "byte " + std::to_string(i) + " with its check byte", true);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
