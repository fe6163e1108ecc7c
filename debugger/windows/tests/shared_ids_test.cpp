// The IDE runs the manager and the debugger in one process, and string ids
// are one space per process: each module numbers its own texts, so two of
// them may give one id other words. Every id two tables word differently
// is read by each of its readers from the reader's own table; a new one is
// found here before a window shows another module's words.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "common/ui/model/resources.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "ide/manager/project_settings/pages/cpl/cpl_page.h"
#include "ide/manager/projectwindow/properties/file_property.h"
#include "ide/manager/setup/chip/chip_texts.h"
#include "ide/manager/setup/chip/info/info_templates.h"
#include "ide/manager/setup/wizard/wizard_strings.h"

namespace {

std::string_view or_empty(const char* s) { return s != nullptr ? s : ""; }

// The ids the IDE's process holds with two texts: those the registry
// refused a second text for, and those of the manager's tables that stay
// out of the registry and differ from what it holds.
std::set<int> ids_worded_twice() {
  DebRegisterWindowHolders();
  ManRegisterChipTexts();
  chip_info::RegisterChipInfoTexts();
  setup_wizard::RegisterWizardTexts();
  ManRegisterCplTexts();
  ManRegisterPropertyTexts();
  std::set<int> ids;
  // Id 0 is a refused translation: keyed by its English text, not an id.
  for (const ui::TextConflict& c : ui::text_conflicts())
    if (c.id != 0) ids.insert(c.id);
  for (const std::span<const ui::StringEntry> own : {ManCplStrings(), ManPropertyStrings()})
    for (const ui::StringEntry& e : own) {
      if (!ui::has_text(e.id)) continue;
      const bool en_differs = ui::text(e.id, ui::Language::kEnglish) != or_empty(e.en);
      const bool ja_differs = e.ja != nullptr && ui::text(e.id, ui::Language::kJapanese) != e.ja;
      if (en_differs || ja_differs) ids.insert(e.id);
    }
  return ids;
}

// Each of these is read only through its readers' own tables: the real-time
// OS window's kinds and columns (DebObjectText) against the chip set-up
// sheets' titles (8616, 8618), the wizard's procedure-file title (8632),
// the compiler page's language lines (8642, 8644, 8648) and the property
// sheet's words (8600, 8608, 8654, 8656). An id new to this list needs
// the same for each of its readers before it joins.
TEST(SharedTextIds, EveryIdWordedTwiceIsReadFromItsReadersOwnTables) {
  EXPECT_EQ(ids_worded_twice(), (std::set<int>{8600, 8608, 8616, 8618, 8632, 8642, 8644, 8648, 8654, 8656}));
}

}  // namespace
