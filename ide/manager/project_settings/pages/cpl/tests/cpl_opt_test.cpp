// The optimisation sub-dialog and the detailed optimisation dialog over
// the dialog's working copies.
#include <gtest/gtest.h>

#include "ide/manager/project_settings/pages/cpl/tests/cpl_fixture.h"

namespace {

namespace ids = man_cpl_ids;

// Opens the level sub-dialog on one project or on two sources and plays the user through its
// handlers, then checks the controls, the Options box text and the stored option text. details()
// installs a run_detail hook and presses the Details button, so the detailed dialog runs inside
// that call and its body decides between OK and Cancel. Choices in the sub-dialog apply at once,
// while edits in the detailed dialog count after OK. The level must be chosen before details(),
// because it decides which detailed controls are enabled.
class CplOptTest : public CplPageTest {
 protected:
  // The detailed dialog opened from the sub-dialog; body plays the user
  // and answers how the dialog ends: true presses OK (which must close
  // it), false Cancel.
  void details(const std::function<bool(CManGuiTolOptCplOptDetail&)>& body) {
    // The hook holds body by reference, so it is good only while this call runs; a later details()
    // installs its own before pressing the button.
    page->opt.run_detail = [&](CManGuiTolOptCplOptDetail& d) {
      d.OnInitDialog();
      if (body(d)) {
        // OnOK is called here, after body returns true. A body that wants to see a refusal calls
        // OnOK itself and then returns false, or puts things right and returns true.
        EXPECT_TRUE(d.OnOK());
        return kManAnswerOk;
      }
      d.OnCancel();
      return kManAnswerCancel;
    };
    page->opt.OnButton(ids::kDetails);
  }
};

TEST_F(CplOptTest, LevelListAndItsPresets) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplOpt& opt = page->opt;
  EXPECT_EQ(opt.form.combos[ids::kLevel].items,
            (std::vector<std::string>{"なし", "ﾚﾍﾞﾙ1", "ﾚﾍﾞﾙ2", "ﾚﾍﾞﾙ3", "ﾚﾍﾞﾙ4", "速度優先", "ｻｲｽﾞ優先"}));
  // The series has no symbol sizes.
  EXPECT_FALSE(opt.form.controls[ids::kCode].shown);
  struct Case {
    int index;
    std::vector<const char*> shown, hidden;
  };
  const Case cases[] = {
      {6, {"-O 3", "-K SIZE", "-K EOPT", "-K NOUNROLL", "-K NOLIB"}, {"-K SPEED"}},
      {5, {"-O 4", "-K SPEED", "-K EOPT", "-K UNROLL", "-K LIB"}, {"-K SIZE"}},
      {1, {"-O 1", "-K NOEOPT", "-K NOUNROLL", "-K NOLIB"}, {"-K SPEED", "-K SIZE"}},
      {2, {"-O 2", "-K UNROLL"}, {}},
      // None: every option of the level's group goes.
      {0, {"-O 0"}, {"-K EOPT", "-K NOEOPT", "-K UNROLL", "-K NOUNROLL", "-K LIB", "-K NOLIB"}},
  };
  for (const Case& c : cases) {
    owner.applied.clear();
    opt.OnChosen(ids::kLevel, c.index);
    // One choice makes two applies: the optimisation group first, then the tuning group. That is
    // why the last mask below is the tuning one and the size test looks one further back.
    EXPECT_EQ(owner.applied.size(), 2u);
    EXPECT_TRUE(opt.form.enabled(ids::kDetails));
    for (const char* s : c.shown) {
      EXPECT_TRUE(shows(s)) << c.index << " " << s << "\n" << page->options_text;
      // The line end makes this a whole-line match: "-O 1" followed by anything else would not
      // count.
      EXPECT_NE(project_text(alpha).find(std::string(s) + "\r\n"), std::string::npos) << c.index << " " << s;
    }
    for (const char* s : c.hidden) EXPECT_FALSE(shows(s)) << c.index << " " << s;
  }
  EXPECT_EQ(owner.masks.back(), kCplGroupTuning | 0x1 | 0x2 | 0x4 | 0x8);
}

TEST_F(CplOptTest, SizePrioritySetsTheShortSymbolSizesWhereOffered) {
  open({leaf(alpha)}, kManLevelOneProject);
  rec().supported[kCplSupAddress] = 1;
  // The support flag is set in the record after the page was opened, so the sub-dialog is
  // initialised again to take it in.
  page->opt.OnInitDialog();
  page->opt.OnChosen(ids::kCode, 1);
  page->opt.OnChosen(ids::kData, 1);
  EXPECT_TRUE(shows("-K LONGADDRESS")) << page->options_text;
  page->opt.OnChosen(ids::kLevel, 6);
  // The second mask from the end is the first of the level's two applies. It must carry both
  // address items, since the size level resets code and data together with the level.
  EXPECT_EQ(owner.masks[owner.masks.size() - 2], kCplGroupOptimize | kCplItemOptimize | kCplItemCodeLong | kCplItemDataLong);
  EXPECT_EQ(page->opt.form.combos[ids::kCode].sel, 0);
  EXPECT_EQ(page->opt.form.combos[ids::kData].sel, 0);
  EXPECT_TRUE(shows("-K SHORTADDRESS")) << page->options_text;
}

TEST_F(CplOptTest, MixedLevelsChooseNothingAndLockTheDetails) {
  own(alpha, main_c, "-O 1");
  own(beta, util_c, "-O 4");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  // "-O 1" and "-O 4" disagree, so no entry is selected (-1). Without one level for the selection
  // the details stay locked, by button and by Return, until a choice gives both sources the same
  // level.
  EXPECT_EQ(page->opt.form.combos[ids::kLevel].sel, -1);
  EXPECT_FALSE(page->opt.form.enabled(ids::kDetails));
  EXPECT_FALSE(page->opt.OnReturn(ids::kDetails));
  page->opt.OnChosen(ids::kLevel, 2);
  EXPECT_TRUE(page->opt.form.enabled(ids::kDetails));
  EXPECT_NE(member_text(main_c).find("-O 2\r\n"), std::string::npos);
  EXPECT_NE(member_text(util_c).find("-O 2\r\n"), std::string::npos);
}

TEST_F(CplOptTest, TheDetailsFollowTheLevel) {
  open({leaf(alpha)}, kManLevelOneProject);
  page->opt.OnChosen(ids::kLevel, 0);
  details([](CManGuiTolOptCplOptDetail& d) {
    for (int id : {ids::kEopt, ids::kUnroll, ids::kLib, ids::kAlias, ids::kXauto, ids::kXName, ids::kXSet})
      EXPECT_FALSE(d.form.controls[id].enabled) << id;
    // ADDSP does not depend on the level, so it stays open even at none.
    EXPECT_TRUE(d.form.controls[ids::kAddSp].enabled);
    return false;
  });
  page->opt.OnChosen(ids::kLevel, 1);
  details([](CManGuiTolOptCplOptDetail& d) {
    EXPECT_FALSE(d.form.controls[ids::kUnroll].enabled);
    EXPECT_TRUE(d.form.controls[ids::kLib].enabled);
    return false;
  });
  // Levels 4 and 5 hold LIB and EOPT on: a click that asks for another state leaves the box
  // checked.
  for (int level : {4, 5}) {
    page->opt.OnChosen(ids::kLevel, level);
    details([](CManGuiTolOptCplOptDetail& d) {
      for (int id : {ids::kLib, ids::kEopt}) {
        EXPECT_EQ(d.form.box(id), kManBoxChecked);
        d.OnClicked(id, kManBoxMixed);
        EXPECT_EQ(d.form.box(id), kManBoxChecked);
      }
      return false;
    });
  }
  page->opt.OnChosen(ids::kLevel, 3);
  details([](CManGuiTolOptCplOptDetail& d) {
    // Unrolling governs software pipelining.
    d.OnClicked(ids::kUnroll, kManBoxMixed);
    // A click reaching the third state counts as off. Turning unrolling off greys pipelining and
    // unchecks it; turning it on brings both back.
    EXPECT_FALSE(d.form.controls[ids::kSwpl].enabled);
    EXPECT_EQ(d.form.box(ids::kSwpl), kManBoxUnchecked);
    d.OnClicked(ids::kUnroll, kManBoxChecked);
    EXPECT_TRUE(d.form.controls[ids::kSwpl].enabled);
    EXPECT_EQ(d.form.box(ids::kSwpl), kManBoxChecked);
    // Unrolling is left off on purpose, so that OK has a NOUNROLL to write.
    d.OnClicked(ids::kUnroll, kManBoxMixed);
    d.OnClicked(ids::kAlias, kManBoxChecked);  // the box shows the optimisation: on is no NOALIAS
    d.OnClicked(ids::kAlias, kManBoxMixed);    // off: NOALIAS
    d.OnClicked(ids::kAddSp, kManBoxChecked);
    return true;
  });
  EXPECT_TRUE(shows("-K NOUNROLL")) << page->options_text;
  EXPECT_TRUE(shows("-K NOALIAS"));
  EXPECT_TRUE(shows("-K ADDSP"));
  EXPECT_NE(project_text(alpha).find("-K NOALIAS\r\n"), std::string::npos);
}

TEST_F(CplOptTest, LineCountIsCheckedOnlyWhenEdited) {
  open({leaf(alpha)}, kManLevelOneProject);
  page->opt.OnChosen(ids::kLevel, 2);
  struct Case {
    std::string typed;
    bool taken;
  };
  // The counts 0 and 127 are taken, while 128 and -1 are out of range. A string of 256 zeros is
  // refused though its value is 0, so length matters too. Hexadecimal is read; 0x10 stands last
  // because the check after the loop looks for its 16.
  for (const Case& c : {Case{"128", false}, Case{"-1", false}, Case{"1x", false},
                        Case{std::string(256, '0'), false}, Case{"127", true}, Case{"0", true},
                        Case{"0x10", true}}) {
    details([&](CManGuiTolOptCplOptDetail& d) {
      d.OnClicked(ids::kXauto, kManBoxChecked);
      d.OnEditChanged(ids::kXautoLines, c.typed);
      if (c.taken) return true;
      // A refused OK leaves the dialog open with the focus on the count; the body then returns
      // false to end it by Cancel.
      EXPECT_FALSE(d.OnOK()) << c.typed;
      EXPECT_EQ(host.box_codes().back(), "E4641W");
      EXPECT_EQ(d.focus, ids::kXautoLines);
      return false;
    });
  }
  EXPECT_NE(project_text(alpha).find("-xauto 16\r\n"), std::string::npos) << project_text(alpha);
  // An out-of-range count not typed in this run passes unchecked.
  rec().xauto_value = "300";
  // 300 is above 127, so an unchanged number of message boxes shows that the range check was
  // skipped for an untouched field.
  const size_t boxes = host.boxes.size();
  details([&](CManGuiTolOptCplOptDetail&) { return true; });
  EXPECT_EQ(host.boxes.size(), boxes);
}

TEST_F(CplOptTest, InlineFunctionListRefusalsAndTheGreyFunction) {
  own(alpha, main_c, "-O 2 -x f1,shared");
  own(beta, util_c, "-O 2 -x shared");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  details([&](CManGuiTolOptCplOptDetail& d) {
    EXPECT_EQ(d.functions.GetCount(), 2);
    // EXPECT does not stop the body, and a fatal ASSERT cannot be used in a function returning
    // bool, so this guards the item reads below.
    if (d.functions.GetCount() != 2) return false;
    EXPECT_EQ(d.functions.item(0).text, "f1");
    EXPECT_FALSE(d.functions.IsEnabled(0));
    EXPECT_TRUE(d.functions.IsEnabled(1));
    // Names compare without regard to case: "SHARED" is the "shared" both sources already have,
    // hence a duplicate.
    d.OnEditChanged(ids::kXName, "SHARED");
    d.OnButton(ids::kXSet);
    EXPECT_EQ(host.box_codes().back(), "E4601W");
    d.OnEditChanged(ids::kXName, "9lives");
    d.OnButton(ids::kXSet);
    EXPECT_EQ(host.box_codes().back(), "E4605W");
    // The selection starts at the offending character, the leading 9 at position 0.
    EXPECT_EQ(d.select_from, 0);
    d.OnEditChanged(ids::kXName, "");
    d.OnButton(ids::kXSet);
    EXPECT_EQ(host.box_codes().back(), "E4617W");
    // "F1" matches the grey "f1" of main_c, which is no duplicate yet: setting it makes it common
    // to both. The lower-case search in util_c below shows that the listed spelling is kept.
    d.OnEditChanged(ids::kXName, "F1");
    d.OnButton(ids::kXSet);
    EXPECT_TRUE(d.functions.IsEnabled(0));
    return true;
  });
  EXPECT_NE(member_text(util_c).find("f1"), std::string::npos) << member_text(util_c);
  EXPECT_NE(member_text(main_c).find("f1"), std::string::npos);
}

TEST_F(CplOptTest, CancelPutsTheFunctionListBackExactly) {
  own(alpha, main_c, "-O 2 -x keep,drop");
  own(beta, util_c, "-O 2 -x keep");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  // A copy by value, so edits made through the dialog cannot reach the list compared with
  // afterwards.
  const std::vector<CplXItem> before = rec().x_items;
  details([&](CManGuiTolOptCplOptDetail& d) {
    d.OnEditChanged(ids::kXName, "added");
    d.OnButton(ids::kXSet);
    d.OnEditChanged(ids::kXName, "drop");
    d.OnButton(ids::kXSet);  // made common
    d.OnListSelected(ids::kXList, 2);
    d.OnButton(ids::kXDelete);
    // Two names plus "added" make three, less the deleted one leaves two; Cancel has to undo an
    // addition, a change to common and a deletion.
    EXPECT_EQ(d.functions.GetCount(), 2);
    return false;
  });
  EXPECT_EQ(rec().x_items, before);
  // Equal items are not enough: leftover change marks could still be written by a later apply.
  EXPECT_TRUE(rec().changes.Empty());
  EXPECT_TRUE(rec().x_changes.empty());
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_EQ(member_text(util_c).find("drop"), std::string::npos);
}

TEST_F(CplOptTest, TypedFunctionNameIsAskedAboutAtOk) {
  open({leaf(alpha)}, kManLevelOneProject);
  // At none the function name field is grey, so a level that opens it is chosen first.
  page->opt.OnChosen(ids::kLevel, 2);
  details([&](CManGuiTolOptCplOptDetail& d) {
    d.OnEditChanged(ids::kXName, "later");
    host.answer(kManAnswerCancel);
    // A name typed but not set raises a question at OK. Cancel keeps the dialog open; the OK
    // pressed by details() then meets No, which closes it and drops the name. Yes, in the second
    // run, adds it.
    EXPECT_FALSE(d.OnOK());
    host.answer(kManAnswerNo);
    return true;
  });
  EXPECT_FALSE(shows("-x later"));
  details([&](CManGuiTolOptCplOptDetail& d) {
    d.OnEditChanged(ids::kXName, "later");
    host.answer(kManAnswerYes);
    return true;
  });
  EXPECT_TRUE(shows("-x later")) << page->options_text;
}

}  // namespace
