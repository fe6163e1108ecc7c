#include "ide/main/keys/key_assign_table.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using hq::CKeyAssignTable;

struct MapProfile final : hq::KeyProfile {
  std::map<std::string, std::string, std::less<>> values;
  std::string get(std::string_view name) const override {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  }
  void set(std::string_view name, std::string_view value) override { values[std::string(name)] = value; }
  void remove(std::string_view name) override { values.erase(std::string(name)); }
};

// A table as the start-up leaves it: catalogue built, defaults in force.
struct Keys : ::testing::Test {
  CKeyAssignTable t;
  int asked = 0;
  bool answer = true;
  void SetUp() override {
    t.set_confirm([this] { return ++asked, answer; });
    t.size_lists();
    t.complete();
  }
};

TEST_F(Keys, CatalogueHoldsTheOwnCommandsWithTheirIds) {
  EXPECT_EQ(hq::kOwnCommandCount, 134);
  ASSERT_EQ(t.commands().size(), 134u);
  struct Case {
    const char* name;
    int id;
    int flags;
  };
  for (const Case& c : {Case{"FileNew", 33000, 0x81}, Case{"FileExit", 33026, 0x81}, Case{"EditReplNext", 33124, 0x80},
                        Case{"EditAllUndo", 33142, 0x82}, Case{"EditFindtool", 33166, 0x81},
                        Case{"ViewTab", 33216, 0x81}, Case{"PrjActiveprj10", 33318, 0x80},
                        Case{"PrjCompile", 33342, 0x81}, Case{"PrjStop", 33348, 0x81},
                        Case{"SetupToolExe32", 33474, 0x81}, Case{"WindowRefresh", 33512, 0x82},
                        Case{"WindowCloseAll", 33518, 0x82}, Case{"AppAbout", 33606, 0x82}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.FindCommandByName(c.name), c.id);
    EXPECT_EQ(t.GetCommandFlags(c.id), c.flags);
    EXPECT_EQ(t.GetCommandName(c.id), c.name);
  }
  EXPECT_EQ(t.FindCommandByName("filesave"), 33012);  // without regard to case
  EXPECT_EQ(t.GetCommandName(-1), "Undefined");
  EXPECT_EQ(t.GetCommandName(12345), "");
  EXPECT_EQ(t.FindCommandByName("Undefined"), 0);
}

TEST_F(Keys, DefaultKeysTranslateWithTheEventsModifiers) {
  struct Case {
    int code;
    bool shift, ctrl, alt;
    int command;
  };
  for (const Case& c : {
           Case{'S', false, true, false, 33012},  Case{119, true, false, false, 33344},
           Case{119, false, false, false, 33342}, Case{119, false, true, false, 33346},
           Case{'A', false, false, false, 0},     Case{'A', true, false, false, 0},  // reserved: reaches the widget
           Case{'W', true, true, true, 33512},    Case{'Z', false, true, true, 33100},  // Ctrl wins over Alt
           Case{'Q', false, false, true, 0},      Case{112, false, false, false, 0},
           // Only F1-F24 and the upper-case letters have rows: the keypad's
           // 97-111 and the lower-case letters send nothing.
           Case{97, false, true, false, 0},       Case{'s', false, true, false, 0},
           Case{'1', false, true, false, 0},      Case{136, false, false, false, 0},
       }) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(t.translate_key(static_cast<uint16_t>(c.code), c.shift, c.ctrl, c.alt), c.command);
  }
}

TEST_F(Keys, SetKeyRefusesSlotsThatCannotBeAssigned) {
  EXPECT_EQ(t.SetKey(116, false, false, true, 33000, true), -1);  // Alt+F5
  EXPECT_EQ(t.SetKey(116, true, false, true, 33000, true), -1);   // Shift+Alt
  EXPECT_EQ(t.SetKey('A', false, false, false, 33000, true), -1);  // reserved
  EXPECT_EQ(t.SetKey(112, true, true, false, 33000, true), -1);    // F1 reserved up to Shift+Ctrl
  EXPECT_EQ(t.SetKey('5', false, true, false, 33000, true), -1);   // no row
  EXPECT_EQ(t.SetKey(112, true, true, true, 33000, true), 0);      // Shift+Ctrl+Alt+F1 is free
  EXPECT_EQ(t.GetCommand(112, true, true, true), 33000);
  EXPECT_EQ(asked, 0);
}

TEST_F(Keys, OverwritingAnAssignedSlotAsks) {
  answer = false;
  EXPECT_EQ(t.SetKey('S', false, true, false, 33012, true), 0);  // asked even for the same command
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(t.SetKey('S', false, true, false, 33000, true), 0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(t.GetCommand('S', false, true, false), 33012);  // Cancel keeps it
  answer = true;
  t.SetKey('S', false, true, false, 33000, true);
  EXPECT_EQ(t.GetCommand('S', false, true, false), 33000);
  t.SetKey('S', false, true, false, -1, true);  // removing never asks
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(t.GetCommand('S', false, true, false), 0);
  t.ResetToDefaults();
  EXPECT_EQ(t.GetCommand('S', false, true, false), 33012);
}

TEST(KeyNames, FormatAndParse) {
  EXPECT_EQ(hq::FormatKeyName({83, false, true, false}), "Ctrl+S");
  EXPECT_EQ(hq::FormatKeyName({87, true, true, true}), "Alt+Shift+Ctrl+W");
  EXPECT_EQ(hq::FormatKeyName({135, true, false, false}), "Shift+F24");
  struct Case {
    const char* text;
    int code;
    bool shift, ctrl, alt;
  };
  for (const Case& c : {Case{"Ctrl+S", 83, false, true, false}, Case{"Alt+Shift+Ctrl+F12", 123, true, true, true},
                        Case{"Ctrl+Shift+A", 0, false, true, false}, Case{"ctrl+S", 0, false, false, false},
                        Case{"F25", 0, false, false, false}, Case{"Fx", 0, false, false, false},
                        Case{"", 0, false, false, false}}) {
    SCOPED_TRACE(c.text);
    const hq::KeyCombo k = hq::ParseKeyName(c.text);
    EXPECT_EQ(k.code, c.code);
    if (c.code) {
      EXPECT_EQ(std::tuple(k.shift, k.ctrl, k.alt), std::tuple(c.shift, c.ctrl, c.alt));
    }
  }
}

TEST_F(Keys, MenuLabelsCarryTheFirstKey) {
  EXPECT_EQ(t.GetKeyText(33512, "&Refresh window"), "&Refresh window\tAlt+Shift+Ctrl+W");
  EXPECT_EQ(t.GetKeyText(33100, "&Undo\tOld"), "&Undo\tCtrl+Z");
  // Without a key the label is the name alone, an old key text cut off.
  EXPECT_EQ(t.GetKeyText(33002, "New &Project"), "New &Project");
  EXPECT_EQ(t.GetKeyText(33002, "New &Project\tCtrl+Q"), "New &Project");
  t.SetKey(112, true, true, true, 33342, false);  // F1's row comes before F8's
  EXPECT_EQ(t.key_text(33342), "Alt+Shift+Ctrl+F1");
  EXPECT_EQ(t.CountKeys(33342), 2);
}

TEST_F(Keys, ProfileLinesRoundTrip) {
  MapProfile p;
  p.values = {{"Key0", "Ctrl+S=Undefined"}, {"Key1", "Ctrl+B=filenew"}, {"Key2", "nokey"},
              {"Key3", "Ctrl+Shift+A=FileNew"}, {"Key4", "Alt+Q=FileNew"}, {"Key5", "Ctrl+Q=" + std::string(5000, 'x')},
              {"Key6", "Shift+Ctrl+F2=FileOpen"}, {"Key8", "Ctrl+E=FileOpen"}};
  t.LoadKeys(p);
  EXPECT_EQ(t.GetCommand('S', false, true, false), 0);      // the default removed
  EXPECT_EQ(t.GetCommand('B', false, true, false), 33000);  // names compare without case
  EXPECT_EQ(t.GetCommand('A', true, false, false), 0);
  EXPECT_EQ(t.GetCommand(113, true, true, false), 33006);
  EXPECT_EQ(t.GetCommand('E', false, true, false), 0);  // past the first missing line
  t.SetKey('K', true, true, true, 33000, false);        // Shift+Ctrl+Alt keys are never saved

  MapProfile out;
  out.values = {{"Key0", "x"}, {"Key1", "x"}, {"Key2", "x"}, {"Key3", "x"}, {"Key4", "x"}, {"Key6", "x"}};
  t.SaveKeys(out);
  EXPECT_EQ(out.values, (std::map<std::string, std::string, std::less<>>{
                            {"Key0", "Shift+Ctrl+F2=FileOpen"}, {"Key1", "Ctrl+B=FileNew"},
                            {"Key2", "Ctrl+S=Undefined"}, {"Key6", "x"}}));

  // Three saved lines shrinking to one delete the other two.
  CKeyAssignTable next;
  next.size_lists();
  next.complete();
  next.SetKey('B', false, true, false, 33000, false);
  next.SaveKeys(out);
  EXPECT_EQ(out.values, (std::map<std::string, std::string, std::less<>>{{"Key0", "Ctrl+B=FileNew"}, {"Key6", "x"}}));
}

TEST(KeyCatalogue, ModulesExtendItWithinTheirCapacities) {
  CKeyAssignTable t;
  t.add_group_count(hq::kGroupProject, 1);
  t.add_addin(6, 1, "&Debug");
  t.size_lists();
  t.add_item(hq::kGroupProject, 34000, "DbgGo", "Run the program", 0x81);
  t.add_item(hq::kGroupProject, 34002, "DbgStep", "", 0x81);  // past the capacity
  t.add_item(hq::kAddinGroupBase + 6, 35000, "DbgWatch", "", 0x01);
  t.add_item(hq::kAddinGroupBase + 6, 35002, "DbgMore", "", 0x01);
  t.add_default_key('G', false, true, false, 34000);
  t.add_default_key('G', false, false, false, 34000);  // reserved: refused
  t.complete();
  EXPECT_EQ(t.FindCommandByName("DbgGo"), 34000);
  EXPECT_EQ(t.FindCommandByName("DbgStep"), 0);
  EXPECT_EQ(t.FindCommandByName("dbgwatch"), 35000);
  EXPECT_EQ(t.FindCommandByName("DbgMore"), 0);
  EXPECT_EQ(t.GetCommand('G', false, true, false), 34000);
  int slot = 0;
  ASSERT_NE(t.GetAddinTitle(0, &slot), nullptr);
  EXPECT_EQ(*t.GetAddinTitle(0, &slot), "&Debug");
  EXPECT_EQ(slot, 6);
  EXPECT_EQ(t.GetAddinTitle(1, &slot), nullptr);
  size_t pos = 0;
  int project_items = 0;
  while (t.NextCommandOfGroup(hq::kGroupProject, pos)) ++project_items;
  EXPECT_EQ(project_items, 26);
  pos = 0;
  const hq::CommandItem* m = t.NextModuleCommand(6, pos);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->id, 35000);
  EXPECT_FALSE(m->description);
  EXPECT_EQ(t.NextModuleCommand(6, pos), nullptr);
}

}  // namespace
