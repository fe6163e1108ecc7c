// The compiler settings of every project and C source a settings dialog
// shows at once: merged from their compiler objects (a value the objects
// do not share shows as mixed), edited by the compiler pages, shown as a
// preview of the option file and applied back to each object, only what
// the user changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/options/cpl_option.h"
#include "ide/manager/options/summary/asm_summary.h"
#include "ide/manager/options/summary/change_set.h"

inline constexpr uint32_t kCplGroupGeneral = 0x10000, kCplGroupDefines = 0x20000, kCplGroupIncludes = 0x40000,
                          kCplGroupOptimize = 0x80000, kCplGroupTuning = 0x100000, kCplGroupLanguage = 0x200000,
                          kCplGroupCpp = 0x400000, kCplGroupTarget = 0x800000;
inline constexpr uint32_t kCplItemWLevel = 0x4, kCplItemOther = 0x40;  // of the general group
inline constexpr uint32_t kCplItemDefineChanges = 0x1, kCplItemIncludeList = 0x1;
inline constexpr uint32_t kCplItemOptimize = 0x1, kCplItemCodeLong = 0x2, kCplItemDataLong = 0x4;
inline constexpr uint32_t kCplItemXautoValue = 0x200, kCplItemXChanges = 0x400;  // of the tuning group
inline constexpr uint32_t kCplItemModel = 0x1;                                  // of the target group

// The on/off switches the page edits, each with its change pair.
enum CplSwitch : int {
  kCplSwV,
  kCplSwG,
  kCplSwXdof,
  kCplSwXauto,
  kCplSwB,
  kCplSwNoAutoInstantiation,
  kCplSwOldForInit,
  kCplSwAlternativeTokens,
  kCplSwRamConst,
  kCplSwitchCount,
};

struct CplSwitchRow {
  CplSwitch which;
  ManCplSupport support;
  uint32_t group, item;
  int32_t (CToolOptionCpl::*get)() const;
  void (CToolOptionCpl::*set)(int32_t);
};
inline constexpr CplSwitchRow kCplSwitchRows[] = {
    {kCplSwV, kCplSupV, kCplGroupGeneral, 0x1, &CToolOptionCpl::GetSwitchV, &CToolOptionCpl::SetSwitchV},
    {kCplSwG, kCplSupG, kCplGroupGeneral, 0x2, &CToolOptionCpl::GetSwitchG, &CToolOptionCpl::SetSwitchG},
    {kCplSwXdof, kCplSupXdof, kCplGroupGeneral, 0x20, &CToolOptionCpl::GetSwitchXdof,
     &CToolOptionCpl::SetSwitchXdof},
    {kCplSwXauto, kCplSupXauto, kCplGroupTuning, 0x100, &CToolOptionCpl::GetXautoEnabled,
     &CToolOptionCpl::SetXautoEnabled},
    {kCplSwB, kCplSupB, kCplGroupLanguage, 0x80, &CToolOptionCpl::GetSwitchB, &CToolOptionCpl::SetSwitchB},
    {kCplSwNoAutoInstantiation, kCplSupNoAutoInstantiation, kCplGroupCpp, 0x1,
     &CToolOptionCpl::GetNoAutoInstantiation, &CToolOptionCpl::SetNoAutoInstantiation},
    {kCplSwOldForInit, kCplSupOldForInit, kCplGroupCpp, 0x4, &CToolOptionCpl::GetOldForInit,
     &CToolOptionCpl::SetOldForInit},
    {kCplSwAlternativeTokens, kCplSupAlternativeTokens, kCplGroupCpp, 0x8, &CToolOptionCpl::GetAlternativeTokens,
     &CToolOptionCpl::SetAlternativeTokens},
    {kCplSwRamConst, kCplSupRamConst, kCplGroupTarget, 0x2, &CToolOptionCpl::GetRamConst,
     &CToolOptionCpl::SetRamConst},
};

// The keyword settings, held as on (1) or off (0).
struct CplKeywordRow {
  ManCplKeyword which;
  ManCplSupport support;
  uint32_t group, item;
};
inline constexpr CplKeywordRow kCplKeywordRows[] = {
    {kCplKwStackInfo, kCplSupStackInfo, kCplGroupGeneral, 0x8},
    {kCplKwListInfo, kCplSupListInfo, kCplGroupGeneral, 0x10},
    {kCplKwUnroll, kCplSupUnroll, kCplGroupTuning, 0x1},
    {kCplKwLib, kCplSupLib, kCplGroupTuning, 0x2},
    {kCplKwEopt, kCplSupEopt, kCplGroupTuning, 0x4},
    {kCplKwSchedule, kCplSupScheduleText, kCplGroupTuning, 0x8},
    {kCplKwAddSp, kCplSupAddSp, kCplGroupTuning, 0x40},
    {kCplKwFconst, kCplSupFconst, kCplGroupLanguage, 0x1},
    {kCplKwNoIntLib, kCplSupNoIntLib, kCplGroupLanguage, 0x2},
    {kCplKwNoVolatile, kCplSupNoVolatile, kCplGroupLanguage, 0x4},
    {kCplKwSchar, kCplSupSchar, kCplGroupLanguage, 0x8},
    {kCplKwVantos, kCplSupVantos, kCplGroupLanguage, 0x10},
    {kCplKwVarOrder, kCplSupVarOrder, kCplGroupLanguage, 0x40},
};
static_assert(std::size(kCplKeywordRows) == kCplKeywordCount);

// The indexed settings; a setting with two forms is there with either.
struct CplIndexedRow {
  ManCplIndexed which;
  ManCplSupport support, other_support;
  uint32_t group, item;
};
inline constexpr CplIndexedRow kCplIndexedRows[] = {
    {kCplIdxSchedule, kCplSupScheduleIndex, kCplSupScheduleIndex, kCplGroupTuning, 0x10},
    {kCplIdxGs, kCplSupGs, kCplSupGs, kCplGroupTuning, 0x20},
    {kCplIdxAlias, kCplSupAlias, kCplSupAlias, kCplGroupTuning, 0x80},
    {kCplIdxA, kCplSupAIndex2, kCplSupAIndex3, kCplGroupTuning, 0x800},
    {kCplIdxArg, kCplSupArg, kCplSupArg, kCplGroupTuning, 0x1000},
    {kCplIdxSwpl, kCplSupSwpl, kCplSupSwpl, kCplGroupTuning, 0x2000},
    {kCplIdxPredicate, kCplSupPredicate, kCplSupPredicate, kCplGroupTuning, 0x4000},
    {kCplIdxNe, kCplSupNe, kCplSupNe, kCplGroupTuning, 0x8000},
    {kCplIdxBit, kCplSupBit, kCplSupBit, kCplGroupLanguage, 0x20},
    {kCplIdxJ, kCplSupJIndex2, kCplSupJIndex3, kCplGroupLanguage, 0x100},
    {kCplIdxT, kCplSupT, kCplSupT, kCplGroupCpp, 0x2},
};
static_assert(std::size(kCplIndexedRows) == kCplIndexedCount);

// A name of the -x list: in every object (1) or in some only (0).
struct CplXItem {
  std::string text;
  uint8_t present = 1;
  bool operator==(const CplXItem&) const = default;
};
// An edit of the -x list: a new name, a name removed, or a name of the
// merged list (item) given to every object.
inline constexpr int kCplXAdd = 1, kCplXRemove = 2, kCplXExisting = 3;
struct CplXChange {
  std::string text;
  int operation = 0;
  int item = -1;
};

class CplSettingsSummary {
 public:
  void Reset();
  // The changes, the define edits and the -x edits forgotten.
  void ClearChanges();
  // The -x edits withdrawn: a name of the merged list given to every
  // object goes back to being in some only.
  void UndoXChanges();
  void AddDefineChange(const AsmMacroItem& item, int operation);
  // item is the merged list's index for kCplXExisting, whose text it
  // takes.
  void AddXChange(const std::string& text, int operation, int item = -1);
  void Fill(const CToolOptionCpl& option);
  // Fill for the first object; of each further one what differs becomes
  // mixed.
  void Merge(const CToolOptionCpl& option);
  // The option file's switches as the page shows them; empty unfilled.
  std::string MakePreviewText() const;

  ManChangeSet changes;
  int filled = 0;
  std::array<int32_t, kCplSupportCount> supported{};
  std::string chip;
  std::string cpu_info_file;
  std::vector<AsmMacroChange> define_changes;
  std::vector<CplXChange> x_changes;
  int32_t abi_type = -1;
  std::array<uint8_t, kCplSwitchCount> switches{};
  std::array<uint8_t, kCplKeywordCount> keywords{};
  // Whether the objects hold a keyword's text at all: one they leave empty
  // writes no line, whatever its off text ("NOADDSP") would say.
  std::array<uint8_t, kCplKeywordCount> keyword_texts{};
  std::array<int, kCplIndexedCount> indexes{};
  int w_level = 0;
  std::string other_options;
  std::vector<AsmMacroItem> defines;
  std::vector<std::string> includes;
  int optimize_level = 0;  // 0 to 4, 5 for 4 with SPEED, 6 for 3 with SIZE
  int code_long = 0, data_long = 0;
  std::string xauto_value;
  std::vector<CplXItem> x_items;
  int model = 0;
};
