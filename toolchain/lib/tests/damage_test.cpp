// The librarian on damaged and crafted inputs: cut and changed libraries
// and objects, and an object whose module name is a path. Each gives a
// numbered message, and the library stays as it was.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/lib513/record.h"
#include "common/omf/string_table_writer.h"
#include "tests/tool_run.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using m513_test::Bytes;
using m513_test::read_file;
using m513_test::Result;
using m513_test::run;
using m513_test::write_file;

// Nothing but the inputs and the library: no work file left behind.
size_t stray_files(const fs::path& dir) {
  size_t n = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("__", 0) == 0 || name.rfind("lib1.lib.", 0) == 0) ++n;
  }
  return n;
}

class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::unique_dir("qlib_damage_");
    dir_ = root_ / "work";
    fs::create_directories(dir_);
    std::ofstream(dir_ / "a.asm") << "        .PROGRAM a\n        .EXPORT fa\n        .IMPORT fb\n"
                                     "        .SECTION CODE,CODE\nfa:     CALLP fb\n        RETP\n        .END\n";
    std::ofstream(dir_ / "b.asm") << "        .PROGRAM b\n        .EXPORT fb\n        .SECTION CODE,CODE\n"
                                     "fb:     RETP\n        .END\n";
    ASSERT_EQ(run(dir_, "qasm513s", {"-cpu", "KQ51242", "a.asm"}).code, 0);
    ASSERT_EQ(run(dir_, "qasm513s", {"-cpu", "KQ51242", "b.asm"}).code, 0);
    ASSERT_EQ(run(dir_, "qlib513s", {"-cpu", "KQ51242", "-a", "b", "lib1"}).code, 0);
    object_ = read_file(dir_ / "a.obj");
    library_ = read_file(dir_ / "lib1.lib");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_, dir_;
  Bytes object_, library_;
};

// The places of a file to cut at and to change: every seventh byte and
// the last ones, enough to meet every record kind of the inputs.
std::vector<size_t> places(size_t size) {
  std::vector<size_t> v;
  for (size_t i = 0; i < size; i += 7) v.push_back(i);
  for (size_t i = size > 3 ? size - 3 : 0; i < size; ++i) v.push_back(i);
  return v;
}

bool numbered_error(const std::string& out) {
  return out.find("*** E0123U:") != std::string::npos || out.find("*** E0131U:") != std::string::npos ||
         out.find("*** E0105U:") != std::string::npos || out.find("*** E0104U:") != std::string::npos;
}

TEST_F(Damage, CutAndChangedLibrariesStayAsTheyWere) {
  for (bool cut : {true, false}) {
    for (size_t at : places(library_.size())) {
      Bytes damaged = library_;
      if (cut)
        damaged.resize(at);
      else
        damaged[at] ^= 0x5A;
      write_file(dir_ / "lib1.lib", damaged);
      const Result r = run(dir_, "qlib513s", {"-cpu", "KQ51242", "-a", "a", "lib1"});
      SCOPED_TRACE((cut ? "cut at " : "changed at ") + std::to_string(at) + ": " + r.out);
      EXPECT_EQ(r.code, 2);
      EXPECT_TRUE(numbered_error(r.out));
      EXPECT_EQ(read_file(dir_ / "lib1.lib"), damaged);
      EXPECT_EQ(stray_files(dir_), 0u);
    }
  }
}

TEST_F(Damage, CutAndChangedObjectsLeaveTheLibrary) {
  for (bool cut : {true, false}) {
    for (size_t at : places(object_.size())) {
      Bytes damaged = object_;
      if (cut)
        damaged.resize(at);
      else
        damaged[at] ^= 0x5A;
      write_file(dir_ / "a.obj", damaged);
      const Result r = run(dir_, "qlib513s", {"-cpu", "KQ51242", "-a", "a", "lib1"});
      SCOPED_TRACE((cut ? "cut at " : "changed at ") + std::to_string(at) + ": " + r.out);
      EXPECT_EQ(r.code, 2);
      EXPECT_TRUE(numbered_error(r.out));
      EXPECT_EQ(read_file(dir_ / "lib1.lib"), library_);
      EXPECT_EQ(stray_files(dir_), 0u);
    }
  }
}

// The module header of a.obj with another module name; the records
// reframed by the reader's test writer.
Bytes renamed_object(const Bytes& object, const std::string& name) {
  Bytes out;
  omf::Framer framer = lib513::framer_of(object);
  omf::FramedPart p;
  while (framer.next_part(p) == omf::FrameFault::kNone) {
    Bytes body(p.body().begin(), p.body().end());
    if (p.kind() == 0x04) {
      // The body ends with the counted module name and the family text.
      const size_t family = body.size() - 1 - body[body.size() - 9];
      EXPECT_EQ(body[family], 8);
      const size_t old_name = family - 2;
      EXPECT_EQ(body[old_name], 1);
      Bytes renamed(body.begin(), body.begin() + static_cast<long>(old_name));
      renamed.push_back(static_cast<uint8_t>(name.size()));
      renamed.insert(renamed.end(), name.begin(), name.end());
      renamed.insert(renamed.end(), body.begin() + static_cast<long>(family), body.end());
      body = renamed;
    }
    EXPECT_TRUE(omf::omf_frame_record(out, body, p.kind_byte, 1));
  }
  EXPECT_EQ(framer.position(), object.size());
  return out;
}

TEST_F(Damage, ExtractingAModuleNamedLikeAPathWritesNothing) {
  write_file(dir_ / "x.obj", renamed_object(object_, "../x"));
  ASSERT_EQ(run(dir_, "qlib513s", {"-cpu", "KQ51242", "-a", "x", "lib1"}).code, 0);
  const Bytes library = read_file(dir_ / "lib1.lib");
  const Result r = run(dir_, "qlib513s", {"-cpu", "KQ51242", "-x", "../x", "lib1"});
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("*** E0100U:"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(root_ / "x.obj"));
  EXPECT_FALSE(fs::exists(dir_ / "x.obj.obj"));
  EXPECT_EQ(read_file(dir_ / "lib1.lib"), library);
  EXPECT_EQ(stray_files(dir_), 0u);
  // A file name given with it is the user's choice.
  EXPECT_EQ(run(dir_, "qlib513s", {"-cpu", "KQ51242", "-x", "../x,y.obj", "lib1"}).code, 0);
  EXPECT_TRUE(fs::exists(dir_ / "y.obj"));
}

}  // namespace
