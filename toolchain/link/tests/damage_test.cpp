// The linker on damaged objects: an assembled a.obj cut at every byte,
// and every byte changed, both with its part's check byte left wrong and
// made right again (so that the record bodies are read). Each link ends
// with a numbered message or a good output; none crashes, and an error
// keeps the old output and leaves no work file.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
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

const Bytes kOldOutput = {'o', 'l', 'd'};

size_t work_files(const fs::path& dir) {
  size_t n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("__", 0) == 0) ++n;
  return n;
}

// The part that holds each byte: its first byte and its length.
std::vector<std::pair<size_t, size_t>> parts_of(const Bytes& b) {
  std::vector<std::pair<size_t, size_t>> at(b.size());
  for (size_t i = 0; i + omf::kPartHeader <= b.size();) {
    const size_t length = size_t{b[i + 1]} << 8 | b[i + 2];
    if (length == 0 || i + length > b.size()) break;
    for (size_t k = i; k < i + length; ++k) at[k] = {i, length};
    i += length;
  }
  return at;
}

class LinkDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::unique_dir("qlnk_damage_");
    fs::create_directories(root_);
    std::ofstream(root_ / "a.asm") << "\t.PROGRAM a\n\t.IMPORT sub, val\n\t.EXPORT start\n\t.SECTION CODE, CODE\n"
                                      "start:\n\tCALL sub\n\tMOVW A, val\n\tMOVW A, #start+2\n\tRET\n"
                                      "\t.SECTION TAB, CONST\n\t.DATA.W start, val\n\t.END start\n";
    std::ofstream(root_ / "b.asm") << "\t.PROGRAM b\n\t.EXPORT sub, val\n\t.SECTION CODE, CODE\nsub:\n\tRET\n"
                                      "\t.SECTION DATA, DATA\nval:\t.DATA.W 0x1234\n\t.END\n";
    ASSERT_EQ(run(root_, "qasm513s", {"-cpu", "KQ51242", "a.asm"}).code, 0);
    ASSERT_EQ(run(root_, "qasm513s", {"-cpu", "KQ51242", "b.asm"}).code, 0);
    object_ = read_file(root_ / "a.obj");
    ASSERT_GT(object_.size(), 100u);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Links the damaged a.obj with b.obj over an old output.
  void link(const Bytes& damaged, const std::string& what) {
    write_file(root_ / "a.obj", damaged);
    write_file(root_ / "p.abs", kOldOutput);
    std::vector<std::string> args = {"-cpu", "KQ51242", "-Xm", "-o", "p.abs"};
    args.insert(args.end(), extra_.begin(), extra_.end());
    args.insert(args.end(), {"a.obj", "b.obj"});
    const Result r = run(root_, "qlnk513s", args);
    static const std::regex kNumbered(R"(\*\*\* .*[EF][0-9]{4}L:)");
    SCOPED_TRACE(what + "\n" + r.out);
    ASSERT_TRUE(r.code >= 0 && r.code <= 3);
    EXPECT_EQ(r.out.find("Sanitizer"), std::string::npos);
    EXPECT_EQ(r.out.find("runtime error"), std::string::npos);
    if (r.code >= 2) {
      EXPECT_TRUE(std::regex_search(r.out, kNumbered));
      EXPECT_EQ(read_file(root_ / "p.abs"), kOldOutput);
    }
    EXPECT_EQ(work_files(root_), 0u);
  }

  void change_every_byte(bool mend_check);

  fs::path root_;
  Bytes object_;
  std::vector<std::string> extra_;  // options of every link
};

TEST_F(LinkDamage, EveryCutEndsWithANumberedMessage) {
  for (size_t n = 0; n < object_.size(); ++n) {
    Bytes cut(object_.begin(), object_.begin() + static_cast<long>(n));
    link(cut, "cut at " + std::to_string(n));
    if (HasFatalFailure()) return;
    // Every cut loses the end record at least: never a good link.
    EXPECT_EQ(read_file(root_ / "p.abs"), kOldOutput) << "cut at " << n;
  }
}

// Every byte changed: with the check byte left wrong each part is refused
// as it is read; with it mended the change reaches the body decoders.
void LinkDamage::change_every_byte(bool mend_check) {
  const auto parts = parts_of(object_);
  for (size_t i = 0; i < object_.size(); ++i) {
    Bytes changed = object_;
    changed[i] ^= 0xFF;
    const auto [start, length] = parts[i];
    const size_t check = start + length - 1;
    if (mend_check && length > 0 && i != check && i > start + 2)
      changed[check] = omf::check_byte(changed.data() + start, length - 1);
    link(changed, "byte " + std::to_string(i) + (mend_check ? " with its check byte" : ""));
    if (HasFatalFailure()) return;
    if (!mend_check) {
      EXPECT_EQ(read_file(root_ / "p.abs"), kOldOutput) << "byte " << i;
    }
  }
}

TEST_F(LinkDamage, EveryChangedByteIsRefused) { change_every_byte(false); }

// A text record made a block header, or a block header made a text
// record, its check byte right: a block without its text, or a text
// without its block, would leave a.obj's bodies out of the module.
TEST_F(LinkDamage, BodiesOutOfOrderAreRefused) {
  const auto parts = parts_of(object_);
  const std::pair<uint8_t, uint8_t> swaps[] = {{omf::kText, omf::kBlockHeader}, {omf::kBlockHeader, omf::kText}};
  for (const auto& [from, to] : swaps) {
    Bytes changed = object_;
    size_t at = 0;
    while (at < changed.size() && changed[at] != (from | omf::kLastPart)) at += parts[at].second;
    ASSERT_LT(at, changed.size());
    changed[at] = to | omf::kLastPart;
    const size_t check = at + parts[at].second - 1;
    changed[check] = omf::check_byte(changed.data() + at, parts[at].second - 1);
    link(changed, "kind " + std::to_string(from) + " made " + std::to_string(to));
    EXPECT_EQ(read_file(root_ / "p.abs"), kOldOutput) << "kind " << int{from};
  }
}

TEST_F(LinkDamage, EveryChangedBodyIsRefusedOrLinked) { change_every_byte(true); }

// The same through the in-memory image: the bodies become data blocks of
// a fill and a check-summed range, b.obj's DATA a read-only copy there.
TEST_F(LinkDamage, EveryChangedBodyThroughTheImage) {
  extra_ = {"-sc", "@DATA=0x9000", "-fill", "0x8FF0/0x90FF,0xEE", "-cs", "0x9000/0x90FF,CRC16,@0x8FF0"};
  change_every_byte(true);
}

// The debug records of a -g object, each byte changed and its check
// byte mended, through the lists that read them again from the output:
// the local symbol list (typed form), with the cross-reference and
// section map lists after it. Each link ends with a numbered message or
// its lists; none crashes, and a list that stops leaves no file.
TEST_F(LinkDamage, EveryChangedDebugByteThroughTheLists) {
  ASSERT_EQ(run(root_, "qasm513s", {"-cpu", "KQ51242", "-g", "a.asm"}).code, 0);
  object_ = read_file(root_ / "a.obj");
  extra_ = {"-g", "-@sl", "-xl", "-ml"};
  const auto parts = parts_of(object_);
  size_t first = 0;
  while (first < object_.size() && (object_[first] & 0x7F) != omf::kDebugStart && parts[first].second)
    first += parts[first].second;
  ASSERT_LT(first, object_.size());
  for (size_t i = first; i < object_.size(); ++i) {
    Bytes changed = object_;
    changed[i] ^= 0xFF;
    const auto [start, length] = parts[i];
    if (length > 0 && i != start + length - 1 && i > start + 2)
      changed[start + length - 1] = omf::check_byte(changed.data() + start, length - 1);
    fs::remove(root_ / "p.mps");
    link(changed, "debug byte " + std::to_string(i));
    if (HasFatalFailure()) return;
    if (fs::exists(root_ / "p.mps")) {
      const Bytes list = read_file(root_ / "p.mps");
      EXPECT_GT(list.size(), 0u) << "debug byte " << i;
    }
  }
}

}  // namespace
