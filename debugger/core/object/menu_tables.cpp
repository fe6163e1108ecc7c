// The debugger's menu commands as the host's menus show them: the items
// the host's customisation asks for, and the module's own menus made from
// the command table.
#include "debugger/core/object/menu_tables.h"

#include <iterator>

#include "common/ui/model/resources.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/object/menu_captions.h"

namespace {

constexpr CustomizeItem kFileItems[] = {
    {35200, 2, "FileLdDbgsrc", "ｿｰｽﾌｧｲﾙを開く"},
    {35201, 1, "FileLdPrc", "ﾌﾟﾛｼｼﾞｬﾌｧｲﾙを開いて実行"},
    {35202, 1, "FileLdObj", "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙをﾛｰﾄﾞ"},
    {35203, 1, "FileLdBin", "ﾊﾞｲﾅﾘﾌｧｲﾙを開く"},
    {35204, 1, "FileLdCov", "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙを開く"},
    {35205, 1, "FileLdAli", "ｴｲﾘｱｽﾌｧｲﾙを開く"},
    {35206, 1, "FileLdSup", "ｾｯﾄｱｯﾌﾟﾌｧｲﾙを開く"},
    {35207, 1, "FileSvBin", "ﾊﾞｲﾅﾘﾌｧｲﾙを以前の領域にｾｰﾌﾞ"},
    {35208, 1, "FileSvCov", "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙを同じﾌｧｲﾙへｾｰﾌﾞ"},
    {35209, 1, "FileSvAli", "ｴｲﾘｱｽﾌｧｲﾙを同じﾌｧｲﾙへｾｰﾌﾞ"},
    {35210, 1, "FileSvSup", "ｾｯﾄｱｯﾌﾟﾌｧｲﾙを同じﾌｧｲﾙへｾｰﾌﾞ"},
    {35211, 1, "FileSvaBin", "ﾊﾞｲﾅﾘﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
    {35212, 1, "FileSvaCov", "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
    {35213, 1, "FileSvaAli", "ｴｲﾘｱｽﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
    {35214, 1, "FileSvaSup", "ｾｯﾄｱｯﾌﾟﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
    {35215, 2, "FileCloseDbg", "閉じる"},
};
static_assert(std::size(kFileItems) == 16);
constexpr CustomizeItem kViewItems[] = {
    {35400, 1, "ViewSymbol", nullptr},
    {35401, 1, "ViewAssembly", nullptr},
    {35402, 1, "ViewAsmPc", nullptr},
    {35403, 1, "ViewSrcPc", nullptr},
    {35543, 1, "ViewSrcDef", nullptr},
    {35404, 1, "ViewSrcCov", nullptr},
    {35405, 1, "ViewSrcMix", nullptr},
    {35406, 0, "ViewSrcDisp", nullptr},
    {35407, 0, "ViewSrcMulti", nullptr},
    {35408, 0, "ViewSrcAsk", nullptr},
    {35409, 1, "ViewSrcActive", nullptr},
    {35410, 1, "ViewRegister", nullptr},
    {35411, 1, "ViewRegSel", nullptr},
    {35412, 1, "ViewRegEdt", nullptr},
    {35413, 0, "ViewRegHflg", nullptr},
    {35414, 1, "ViewRegIflg", nullptr},
    {35415, 1, "ViewRegSflg", nullptr},
    {35416, 1, "ViewRegTflg", nullptr},
    {35417, 1, "ViewRegNflg", nullptr},
    {35418, 1, "ViewRegZflg", nullptr},
    {35419, 1, "ViewRegVflg", nullptr},
    {35420, 1, "ViewRegCflg", nullptr},
    {35542, 0, "ViewRegSvflg", nullptr},
    {35421, 1, "ViewMemory", nullptr},
    {35422, 1, "ViewMemTyp", nullptr},
    {35423, 1, "ViewMemBit", nullptr},
    {35424, 1, "ViewMemByte", nullptr},
    {35425, 1, "ViewMemHalf", nullptr},
    {35426, 1, "ViewMemWord", nullptr},
    {35427, 1, "ViewMemEdt", nullptr},
    {35428, 1, "ViewMemCmp", nullptr},
    {35429, 1, "ViewMemSch", nullptr},
    {35430, 1, "ViewMemSpc", nullptr},
    {35431, 1, "ViewMemFil", nullptr},
    {35432, 1, "ViewMemCpy", nullptr},
    {35433, 1, "ViewMemEmlcpy", nullptr},
    {35434, 1, "ViewMemEmlvry", nullptr},
    {35435, 1, "ViewLocal", nullptr},
    {35436, 1, "ViewWatch", nullptr},
    {35437, 1, "ViewWchAdd", nullptr},
    {35438, 1, "ViewWchEdt", nullptr},
    {35439, 1, "ViewWchDel", nullptr},
    {35440, 1, "ViewTrace", nullptr},
    {35441, 1, "ViewTrcInst", nullptr},
    {35442, 1, "ViewTrcCyc", nullptr},
    {35443, 1, "ViewTrcSrc", nullptr},
    {35444, 1, "ViewTrcSet", nullptr},
    {35445, 1, "ViewTrcSch", nullptr},
    {35446, 1, "ViewTrcSchaddt", nullptr},
    {35447, 1, "ViewTrcSchadr", nullptr},
    {35448, 1, "ViewTrcSchdat", nullptr},
    {35449, 1, "ViewTrcClr", nullptr},
    {35450, 1, "ViewTrcBack", nullptr},
    {35451, 1, "ViewTrcBackCur", nullptr},
    {35452, 1, "ViewTrcBackPre", nullptr},
    {35453, 1, "ViewTrcBackNext", nullptr},
    {35454, 1, "ViewTrcDetail", nullptr},
    {35455, 1, "ViewTrcDarea", nullptr},
    {35456, 1, "ViewTrcFilter", nullptr},
    {35457, 1, "ViewTrcTrigger", nullptr},
    {35458, 1, "ViewTtrace", nullptr},
    {35459, 1, "ViewTtrcSet", nullptr},
    {35460, 1, "ViewTtrcSch", nullptr},
    {35461, 1, "ViewTtrcClr", nullptr},
    {35462, 1, "ViewMtrace", nullptr},
    {35463, 1, "ViewMtrcClr", nullptr},
    {35464, 1, "ViewMtrcSch", nullptr},
    {35465, 1, "ViewMtrcSet", nullptr},
    {35466, 1, "ViewCoverage", nullptr},
    {35467, 1, "ViewCovClear", nullptr},
    {35468, 1, "ViewCovDisp1", nullptr},
    {35469, 1, "ViewCovDisp16", nullptr},
    {35470, 1, "ViewCovResult", nullptr},
    {35471, 1, "ViewCovSet", nullptr},
    {35472, 1, "ViewPerformance", nullptr},
    {35473, 1, "ViewPfmSet", nullptr},
    {35474, 1, "ViewPfmScale", nullptr},
    {35475, 1, "ViewPfmClear", nullptr},
    {35476, 1, "ViewCommand", nullptr},
    {35477, 1, "ViewCmdEcho", nullptr},
    {35478, 1, "ViewCmdSup", nullptr},
    {35479, 1, "ViewCmdAli", nullptr},
    {35480, 1, "ViewCmdDbg", nullptr},
    {35481, 1, "ViewCmdMac", nullptr},
    {35482, 1, "ViewLogOpn", nullptr},
    {35483, 1, "ViewLogSts", nullptr},
    {35484, 1, "ViewLogEna", nullptr},
    {35485, 1, "ViewLogDis", nullptr},
    {35486, 1, "ViewLogCan", nullptr},
    {35487, 1, "ViewLogAll", nullptr},
    {35488, 1, "ViewLogCmd", nullptr},
    {35489, 1, "ViewLogRes", nullptr},
    {35490, 1, "ViewObject", nullptr},
    {35491, 1, "ViewSyscal", nullptr},
    {35492, 1, "ViewRealtimememory", nullptr},
    {35493, 1, "ViewDbgbar", nullptr},
    {35494, 1, "ViewFlagbar", nullptr},
    {35495, 0, "ViewFlashbar", nullptr},
    {35496, 0, "ViewSessionbar", nullptr},
    {35497, 1, "ViewWchAlldel", nullptr},
    {35498, 1, "ViewTrcLog", nullptr},
    {35499, 0, "ViewRegSelflg", nullptr},
    {35500, 0, "ViewRegFlg01", nullptr},
    {35501, 0, "ViewRegFlg02", nullptr},
    {35502, 0, "ViewRegFlg03", nullptr},
    {35503, 0, "ViewRegFlg04", nullptr},
    {35504, 0, "ViewWchElement", nullptr},
    {35505, 0, "ViewWchMemwnd", nullptr},
    {35506, 1, "ViewWatch2", nullptr},
    {35507, 1, "ViewWatch3", nullptr},
    {35508, 1, "ViewWatch4", nullptr},
    {35509, 0, "ViewIo", nullptr},
    {35510, 0, "ViewIoAdd", nullptr},
    {35511, 0, "ViewIoEdt", nullptr},
    {35512, 0, "ViewIoDel", nullptr},
    {35513, 0, "ViewIoAlldel", nullptr},
    {35514, 0, "ViewIoRead", nullptr},
    {35515, 0, "ViewIoAutoupdate", nullptr},
    {35516, 0, "ViewRamcheck", nullptr},
    {35517, 0, "ViewRchkSetup", nullptr},
    {35518, 0, "ViewRchkFile", nullptr},
    {35519, 0, "ViewRchkViewer", nullptr},
    {35520, 2, "ViewAbspage", nullptr},
    {35521, 0, "ViewCovSrcjmp", nullptr},
    {35522, 0, "ViewCurSession", nullptr},
    {35523, 0, "ViewSession0", nullptr},
    {35524, 0, "ViewSession1", nullptr},
    {35525, 0, "ViewSession2", nullptr},
    {35526, 0, "ViewSession3", nullptr},
    {35527, 1, "ViewMemAuto", nullptr},
    {35528, 1, "ViewMem4byte", nullptr},
    {35529, 1, "ViewMem8byte", nullptr},
    {35530, 1, "ViewMem16byte", nullptr},
    {35531, 1, "ViewMem32byte", nullptr},
    {35532, 1, "ViewMem64byte", nullptr},
    {35533, 1, "ViewMemBkmark", nullptr},
    {35534, 1, "ViewTrcTime", nullptr},
    {35535, 1, "ViewTrcctrlbar", nullptr},
    {35536, 1, "ViewTrcRefresh", nullptr},
    {35537, 1, "ViewTrcStart", nullptr},
    {35538, 1, "ViewTrcAbort", nullptr},
    {35539, 1, "ViewTrcInfo", nullptr},
    {35540, 1, "ViewPfmCopy", nullptr},
    {35541, 0, "ViewWchRealtime", nullptr},
    {35544, 0, "ViewTrcCondition", nullptr},
    {35545, 0, "ViewTrcDatacon", nullptr},
    {35546, 1, "ViewSequence", nullptr},
};
static_assert(std::size(kViewItems) == 147);
constexpr CustomizeItem kSetupItems[] = {
    {35700, 1, "SetupMemmap", nullptr},
    {35701, 1, "SetupMemmapundef", nullptr},
    {35702, 1, "SetupMemmapinrom", nullptr},
    {35703, 1, "SetupPort", nullptr},
    {35704, 1, "SetupInport", nullptr},
    {35705, 1, "SetupOutport", nullptr},
    {35706, 1, "SetupIntrpt", nullptr},
    {35707, 1, "SetupDbgenv", nullptr},
    {35727, 1, "SetupDbgsel", nullptr},
    {35708, 2, "SetupEnvDbg", nullptr},
    {35709, 2, "SetupEnvEml", nullptr},
    {35710, 2, "SetupEnvEvt", nullptr},
    {35711, 2, "SetupEnvGo", nullptr},
    {35712, 2, "SetupEnvExe", nullptr},
    {35713, 2, "SetupEnvStep", nullptr},
    {35714, 2, "SetupEnvWch", nullptr},
    {35715, 2, "SetupEnvRdx", nullptr},
    {35716, 2, "SetupEnvMcu", nullptr},
    {35717, 2, "SetupEnvBrk", nullptr},
    {35718, 2, "SetupEnvRfcr", nullptr},
    {35719, 2, "SetupEnvMon", nullptr},
    {35720, 2, "SetupEnvDir", nullptr},
    {35721, 2, "SetupEnvTab", nullptr},
    {35722, 2, "SetupEnvErr", nullptr},
    {35723, 2, "SetupEnvPort", nullptr},
    {35724, 2, "SetupEnvWait", nullptr},
    {35725, 2, "SetupEnvAcc", nullptr},
    {35726, 2, "SetupEnvLoad", nullptr},
    {35728, 1, "SetupCust", nullptr},
    {35729, 1, "SetupFile", nullptr},
    {35730, 1, "SetupInit", nullptr},
    {35731, 2, "SetupFont", nullptr},
    {35732, 2, "SetupColor", nullptr},
    {35740, 0, "SetupEnvMmu", nullptr},
    {35741, 0, "SetupEnvCache", nullptr},
    {35742, 0, "SetupEnvCsmem", nullptr},
    {35743, 1, "SetupEnvRmem", nullptr},
    {35744, 1, "SetupEnvClock", nullptr},
    {35745, 0, "SetupEnvInacc", nullptr},
    {35746, 1, "SetupEnvSpeed", nullptr},
    {35747, 1, "SetupFlashUpload", nullptr},
    {35748, 1, "SetupFlashDownload", nullptr},
    {35749, 1, "SetupFlashErase", nullptr},
    {35750, 0, "SetupSession", nullptr},
};
static_assert(std::size(kSetupItems) == 44);
constexpr CustomizeItem kAddinItems[] = {
    {35550, 1, "RunRun", nullptr},
    {35551, 1, "RunRunWait", nullptr},
    {35552, 1, "RunStepin", nullptr},
    {35553, 1, "RunStepinWait", nullptr},
    {35554, 1, "RunStepover", nullptr},
    {35555, 1, "RunStepoverWait", nullptr},
    {35556, 1, "RunStepout", nullptr},
    {35557, 1, "RunStepoutWait", nullptr},
    {35558, 1, "RunCursor", nullptr},
    {35559, 1, "RunCursorWait", nullptr},
    {35560, 1, "RunPoweron", nullptr},
    {35561, 1, "RunBreak", nullptr},
    {35562, 1, "RunBreakCd", nullptr},
    {35563, 1, "RunBreakDt", nullptr},
    {35564, 1, "RunBreakTsk", nullptr},
    {35565, 1, "RunBreakSys", nullptr},
    {35566, 1, "RunBreakSeq", nullptr},
    {35567, 1, "RunBrkset", nullptr},
    {35568, 1, "RunBrkdelCd", nullptr},
    {35569, 1, "RunBrkdelDt", nullptr},
    {35570, 1, "RunStop", nullptr},
    {35571, 1, "RunReset", nullptr},
    {35572, 1, "RunDbgMode", nullptr},
    {35573, 1, "RunDbgStart", nullptr},
    {35574, 1, "RunDbgEnd", nullptr},
    {35575, 1, "RunLoadTarget", nullptr},
    {35576, 0, "RunResetPw", nullptr},
    {35577, 0, "RunCacheflushData", nullptr},
    {35578, 0, "RunCacheflushInst", nullptr},
    {35579, 0, "RunCacheinvalidateData", nullptr},
    {35580, 1, "RunEventList", nullptr},
    {35581, 1, "RunBrkenable", nullptr},
    {35600, 1, "AnlEvent", nullptr},
    {35601, 1, "AnlSequence", nullptr},
    {35602, 1, "AnlSeqDel", nullptr},
    {35603, 1, "AnlSeqDelay", nullptr},
    {35604, 1, "AnlSeqLchdisp", nullptr},
    {35605, 1, "AnlSeqLchset", nullptr},
    {35606, 1, "AnlSeqSet", nullptr},
    {35607, 1, "AnlSeqCtrl", nullptr},
    {35608, 0, "AnlSeqPattern1", nullptr},
    {35609, 1, "AnlSeqPattern2", nullptr},
    {35610, 1, "AnlStack", nullptr},
    {35611, 1, "AnlTimer", nullptr},
    {35612, 1, "AnlCall", nullptr},
    {35613, 1, "AnlCallClear", nullptr},
    {35614, 1, "AnlVector", nullptr},
    {35615, 1, "AnlExtevent", nullptr},
};
static_assert(std::size(kAddinItems) == 48);

std::span<const CustomizeItem> items_of(CustomizeMenu menu) {
  switch (menu) {
    case CustomizeMenu::kFile: return kFileItems;
    case CustomizeMenu::kView: return kViewItems;
    case CustomizeMenu::kSetup: return kSetupItems;
    case CustomizeMenu::kAddin: return kAddinItems;
    default: return {};
  }
}

}  // namespace

const MenuCommandText* DebMenuCommandText(int id) {
  const CommandRow* row = DebCommandRow(id);
  return row && row->text.caption ? &row->text : nullptr;
}

std::vector<const MenuCommandText*> DebModuleMenu(uint8_t where) {
  std::vector<const MenuCommandText*> items;
  for (const CommandRow& r : DebCommandTable())
    if (r.text.where & where) items.push_back(&r.text);
  return items;
}

size_t DebCustomizeItemCount(CustomizeMenu menu) { return items_of(menu).size(); }

int DebCustomizeItem(CustomizeMenu menu, size_t index, int* id, std::string* name, std::string* prompt, int* kind) {
  const std::span<const CustomizeItem> items = items_of(menu);
  if (index >= items.size()) return 0;
  const CustomizeItem& i = items[index];
  if (id) *id = i.id;
  if (name) *name = i.name;
  if (kind) *kind = i.kind;
  if (prompt) {
    const MenuCommandText* c = DebMenuCommandText(i.id);
    if (ui::language() == ui::Language::kJapanese) {
      *prompt = i.prompt ? i.prompt : c ? c->caption : "";
    } else {
      // The English interface describes an item by its English caption.
      const char* en = DebMenuCaption(i.id, false);
      *prompt = en ? en : "";
    }
  }
  return 1;
}
