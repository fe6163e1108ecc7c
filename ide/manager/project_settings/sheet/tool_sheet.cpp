#include "ide/manager/project_settings/sheet/tool_sheet.h"

#include <map>

#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace {

constexpr uint32_t kMsgOutOfMemory = 8013;  // E4002W

std::map<int, ManToolPageMaker>& makers() {
  static std::map<int, ManToolPageMaker> m;
  return m;
}

struct Slot {
  int template_id;
  const char* en;
  const char* ja;
};
// The page templates measure 210 x 219 dialog units (the librarian's is
// wider, 240, for its list output's texts).
constexpr Slot kSlots[kManPageCount] = {
    {5283, "General", "一般"},      {5286, "MCU", "MCU設定"},          {5222, "C compiler", "Cｺﾝﾊﾟｲﾗ"},
    {5219, "Assembler", "ｱｾﾝﾌﾞﾗ"}, {5236, "Linker", "ﾘﾝｶ"},            {5232, "Librarian", "ﾗｲﾌﾞﾗﾘｱﾝ"},
    {5226, "Converter", "ｺﾝﾊﾞｰﾀ"}, {5229, "Debug", "ﾃﾞﾊﾞｯｸﾞ"},
};

}  // namespace

CManGuiTolOpt* CManGuiToolPage::sheet() const { return dynamic_cast<CManGuiTolOpt*>(PropertyPage::sheet()); }

CManToolPageOwner* CManGuiToolPage::owner() const {
  CManGuiTolOpt* s = sheet();
  return s ? s->owner() : nullptr;
}

bool CManGuiToolPage::IsSheetFailed() const {
  CManGuiTolOpt* s = sheet();
  return s != nullptr && s->IsFailed();
}

void CManGuiToolPage::ReportOutOfMemory() {
  if (CManGuiTolOpt* s = sheet()) s->SetFailed();
  ManMessageBox(kMsgOutOfMemory);
  if (CManToolPageOwner* o = owner()) {
    o->EnableOk(false);
    o->ClearPendingChanges();
  }
}

CManGuiTolOpt::~CManGuiTolOpt() = default;

CManGuiToolPage* CManGuiTolOpt::GetPageOfCode(int code) {
  switch (code) {
    case kManPageGeneral: return GetGeneralPage();
    case kManPageMcu: return GetMcuPage();
    case kManPageCompiler: return GetCompilerPage();
    case kManPageAssembler: return GetAssemblerPage();
    case kManPageLinker: return GetLinkerPage();
    case kManPageLibrarian: return GetLibrarianPage();
    case kManPageConverter: return GetConverterPage();
    case kManPageDebug: return GetDebugPage();
    default: return nullptr;
  }
}

void CManGuiTolOpt::InsertPageInOrder(CManGuiToolPage& page) {
  if (GetPageIndex(&page) >= 0) return;
  int index = 0;
  while (index < GetPageCount() && GetPage(index).page_code() < page.page_code()) ++index;
  InsertPage(index, page);
}

int CManGuiTolOpt::OnHelp(int context_type) const {
  if (context_type != kHelpContextWindow) return 0;
  const CManGuiToolPage* page = GetActivePage();
  return page ? page->HelpId() : 0;
}

void ManRegisterToolPage(int page_code, ManToolPageMaker maker) {
  if (page_code >= 0 && page_code < kManPageCount) makers()[page_code] = std::move(maker);
}

bool ManHasToolPage(int page_code) { return makers().count(page_code) != 0; }

CManGuiToolPagePlaceholder::CManGuiToolPagePlaceholder(int page_code, std::string caption)
    : CManGuiToolPage(spec_, page_code),
      spec_{CManGuiTolOptSeries::SlotTemplate(page_code), 0, nullptr, "MS Shell Dlg", 9, 210, 219, {}} {
  title = std::move(caption);
}

const char* CManGuiTolOptSeries::SlotCaption(int code) {
  if (code < 0 || code >= kManPageCount) return "";
  return ManGetHost().language_id() == kManLanguageJapanese ? kSlots[code].ja : kSlots[code].en;
}

int CManGuiTolOptSeries::SlotTemplate(int code) {
  return code >= 0 && code < kManPageCount ? kSlots[code].template_id : 0;
}

CManGuiTolOptSeries::CManGuiTolOptSeries(std::string caption) : CManGuiTolOpt(std::move(caption)) {
  for (int code = 0; code < kManPageCount; ++code) {
    auto it = makers().find(code);
    if (it != makers().end() && it->second) pages_[code] = it->second();
    // A maker that gives nothing leaves the slot to the placeholder: the
    // accessors never answer none.
    if (!pages_[code]) pages_[code] = std::make_unique<CManGuiToolPagePlaceholder>(code, SlotCaption(code));
    if (pages_[code]->title.empty()) pages_[code]->title = SlotCaption(code);
  }
  for (auto& p : pages_) AddPage(*p);
}

CManGuiTolOptSeries::~CManGuiTolOptSeries() {
  for (int code = kManPageCount - 1; code >= 0; --code) pages_[code].reset();
}

std::unique_ptr<CManGuiTolOpt> ManNewToolOptionSheet() { return std::make_unique<CManGuiTolOptSeries>(); }

namespace {

ManToolSheetShow& sheet_show() {
  static ManToolSheetShow show;
  return show;
}

}  // namespace

void ManSetToolSheetShow(ManToolSheetShow show) { sheet_show() = std::move(show); }

int ManRunToolOptionSheet() {
  const ManToolSheetShow& show = sheet_show();
  if (!show) return kManAnswerCancel;
  CManGuiTolOptSeries sheet(ManLoadString(kManStrToolOptionCaption));
  sheet.set_id(static_cast<int>(kManStrToolOptionCaption));
  // The tool pages offer no help button of their own.
  sheet.ShowButton(ui::kSheetHelpId, false);
  return show(sheet) == ui::kSheetOkId ? kManAnswerOk : kManAnswerCancel;
}
