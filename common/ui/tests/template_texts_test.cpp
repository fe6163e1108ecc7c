#include "common/ui/model/template_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/testing/text_audit.h"

namespace {

using ui::ControlKind;
using ui::Language;

// Two modules of one process, each with its tables and its templates, that
// give two labels other Japanese forms. Each order of registration has its
// own English words, as the registry of a process keeps every table.
struct Module {
  const ui::Translation* table;
  size_t size;
  const ui::DialogSpec* spec;
};

#define LABEL(id, text) {ControlKind::kLabel, id, text, 0, 0, 40, 10}

// Registered manager first.
constexpr ui::Translation kManagerA[] = {
    {"A General", "全般"}, {"A &Directory:", "ディレクトリ(D):"}, {"A Environment", "環境"}, {"A &Tools", "ツール(&T)"}};
constexpr ui::Translation kDebuggerA[] = {
    {"A General", "一般"}, {"A &Directory:", "ﾃﾞｨﾚｸﾄﾘ(&D):"}, {"A Memory", "ﾒﾓﾘ"}, {"A &Watch", "ｳｫｯﾁ(&W)"}};
constexpr ui::ControlSpec kManagerControlsA[] = {LABEL(1, "A General"), LABEL(2, "A &Directory:"),
                                                  LABEL(3, "A &Tools")};
constexpr ui::ControlSpec kDebuggerControlsA[] = {LABEL(1, "A General"), LABEL(2, "A &Directory:"),
                                                   LABEL(3, "A &Watch")};
constexpr ui::DialogSpec kManagerSpecA{901, 0, "A Environment", nullptr, 9, 80, 40, kManagerControlsA};
constexpr ui::DialogSpec kDebuggerSpecA{902, 0, "A Memory", nullptr, 9, 80, 40, kDebuggerControlsA};

// Registered debugger first.
constexpr ui::Translation kManagerB[] = {
    {"B General", "全般"}, {"B &Directory:", "ディレクトリ(D):"}, {"B Environment", "環境"}, {"B &Tools", "ツール(&T)"}};
constexpr ui::Translation kDebuggerB[] = {
    {"B General", "一般"}, {"B &Directory:", "ﾃﾞｨﾚｸﾄﾘ(&D):"}, {"B Memory", "ﾒﾓﾘ"}, {"B &Watch", "ｳｫｯﾁ(&W)"}};
constexpr ui::ControlSpec kManagerControlsB[] = {LABEL(1, "B General"), LABEL(2, "B &Directory:"),
                                                  LABEL(3, "B &Tools")};
constexpr ui::ControlSpec kDebuggerControlsB[] = {LABEL(1, "B General"), LABEL(2, "B &Directory:"),
                                                   LABEL(3, "B &Watch")};
constexpr ui::DialogSpec kManagerSpecB{903, 0, "B Environment", nullptr, 9, 80, 40, kManagerControlsB};
constexpr ui::DialogSpec kDebuggerSpecB{904, 0, "B Memory", nullptr, 9, 80, 40, kDebuggerControlsB};

struct Order {
  const char* name;
  std::span<const ui::Translation> first, second;
  const ui::DialogSpec &manager, &debugger;
  const char *general, *directory;
};

TEST(TemplateTexts, EachModulesTemplateShowsItsOwnFormsWhateverRegisteredFirst) {
  const Order orders[] = {
      {"manager first", kManagerA, kDebuggerA, kManagerSpecA, kDebuggerSpecA, "A General", "A &Directory:"},
      {"debugger first", kDebuggerB, kManagerB, kManagerSpecB, kDebuggerSpecB, "B General", "B &Directory:"},
  };
  ui::set_language(Language::kJapanese);
  for (const Order& o : orders) {
    SCOPED_TRACE(o.name);
    ui::register_translations(o.first);
    ui::register_translations(o.second);
    EXPECT_EQ(std::string(ui::translated(o.manager, o.general)), "全般");
    EXPECT_EQ(std::string(ui::translated(o.manager, o.directory)), "ディレクトリ(D):");
    EXPECT_EQ(std::string(ui::translated(o.debugger, o.general)), "一般");
    EXPECT_EQ(std::string(ui::translated(o.debugger, o.directory)), "ﾃﾞｨﾚｸﾄﾘ(&D):");
    // A text of one form reads the same in every template.
    EXPECT_EQ(std::string(ui::translated(o.manager, o.manager.caption_text)), "環境");
    EXPECT_TRUE(ui::owner_settles(o.manager, o.general));
    EXPECT_TRUE(ui::owner_settles(o.debugger, o.directory));
  }
  ui::set_language(Language::kEnglish);
  EXPECT_EQ(std::string(ui::translated(kManagerSpecA, "A General")), "A General");
}

// A template whose texts the two tables translate alike (its other labels
// are in neither) has no owner to settle the form: the audit finds it.
constexpr ui::Translation kLeft[] = {{"C Size:", "ｻｲｽﾞ:"}, {"C Type", "種類"}, {"C Left only", "左だけ"}};
constexpr ui::Translation kRight[] = {{"C Size:", "サイズ:"}, {"C Type", "型"}};
constexpr ui::ControlSpec kTiedControls[] = {LABEL(1, "C Size:"), LABEL(2, "C Type")};
constexpr ui::DialogSpec kTied{905, 0, "C Nobody's", nullptr, 9, 80, 40, kTiedControls};
constexpr ui::ControlSpec kLeftControls[] = {LABEL(1, "C Size:"), LABEL(2, "C Left only")};
constexpr ui::DialogSpec kLeftSpec{906, 0, "C Left", nullptr, 9, 80, 40, kLeftControls};

TEST(TemplateTexts, TheAuditFindsAFormNoOwningTableSettles) {
  ui::register_translations(kLeft);
  ui::register_translations(kRight);
  EXPECT_FALSE(ui::owner_settles(kTied, "C Size:"));
  {
    // Only the left module's template shows "C Size:" and settles it;
    // "C Type" is shown by a template nobody owns.
    const ui::TemplateRegistration registered{kLeftSpec};
    ui::testing::TextAudit audit(Language::kJapanese);
    audit.conflicts();
    EXPECT_EQ(audit.report().find("\"C Size:\""), std::string::npos) << audit.report();
    EXPECT_NE(audit.report().find("\"C Type\""), std::string::npos) << "a conflict no template shows";
  }
  const ui::TemplateRegistration registered{kTied};
  ui::testing::TextAudit audit(Language::kJapanese);
  audit.dialog(kTied);
  audit.conflicts();
  EXPECT_NE(audit.report().find("several forms"), std::string::npos) << audit.report();
  EXPECT_NE(audit.report().find("\"C Size:\""), std::string::npos) << audit.report();
}

}  // namespace
