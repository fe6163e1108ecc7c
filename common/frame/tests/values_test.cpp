// The common handlers fill a tool's value table as the option rows say.
#include "common/frame/values.h"

#include <gtest/gtest.h>

#include "common/frame/analyser.h"
#include "recorder.h"

namespace {

using cap::Kind;
using cap::NumberRule;
namespace handle = cap::handle;

constexpr NumberRule kAny[] = {NumberRule::end()};
// The test gives "off" in lower case and expects the 0 of the OFF rule.
constexpr cap::KeywordRule kOnOff[] = {{"ON", 1}, {"OFF", 0}, {nullptr, 0}};

// Takes the fields that differ between rows; the second field stays 0 and the last three pointers
// null.
constexpr cap::Row row(const char* name, Kind kind, uint8_t id, int32_t deflt, cap::Handler handler,
                       const NumberRule* numbers = nullptr, const cap::KeywordRule* keywords = nullptr) {
  return cap::Row{name, 0, kind, id, cap::kShowOrdinary, deflt, numbers, keywords, handler,
                  nullptr, nullptr, nullptr};
}

// Xg shares id 1 with g and so cancels its entry, while Xo has id 5, the entry that o names
// through its default. The f row can carry id 0 because its handler looks up no entry.
constexpr cap::Row kTable[] = {
    row("g", Kind::Switch, 1, 1, handle::switch_on),
    row("Xg", Kind::Switch, 1, 0, handle::cancel),
    row("pl", Kind::Number, 2, 60, handle::number, kAny),
    row("lsrc", Kind::Keyword, 3, 1, handle::keyword, nullptr, kOnOff),
    row("o", Kind::OptString, 4, 5, handle::string),   // also sets entry 5
    row("Xo", Kind::Switch, 5, 0, handle::cancel),
    row("I", Kind::String, 6, 0, handle::chain),
    row("D", Kind::Define, 7, 0, handle::define),
    row("f", Kind::OptionFile, 0, 0, handle::option_file),
    {nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Entry 1 goes from set with 1 (-g) to cleared with 0 (-Xg, from more.opt), and entry 5 from
// cleared (-Xo) to set with 1 (-o), so handlers run in another order would leave other flags.
TEST(CommonHandlers, FillTheValueTableInListOrder) {
  cap_test::TempDir dir;
  dir.write("more.opt", "-I inc2 -Xg\n");
  cap_test::Log log;
  cap::Config c;
  c.table = kTable;
  c.context = &log;
  cap::Analyser a;
  ASSERT_EQ(a.analyse(cap_test::command({"-g", "-pl", "19", "-lsrc", "off", "-Xo", "-o", "x.obj", "-I", "inc1", "-f",
                                         dir.file("more.opt"), "-DA=1", "-DB"}),
                      c),
            0);
  const std::vector<cap::Value>& v = log.values;
  EXPECT_FALSE(v[1].set) << "-Xg in the option file comes after -g";
  EXPECT_EQ(v[1].value, 0);
  EXPECT_TRUE(v[2].set);
  EXPECT_EQ(v[2].value, 19);
  EXPECT_TRUE(v[3].set);
  // The row's default is 1, so this 0 comes from the matched keyword.
  EXPECT_EQ(v[3].value, 0);
  EXPECT_EQ(v[4].str, "x.obj");
  EXPECT_TRUE(v[5].set) << "-o turns its output on again after -Xo";
  EXPECT_EQ(v[5].value, 1);
  EXPECT_EQ(v[6].chain, (std::vector<std::string>{"inc1", "inc2"}));
  ASSERT_EQ(log.defines.size(), 2u);
  EXPECT_EQ(log.defines[0].name, "A");
  EXPECT_EQ(log.defines[0].value, "1");
  // A name given without "=" has no value at all, which differs from an empty one.
  EXPECT_EQ(log.defines[1].value, std::nullopt);
  EXPECT_TRUE(v[7].set);
  ASSERT_EQ(log.files.size(), 1u);
  EXPECT_EQ(log.files[0].name, dir.file("more.opt"));
  EXPECT_EQ(log.files[0].level, 0) << "named on the command line";
}

TEST(CommonHandlers, EntryUpdates) {
  cap::Value v;
  cap::set_string(v, std::nullopt);
  EXPECT_TRUE(v.set);
  EXPECT_EQ(v.str, std::nullopt);
  cap::set_string(v, "a");
  cap::append_chain(v, "c");
  // A value other than 0 shows that the cancel stores its argument.
  cap::cancel_value(v, 7);
  EXPECT_FALSE(v.set);
  EXPECT_EQ(v.str, std::nullopt);
  EXPECT_EQ(v.value, 7);
  EXPECT_EQ(v.chain, std::vector<std::string>{"c"}) << "a cancel leaves the chain";
}

}  // namespace
