// The dialogs' fields: what loading shows, what saving accepts, and the
// message and the field named when it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

// Moves values between a DialogControls block and the debugger's field objects: a CDataExchange
// built with true saves from the controls, one built with false loads into them. The tests set a
// control's text, run a DDX function and check its result, the object and the messages. Messages
// arrive through the host services' print_line, which appends them to the static list kept here.
// SetUp installs the services and empties the list, and TearDown withdraws them.
std::vector<std::string>& printed() {
  static std::vector<std::string> lines;
  return lines;
}

class Exchange : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures nothing, so the list it fills has to be reachable without the fixture.
    services_.print_line = [](const char* line) { printed().push_back(line); };
    install_host_services(&services_);
    printed().clear();
    err_clear();
  }
  // services_ is a member of the fixture and goes away with it, so the installed pointer is
  // withdrawn first.
  void TearDown() override { install_host_services(nullptr); }
  // Whether one line shown holds the text.
  static bool shown(const std::string& text) {
    for (const std::string& l : printed())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // Builds a value limited to -10 to 10, with the minimum held as the 32-bit word 0xFFFFFFF6. The
  // flag given is only the starting signedness, which the exchange is expected to replace.
  static DebValue ranged_value(int signed_flag) {
    DebValue v = DebValue::InitInt(0, 1);
    v.SetSigned(signed_flag);
    v.range_check = 1;
    v.range_min = static_cast<uint32_t>(-10);
    v.range_max = 10;
    return v;
  }

  HostServices services_{};
  DialogControls controls_;
};

constexpr int kField = 1001, kOther = 1002;

TEST_F(Exchange, AnEmptyAddressThatMayBeEmptyIsKeptEmpty) {
  DebValue a;
  a.empty_allowed = 1;
  CDataExchange save(controls_, true);
  EXPECT_TRUE(DDX_DebAddress(save, kField, a));
  EXPECT_EQ(a.empty, 1);
  // The stale text proves that loading an empty address blanks the control instead of leaving it
  // alone.
  controls_.text[kField] = "stale";
  CDataExchange load(controls_, false);
  EXPECT_TRUE(DDX_DebAddress(load, kField, a));
  EXPECT_EQ(controls_.text[kField], "");
  EXPECT_TRUE(printed().empty());
}

TEST_F(Exchange, AMissingOrBadValueFailsWithItsMessageAndTheFieldNamed) {
  struct Case {
    const char* text;
    uint32_t message;  // 0: the evaluator's own
  } cases[] = {
      {"", 5},
      {"1+", 0},
      {"  ", 0},  // blanks are a text to evaluate, not an empty field
  };
  for (const Case& c : cases) {
    printed().clear();
    DebValue v = DebValue::InitInt(0, 1);
    // The second field holds a good value, so its refusal can only come from the earlier failure
    // in the same exchange. Its object must keep 3 and not take the 7.
    controls_.text = {{kField, c.text}, {kOther, "7"}};
    CDataExchange dx(controls_, true);
    EXPECT_FALSE(DDX_DebValue(dx, kField, v)) << c.text;
    DebValue later = DebValue::InitInt(3, 1);
    EXPECT_FALSE(DDX_DebValue(dx, kOther, later)) << "the exchange stops at the first failure";
    EXPECT_EQ(later.GetInt(), 3u);
    EXPECT_EQ(dx.focus(), kField) << c.text;
    EXPECT_FALSE(printed().empty()) << c.text;
    if (c.message) {
      EXPECT_TRUE(shown(DebMessageText(c.message, ""))) << c.text;
    }
    EXPECT_EQ(err_count(), 0) << "the messages were shown and cleared";
  }
}

TEST_F(Exchange, TheRangeReadsTheLowWordAsTheSavedSignednessSays) {
  // The result word 0xFFFFFFFF reads as -1 and lies between -10 and 10, so it passes although the
  // flag started at 0.
  DebValue is_signed = ranged_value(0);
  controls_.text[kField] = "-1";
  CDataExchange accepted(controls_, true);
  EXPECT_TRUE(DDX_DebValue(accepted, kField, is_signed));
  EXPECT_EQ(is_signed.GetInt(), 0xFFFFFFFFu);

  // The evaluation decides the signedness: a cast makes the same bits
  // unsigned, and they read as 4294967295.
  DebValue is_unsigned = ranged_value(1);
  controls_.text[kField] = "(unsigned long)-1";
  CDataExchange refused(controls_, true);
  EXPECT_FALSE(DDX_DebValue(refused, kField, is_unsigned));
  ASSERT_EQ(printed().size(), 1u);
  EXPECT_TRUE(shown(DebMessageText(6, ""))) << printed()[0];

  // An address field has no range.
  DebValue address;
  address.range_check = 1;
  address.range_max = 10;
  // H'100 is 256, well above the maximum of 10, and is accepted all the same.
  controls_.text[kField] = "H'100";
  CDataExchange plain(controls_, true);
  EXPECT_TRUE(DDX_DebAddress(plain, kField, address));
  EXPECT_EQ(address.GetInt(), 0x100u);
}

TEST_F(Exchange, AValueListSkipsADisabledFieldAndTakesBlanksAsEmpty) {
  CDebValueList list;
  list.Append(42);
  controls_.text[kField] = "1 2";
  // A disabled control is left out in both directions: the save keeps 42 in the list and the load
  // keeps "1 2" in the control.
  controls_.disabled.insert(kField);
  CDataExchange save(controls_, true);
  EXPECT_TRUE(DDX_DebValueList(save, kField, list));
  EXPECT_EQ(list.words(), std::vector<uint32_t>{42});
  CDataExchange load(controls_, false);
  EXPECT_TRUE(DDX_DebValueList(load, kField, list));
  EXPECT_EQ(controls_.text[kField], "1 2");

  controls_.disabled.clear();
  controls_.text[kField] = "   ";
  // Blanks are handled differently from a single value field: they empty the list, so 42 is gone,
  // and the message is number 5 instead of an evaluator's error.
  CDataExchange blank(controls_, true);
  EXPECT_FALSE(DDX_DebValueList(blank, kField, list));
  EXPECT_EQ(list.is_empty(), 1);
  EXPECT_TRUE(shown(DebMessageText(5, "")));
  list.set_empty_allowed(1);
  // A fresh exchange is needed, as one that has failed refuses whatever follows.
  CDataExchange allowed(controls_, true);
  EXPECT_TRUE(DDX_DebValueList(allowed, kField, list));
}

TEST_F(Exchange, TextsAndFileNames) {
  CDebValueBuffer text;
  // A text over the limit is cut without a failure: of the six characters in "abcdef" the first
  // four are kept.
  text.max_length = 4;
  controls_.text[kField] = "abcdef";
  CDataExchange save(controls_, true);
  EXPECT_TRUE(DDX_DebRequiredText(save, kField, text));
  EXPECT_EQ(text.text, "abcd");

  controls_.text[kField] = "";
  CDataExchange missing(controls_, true);
  EXPECT_FALSE(DDX_DebRequiredText(missing, kField, text));
  EXPECT_TRUE(shown(DebMessageText(5, "")));
  text.required = 0;
  CDataExchange optional(controls_, true);
  EXPECT_TRUE(DDX_DebRequiredText(optional, kField, text));

  CDebFileName name;
  // The empty name comes first, so the object ends up holding prog.abs, and the kind checked after
  // the loop is the one for that name.
  for (const char* typed : {"", "prog.abs"}) {
    controls_.text[kField] = typed;
    CDataExchange dx(controls_, true);
    EXPECT_TRUE(DDX_DebFileName(dx, kField, name)) << "a file name never fails";
    EXPECT_EQ(name.text, typed);
  }
  EXPECT_EQ(name.GetKind(), kFileLoadModule);
}

}  // namespace
