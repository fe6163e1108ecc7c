/*
 * Copies an imported settings record into a family's compiler data. The general switches go first,
 * then the preset of the one level the import selected; the presets of the other levels stay as
 * loaded. On/off values are reduced to 0 or 1, and a negative warning, language or memory model
 * number keeps what was there. For family 513 the project's memory model and constant placement
 * are set as well.
 */
#include "analyzer/cinspect/options/transfers.h"

#include <algorithm>

namespace cinspect {

namespace {

int flag(int v) { return v != 0 ? 1 : 0; }

void transfer_general(const CCompOptSettings& s, CCompilerData& d) {
  d.DebugInfo = flag(s.DebugInfo);
  if (s.WarningLevel >= 0) d.WarningLevel = s.WarningLevel;
  // Only 513 takes a memory model, and a negative one means that the import named none.
  if (d.Family == FAMILY_513 && s.ImportedMemoryModel >= 0) d.MemoryModel = s.ImportedMemoryModel;
  d.DefaultOptionFile = flag(s.DefaultOptionFile);
  d.LangSignChar = flag(s.LangSignChar);
  d.LangSignBit = flag(s.LangSignBit);
  if (s.StrictANSI >= 0) d.LanguageLevel = s.StrictANSI;
  d.LangIntLib = flag(s.LangIntLib);
  d.LangVolatile = flag(s.LangVolatile);
  d.LangITRON = flag(s.LangITRON);
  // Emptied first, so the imported options replace the loaded text. Each option is followed by a
  // space, the last one too.
  d.OtherOptionsText.clear();
  for (const std::string& o : s.OtherOption) d.OtherOptionsText += o + " ";
  d.OptimizeLevel = s.OptimizeLevel;
  d.AssembleList = flag(s.ImportedAssembleList);
}

// The preset of the selected level; level 0 has no function list, no
// automatic inlining and none of the switches it shares with the others.
void transfer_level(const CCompOptSettings& s, CCompilerData& d, bool is742) {
  // Only the index is limited to the table; the data already received the level number as
  // imported.
  const int level = std::clamp(s.OptimizeLevel, 0, kLevelCount - 1);
  const OptLevelPreset& p = s.Levels[static_cast<size_t>(level)];
  CCompOptLevelData& l = d.LevelData[static_cast<size_t>(level)];
  if (level != 0) {
    bool listed = false;
    if (p.OptSpecifyFuncCnt > 0) {
      // The names are put behind those already listed for this level, so a second transfer into
      // the same data would list them twice.
      l.SpecifyFuncs.insert(l.SpecifyFuncs.end(), p.OptSpecifyFunc.begin(), p.OptSpecifyFunc.end());
      l.InlineFunc = 1;
      listed = true;
    }
    // Needs both the P level and a list from this import; a list that was merely loaded does not
    // count.
    if (level == kLevelP && listed) l.InlineAllFunc = flag(p.OptNoInlineP);
    // Without an imported line limit the loaded InlineLine and SpecifyLine stay as they are.
    if (p.OptInlineLine != 0) {
      l.InlineLine = 1;
      l.SpecifyLine = p.OptSpecifyLine;
    }
    l.Eopt = flag(p.OptEopt);
    l.Alias = flag(p.OptAlias);
    l.UnRoll = flag(p.OptUnRoll);
    l.InlineStdFunc = flag(p.OptInlineStdFunc);
  }
  // Outside the level test above, so this and the switches below are written for level 0 too.
  l.Floating = flag(p.OptFloating);
  if (is742) {
    l.CodeAddress = flag(p.OptCodeAddress);
    l.DataAddress = flag(p.OptDataAddress);
    // Copied as a number, unlike its neighbours, which are cut down to 0 or 1.
    l.StaticData = p.OptStaticData;
    l.Param = flag(p.OptParam);
    l.Schedule = flag(p.OptSchedule);
  } else {
    // The same imported switch lands in another field here than for 742.
    l.ParamArea = flag(p.OptParam);
  }
}

}  // namespace

void TransferImport742(const CCompOptSettings& s, CCompilerData& d) {
  transfer_general(s, d);
  transfer_level(s, d, true);
}

void TransferImport513(const CCompOptSettings& s, CCompilerData& d) {
  transfer_general(s, d);
  transfer_level(s, d, false);
}

void TransferImport318(const CCompOptSettings& s, CCompilerData& d) {
  transfer_general(s, d);
  transfer_level(s, d, false);
}

void TransferMemoryModel513(const CCompOptSettings& s, int& memory_model, int& ramconst) {
  if (s.ImportedMemoryModel >= 0) memory_model = s.ImportedMemoryModel;
  // Unlike the memory model, this is set on each call, so an import without the switch resets it
  // to 0.
  ramconst = s.ImportedRamConst != 0 ? 1 : 0;
}

void transfer_import(int family, const CCompOptSettings& s, CCompilerData& d, int& memory_model, int& ramconst) {
  switch (family) {
    case FAMILY_742: TransferImport742(s, d); break;
    case FAMILY_513:
      TransferImport513(s, d);
      TransferMemoryModel513(s, memory_model, ramconst);
      break;
    case FAMILY_318: TransferImport318(s, d); break;
    // Other families, ANSI32 among them, change neither the data nor the two project values.
    default: break;
  }
}

}  // namespace cinspect
