// The tool-option sheet: a tab row of tool pages beside the settings
// dialog's configuration tree (or alone, as a modal sheet). The sheet does
// not know which pages exist: the series sheet holds the eight pages and
// hands them out through the eight accessors, in the fixed order general,
// MCU, compiler, assembler, linker, librarian, converter, debug.
//
// The sheet is a property sheet whose pages follow the selection: the
// settings dialog removes pages from the end and adds them again through
// the accessors as its selection changes; it activates a page by pointer.
// Moving to another page first asks the active page's OnKillActive (false
// keeps it); a page gets its window (OnInitDialog, once) the first time it
// is shown. The dialog's own OK, Cancel and Apply run the pages' protocol,
// not the sheet's buttons.
//
// The failure flag goes from 0 to 1 once a page or sub-dialog ran out of
// memory and stays: pages then load and render nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/project_settings/sheet/tool_page.h"
#include "ide/manager/series/cpu_series_base.h"

class CManGuiTolOpt : public ui::PropertySheetOf<CManGuiToolPage>, public ManWindowObject {
 public:
  // The caption (empty for the sheet the settings dialog embeds).
  explicit CManGuiTolOpt(std::string caption = {}) : PropertySheetOf(0, std::move(caption)) {}
  ~CManGuiTolOpt() override;

  // The eight pages the concrete sheet owns; never none, valid for the
  // sheet's life, whether shown or not.
  virtual CManGuiToolPage* GetGeneralPage() = 0;
  virtual CManGuiToolPage* GetMcuPage() = 0;
  virtual CManGuiToolPage* GetCompilerPage() = 0;
  virtual CManGuiToolPage* GetAssemblerPage() = 0;
  virtual CManGuiToolPage* GetLinkerPage() = 0;
  virtual CManGuiToolPage* GetLibrarianPage() = 0;
  virtual CManGuiToolPage* GetConverterPage() = 0;
  virtual CManGuiToolPage* GetDebugPage() = 0;
  // The accessor of a page code (0 to 7); none for other codes.
  CManGuiToolPage* GetPageOfCode(int page_code);

  // The failure flag.
  bool IsFailed() const { return failed_; }
  void SetFailed() { failed_ = true; }

  // The dialog that owns the sheet (none for a sheet shown alone).
  void SetOwner(CManToolPageOwner* owner) { owner_ = owner; }
  CManToolPageOwner* owner() const { return owner_; }

  // At its place in page-code order among the pages shown.
  void InsertPageInOrder(CManGuiToolPage& page);
  using PropertySheet::SetActivePage;
  // A page not shown does nothing (false).
  bool SetActivePage(const CManGuiToolPage* page) { return SetActivePage(GetPageIndex(page)); }

  // A help request: for a window inside the sheet (context 1) the active
  // page's help topic; 0 for a menu item or without an active page.
  int OnHelp(int context_type) const;
  static constexpr int kHelpContextWindow = 1;

 private:
  // The sheet opens by Open; its own initialisation has nothing to lay out.
  bool OnInitDialog() override { return true; }
  CManToolPageOwner* owner_ = nullptr;
  bool failed_ = false;
};

// How a page is plugged into the series sheet: the page library registers
// a maker for its page code once (before the first sheet is made); a code
// without a maker gets an empty placeholder page of that caption.
using ManToolPageMaker = std::function<std::unique_ptr<CManGuiToolPage>()>;
void ManRegisterToolPage(int page_code, ManToolPageMaker maker);
bool ManHasToolPage(int page_code);

// A slot whose page is not built: its tab shows the caption over an empty
// page; it answers the protocol as a page with nothing to check.
class CManGuiToolPagePlaceholder : public CManGuiToolPage {
 public:
  CManGuiToolPagePlaceholder(int page_code, std::string caption);
  bool IsPlaceholder() const override { return true; }

 private:
  ui::DialogSpec spec_;
};

// The sheet of this CPU series: the eight pages as members, added in the
// fixed order.
class CManGuiTolOptSeries : public CManGuiTolOpt {
 public:
  explicit CManGuiTolOptSeries(std::string caption = {});
  ~CManGuiTolOptSeries() override;

  CManGuiToolPage* GetGeneralPage() override { return page(kManPageGeneral); }
  CManGuiToolPage* GetMcuPage() override { return page(kManPageMcu); }
  CManGuiToolPage* GetCompilerPage() override { return page(kManPageCompiler); }
  CManGuiToolPage* GetAssemblerPage() override { return page(kManPageAssembler); }
  CManGuiToolPage* GetLinkerPage() override { return page(kManPageLinker); }
  CManGuiToolPage* GetLibrarianPage() override { return page(kManPageLibrarian); }
  CManGuiToolPage* GetConverterPage() override { return page(kManPageConverter); }
  CManGuiToolPage* GetDebugPage() override { return page(kManPageDebug); }

  // The tab caption of a slot in the host's language.
  static const char* SlotCaption(int page_code);
  // The template id of each slot (the general page 5283, the MCU page 5286).
  static int SlotTemplate(int page_code);

 private:
  CManGuiToolPage* page(int code) const { return pages_[static_cast<size_t>(code)].get(); }
  std::unique_ptr<CManGuiToolPage> pages_[kManPageCount];
};

// The series object's "new sheet": the sheet the settings dialog embeds.
std::unique_ptr<CManGuiTolOpt> ManNewToolOptionSheet();

// The series object's "show the sheet": the series sheet alone, modal,
// with the caption 8367 in the host's language, answered by that id; its
// pages edit nothing until a settings dialog owns them. The window layer
// lends the view that shows it (its answer ui::kSheetOkId for OK); without
// one the sheet is not shown and answers as cancelled.
int ManRunToolOptionSheet();
using ManToolSheetShow = std::function<int(CManGuiTolOpt& sheet)>;
void ManSetToolSheetShow(ManToolSheetShow show);
