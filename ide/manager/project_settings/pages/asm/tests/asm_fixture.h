// The assembler page's tests: the series page over a record merged from
// the series' assembler objects, alone in the page tests' sheet, whose
// owner records what the page applies (and the record's changes then).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide/manager/options/series_options.h"
#include "ide/manager/project_settings/pages/asm/asm_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"

class AsmRecordingOwner : public CManToolPageOwner {
 public:
  explicit AsmRecordingOwner(CAsmOptionWork& work) : work_(work) {}
  void ApplyPageChanges(int page_code) override {
    applied.push_back(page_code);
    for (CToolOptionAsm* o : targets) o->ApplyChangeSet(&work_);
    masks.push_back(work_.changes.Mask());
    macro_logs.push_back(work_.macro_changes);
    // The dialog forgets the changes once they are in its copies.
    work_.ClearChanges();
  }
  void EnableApply(bool on) override { apply_enabled = on; }
  void EnableOk(bool) override {}
  void ClearPendingChanges() override {}
  // A stand-in for the dialog's macros: %(OBJPATH) is a folder.
  std::string ExpandOptionText(const std::string& text) override {
    std::string out = text;
    for (size_t at; (at = out.find("%(OBJPATH)")) != std::string::npos;) out.replace(at, 10, "/work/obj");
    for (size_t at; (at = out.find("%(BAD)")) != std::string::npos;) out.replace(at, 6, "a|b");
    return out;
  }
  // The selected items' objects the applies write into.
  std::vector<CToolOptionAsm*> targets;
  std::vector<int> applied;
  std::vector<uint32_t> masks;
  std::vector<std::vector<AsmMacroChange>> macro_logs;
  bool apply_enabled = false;

 private:
  CAsmOptionWork& work_;
};

class AsmPageTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    first.SetDebugInfo(1);
    second.SetDebugInfo(1);
    work.Merge(first);
    page.SetRecord(&work);
    page.own_settings = &own;
    page.reset_own = &reset;
    sheet.SetOwner(&owner);
  }
  // Merges the objects (the first one again) and opens the sheet at the level.
  void open(int level = kManLevelMembers, std::vector<const CToolOptionAsm*> more = {}) {
    work.Reset();
    work = CAsmOptionWork();
    work.Merge(first);
    for (const CToolOptionAsm* o : more) work.Merge(*o);
    sheet.Open();
    page.Refresh(level);
  }
  std::vector<std::string> option_lines() const {
    std::vector<std::string> out;
    std::string line;
    for (char c : page.options_text) {
      if (c == '\r') continue;
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (!line.empty()) out.push_back(line);
    return out;
  }
  bool shows(const std::string& line) const {
    for (const std::string& l : option_lines())
      if (l == line) return true;
    return false;
  }

  CToolOptionAsmSeries first, second;
  CAsmOptionWork work;
  CManGuiTolOptAsmSeries page;
  AsmRecordingOwner owner{work};
  PagesSheet sheet{{&page}};
  int own = 0;
  bool reset = false;
};
