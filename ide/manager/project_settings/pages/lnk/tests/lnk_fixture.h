// The linker page over a record filled from the series' linker object, on
// a sheet whose owner forgets the record's changes once a page was
// applied, as the settings dialog does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "ide/manager/options/series_options.h"
#include "ide/manager/project_settings/pages/lnk/lnk_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"

class LnkOwner : public RecordingOwner {
 public:
  void ApplyPageChanges(int page_code) override {
    RecordingOwner::ApplyPageChanges(page_code);
    if (work != nullptr) work->ClearChanges();
  }
  std::string ExpandOptionText(const std::string& text) override {
    std::string out = text;
    for (const auto& [name, value] : macros)
      for (size_t at; (at = out.find("%(" + name + ")")) != std::string::npos;) out.replace(at, name.size() + 3, value);
    return out;
  }
  CLnkOptionWork* work = nullptr;
  std::map<std::string, std::string> macros;
};

class LnkPageTest : public ManagerTest {
 protected:
  // The record of one project whose object the step set up, shown.
  void open(const std::function<void(CToolOptionLnk&)>& setup = {}) {
    CToolOptionLnkSeries o;
    if (setup) setup(o);
    work.modules = modules;
    work.FillFrom(o);
    owner.work = &work;
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.Refresh(kManLevelOneProject);
  }
  std::string text() const { return page.options_text; }
  bool shows(const std::string& line) const { return page.options_text.find(line + "\r\n") != std::string::npos; }
  int applied() const { return static_cast<int>(owner.applied.size()); }

  std::map<std::string, uint16_t> modules;
  CLnkOptionWork work;
  CManGuiTolOptLnkSeries page;
  PagesSheet sheet{{&page}};
  LnkOwner owner;
};
