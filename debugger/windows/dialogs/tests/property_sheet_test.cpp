// The edit-property sheet's pages on a simulator session: the source
// page's tab widths and its move of a source file, the variable page's
// types, the read-only pages' texts and the sheets' buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/property/property_sheet.h"
#include "debugger/windows/dialogs/tests/fixture.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"

namespace {

namespace fs = std::filesystem;

// The fixture shares its name with the interface library's sheet class, so the tests write
// ui::PropertySheet for the library's one.
class PropertySheet : public fixture::DialogsFixture {
 protected:
  CSrcDoc* open_source(const std::string& path) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // window opens the file. A file already at the path is overwritten.
    std::ofstream(path) << "int main(void)\n{\n  return 0;\n}\n";
    CSrcWindowKind* holder = DebSourceHolder();
    if (holder->OpenWindow(path, nullptr) != 1) return nullptr;
    return holder->FindSource(path);
  }
  // Opens the sheet's page as its view would.
  static void open(CEditPropertySheet& sheet) { ASSERT_TRUE(sheet.Open()); }
};

TEST_F(PropertySheet, ATabWidthNotOfferedSelectsTheFirstWidth) {
  CSrcDoc* doc = open_source(dir_ + "main.c");
  ASSERT_NE(doc, nullptr);
  // Width 4 is entry 0 and width 8 is entry 1. Width 2 is not offered and falls back to entry 0,
  // so the combo shows D'4 for it.
  for (const auto& [width, entry] : std::vector<std::pair<int, int>>{{4, 0}, {8, 1}, {2, 0}}) {
    doc->first_view().SetTabWidth(width);
    CEditPropertySheet sheet(kSheetSourcePage, kCaptionSourceFile);
    open(sheet);
    EXPECT_EQ(sheet.source.tabs.GetCurSel(), entry) << width;
    EXPECT_EQ(sheet.source.tabs.GetText(entry), width == 8 ? "D'8" : "D'4");
  }
  CEditPropertySheet sheet(kSheetSourcePage, kCaptionSourceFile);
  open(sheet);
  EXPECT_EQ(sheet.source.file_name, "main.c");
  EXPECT_EQ(sheet.source.directory.text, dir_);
  // The expected size is read from the disk, so it does not depend on how the platform writes line
  // ends.
  EXPECT_EQ(sheet.source.size_text, std::to_string(fs::file_size(dir_ + "main.c")) + " Byte");
}

TEST_F(PropertySheet, AMoveToAFolderWithoutTheFileIsRefusedAndTheWindowStays) {
  CSrcDoc* doc = open_source(dir_ + "main.c");
  ASSERT_NE(doc, nullptr);
  // The folder exists and only the file is missing from it, so the refusal is about the file and
  // not about the path.
  fs::create_directories(dir_ + "empty");
  CEditPropertySheet sheet(kSheetSourcePage, kCaptionSourceFile);
  open(sheet);
  sheet.source.Controls().text[CEditPropertySourcePage::kDirectory] = dir_ + "empty";
  // The typed folder is announced through the handler, as the edit control would do it, before OK
  // is pressed.
  sheet.source.OnEditChange(CEditPropertySourcePage::kDirectory);
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_NE(shown().find("286"), std::string::npos) << shown();
  EXPECT_EQ(sheet.source.TakeFocus(), CEditPropertySourcePage::kDirectory);
  // Comparing the pointer shows that the document was kept, not closed and opened again under the
  // old path.
  EXPECT_EQ(DebSourceHolder()->FindSource(dir_ + "main.c"), doc) << "the old window stays";
  EXPECT_EQ(err_count(), 0);
}

TEST_F(PropertySheet, AFolderWithOrWithoutItsSeparatorMovesTheFileThere) {
  // Both spellings must give the same full path, with one separator between folder and file name.
  for (const std::string& given : {dir_ + "moved", dir_ + "moved/"}) {
    fs::create_directories(dir_ + "moved");
    ASSERT_NE(open_source(dir_ + "main.c"), nullptr);
    // The file has to be in the new folder before OK, since a folder without it is refused. Its
    // text differs from that of the old file.
    std::ofstream(dir_ + "moved/main.c") << "int moved;\n";
    CEditPropertySheet sheet(kSheetSourcePage, kCaptionSourceFile);
    open(sheet);
    sheet.source.Controls().text[CEditPropertySourcePage::kDirectory] = given;
    sheet.source.OnEditChange(CEditPropertySourcePage::kDirectory);
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << given;
    CSrcWindowKind* holder = DebSourceHolder();
    // One document means that the window went over to the new file and no second one was opened
    // beside it.
    ASSERT_EQ(holder->documents().size(), 1u);
    EXPECT_EQ(static_cast<CSrcDoc&>(*holder->documents()[0]).full_path(), dir_ + "moved/main.c") << given;
    // Each round closes its window and removes the folder. A document left open would make the
    // count in the second round 2.
    holder->CloseDocument(*holder->documents()[0]);
    fs::remove_all(dir_ + "moved");
  }
}

TEST_F(PropertySheet, AChosenTabWidthReachesTheSourceWindowsAndTheSetup) {
  CSrcDoc* doc = open_source(dir_ + "main.c");
  ASSERT_NE(doc, nullptr);
  CEditPropertySheet sheet(kSheetSourcePage, kCaptionSourceFile);
  open(sheet);
  // Entry 1 is the width 8, which both the open view and the stored environment must have after
  // OK.
  sheet.source.tabs.Choose(1);
  sheet.source.OnSelChange(CEditPropertySourcePage::kTabCombo);
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(doc->first_view().tab_width(), 8);
  EXPECT_EQ(core_->setup().environment().tab_size, 8);
  // Without a source window the tab width cannot change.
  DebSourceHolder()->CloseDocument(*doc);
  CEditPropertySheet none(kSheetSourcePage, kCaptionSourceFile);
  open(none);
  EXPECT_TRUE(none.source.Controls().disabled.count(CEditPropertySourcePage::kTabCombo));
}

TEST_F(PropertySheet, AStructuresTypeIsFixedAndAScalarsTypesFollowTheCpuLevel) {
  ide::DialogRequest r;
  r.page = kSheetVariable;
  r.texts = {"both", "{...}", "H'001006"};
  // The values are the caption, the radix, a flag for a fixed type and the type code. Here radix
  // 16 gives the text Hexadecimal, and the flag 1 disables the type combo and leaves its list
  // empty.
  r.values = {kCaptionVariableSheet, 16, 1, 0};
  auto fixed = DebPropertySheetOf(r);
  open(*fixed);
  EXPECT_TRUE(fixed->variable.Controls().disabled.count(CEditPropertyVariablePage::kTypeCombo));
  EXPECT_EQ(fixed->variable.types.GetCount(), 0);
  EXPECT_EQ(fixed->variable.radix_text, "Hexadecimal");
  r.values = {kCaptionVariableSheet, 10, 0, 5};
  auto scalar = DebPropertySheetOf(r);
  open(*scalar);
  // A CPU level above 32 adds the double word to the types, so the list has 6 entries instead of
  // 5.
  const bool wide = ArchInfoGetCpuLevel() > 32;
  EXPECT_EQ(scalar->variable.types.GetCount(), wide ? 6 : 5);
  // On a wide CPU this checks only that no entry is empty. On the others it checks that the double
  // word is not offered.
  for (const std::string& t : scalar->variable.types.entries()) EXPECT_NE(t, wide ? "" : "Double word");
  EXPECT_EQ(scalar->variable.types.GetText(scalar->variable.types.GetCurSel()), "Single precision")
      << "the caller's code 5";
  scalar->variable.types.Choose(1);
  EXPECT_EQ(scalar->PressOk(), ui::PropertySheet::Result::kOk);
  // The chosen type gets into the request through this call, which replaces the code 5 in the last
  // value by 1.
  DebPropertySheetAnswer(*scalar, r);
  EXPECT_EQ(r.values[3], 1) << "a word, the caller's code 1";
}

TEST_F(PropertySheet, TheReadOnlyPagesShowTheirTextsAndOnlyAClose) {
  ide::DialogRequest r;
  r.page = kSheetSymbol;
  r.texts = {"counter", "\\", "global", "H'000200"};
  r.values = {kCaptionSymbolSheet};
  auto symbol = DebPropertySheetOf(r);
  open(*symbol);
  EXPECT_EQ(symbol->symbol.Controls().text[CEditPropertySymbolPage::kAddress], "H'000200");
  const ui::SheetButton* close = symbol->button(ui::kSheetCancelId);
  EXPECT_EQ(close->caption, "Close");
  // The cancel button is the only way out of a read-only page, which is why its caption is Close,
  // and the other buttons are hidden.
  for (int id : {ui::kSheetOkId, ui::kSheetApplyId, ui::kSheetHelpId}) EXPECT_FALSE(symbol->button(id)->shown) << id;
  // Without a load module the file name is unknown.
  CEditPropertySheet absolute(kSheetLoadModule, kCaptionLoadModuleSheet);
  open(absolute);
  // The placeholder stands in the name field, while the size stays empty and is not given as 0.
  EXPECT_EQ(absolute.absolute.Controls().text[CEditPropertyAbsolutePage::kFileName], "???");
  EXPECT_EQ(absolute.absolute.size_text, "");
  // A kind the sheet has no page for opens nothing.
  CEditPropertySheet none(5, kCaptionSourceFile);
  EXPECT_FALSE(none.Open());
}

}  // namespace
