// What the placement tests stand on: the manager fixture's scratch folder
// and recording host, a linker record merged from the series' default
// linker options, a chip whose CPU-information row names two internal RAM
// areas and one internal ROM area, and a page of two categories (the
// placement second) in a sheet whose owner records what it is asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/options/series_options.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/manager_fixture.h"

#ifndef M513_SOURCE_DIR
#define M513_SOURCE_DIR "."
#endif

namespace placement_test {

// The series, with the address width a case asks for.
class SeriesOfWidth : public CCpuSeriesInfo {
 public:
  int32_t GetAddressWidth() const override { return bits; }
  int32_t bits = 24;
};

class Owner : public CManToolPageOwner {
 public:
  void ApplyPageChanges(int page_code) override { applied.push_back(page_code); }
  void EnableApply(bool) override {}
  void EnableOk(bool) override {}
  void ClearPendingChanges() override {}
  std::vector<int> applied;
};

class Sheet : public CManGuiTolOpt {
 public:
  explicit Sheet(CManGuiToolPage& page) : page_(page) {
    AddPage(page);
  }
  CManGuiToolPage* GetGeneralPage() override { return &page_; }
  CManGuiToolPage* GetMcuPage() override { return &page_; }
  CManGuiToolPage* GetCompilerPage() override { return &page_; }
  CManGuiToolPage* GetAssemblerPage() override { return &page_; }
  CManGuiToolPage* GetLinkerPage() override { return &page_; }
  CManGuiToolPage* GetLibrarianPage() override { return &page_; }
  CManGuiToolPage* GetConverterPage() override { return &page_; }
  CManGuiToolPage* GetDebugPage() override { return &page_; }

 private:
  CManGuiToolPage& page_;
};

inline constexpr ui::DialogSpec kPageSpec{5289, 0, "Linker", "MS Shell Dlg", 9, 210, 219, {}};

class Page : public CManGuiToolPageOf<CLnkOptionWork, CManGuiToolCategoryPage> {
 public:
  Page() : CManGuiToolPageOf(kPageSpec, kManPageLinker) {}
  void UpdateOptionText() override { ++texts; }
  int texts = 0;
};

// The modal dialogs as the test fills them: OK when the filler says so.
class Services : public ManLnkPlacementServices {
 public:
  int run_area_dialog(CManGuiLnkArea& d) override {
    ++areas_run;
    return area ? area(d) : kManAnswerCancel;
  }
  int run_section_dialog(CManGuiLnkSection& d) override {
    ++sections_run;
    return section ? section(d) : kManAnswerCancel;
  }
  std::function<int(CManGuiLnkArea&)> area;
  std::function<int(CManGuiLnkSection&)> section;
  int areas_run = 0, sections_run = 0;
};

// A chip's row: the fields given by number, the rest empty.
inline std::string chip_row(const std::string& name, std::map<int, std::string> fields) {
  std::string line = name + ",RQN16L";
  for (int n = 2; n < 48; ++n) line += "," + (fields.count(n) ? fields[n] : std::string());
  return line + "\n";
}

class PlacementTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    previous_series_ = ManSetCpuSeries(&series);
    chips = write("cpu/chips.csv",
                  "513,14\n" +
                      chip_row("TWORAM", {{14, "0x00"},
                                          {39, "1:0xFF8000:0xFFFFFF:0"},
                                          {40, "2:0x000100:0x0004FF:0:0x001000:0x001FFF:0"}}) +
                      chip_row("OLDCHIP", {{2, "0xFF0000:0xFFFFFF"}, {5, "0:0:0:0:0x180:0x97F"}, {14, "0xFF"}}) +
                      chip_row("NOAREA", {{14, "0x00"}}));
    CToolOptionLnkSeries defaults;
    std::string text = ManGetCpuSeries().GetDefaultToolOptions(kManToolLinker), other;
    defaults.LoadOptions(text, other, 1, 1, nullptr);
    record.Merge(defaults);
    record.chip = "TWORAM";
    record.cpu_info_file = chips;
    page.SetRecord(&record);
    page.AddCategory("general", other_sub, 5234);
    page.AddCategory("placement", placement, man_lnk_place_ids::kDialog);
    sheet.SetOwner(&owner);
    sheet.Open();
    placement.Refresh();
  }

  void TearDown() override {
    ManSetCpuSeries(previous_series_);
    ManagerTest::TearDown();
  }

  // Areas as the record holds them: name, start, end, kind.
  void set_areas(std::vector<LnkSummaryArea> areas) {
    record.areas = std::move(areas);
    placement.Refresh();
  }
  std::vector<std::string> row_texts() const {
    std::vector<std::string> out;
    for (const CManGuiLnkPlacement::Row& r : placement.Rows())
      out.push_back(r.name + " " + r.start + " " + r.end + " " + r.attribute);
    return out;
  }

  SeriesOfWidth series;
  CCpuSeriesBase* previous_series_ = nullptr;
  std::string chips;
  CLnkOptionWork record;
  Page page;
  CManGuiToolSubDialog other_sub{page};
  Services services;
  CManGuiLnkPlacement placement{page, services};
  Sheet sheet{page};
  Owner owner;
};

}  // namespace placement_test
