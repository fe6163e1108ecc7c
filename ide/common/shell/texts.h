// The common module's own texts by their resource ids, in Japanese (stored
// as Shift-JIS) and English; the language is the one the host passes to
// InitDLL (17 Japanese, anything else English). The host's texts and the
// other modules' are their own: the ids of different modules overlap.
#pragma once

#include <string>
#include <string_view>

namespace cmn {

enum TextId : int {
  kStrProjectBar = 8018,
  kStrOutputBar = 8019,
  kStrTextFile = 8021,
  kStrOptionSheet = 8022,
  kStrCheckRet = 8023,
  kStrCheckTab = 8024,
  kStrCheckEof = 8025,
  kStrCheckNumber = 8026,
  kStrCheckSpace = 8027,
  kStrCheckRuler = 8028,
  kStrCheckIndent = 8029,
  kStrCheckC = 8030,
  kStrCheckAsm = 8031,
  kStrCheckComment = 8038,
  kStrLauncherMissing = 8040,
  kStrSourceFilter = 8042,
  kStrChooseFindFolder = 8043,
  kStrCreateMissing = 8045,
  kStrOutputWindowKind = 8046,
  kStrOutputLogFilter = 8047,
  kStrFileSheet = 8048,
  kStrBytes = 8049,
  kStrToolRunning = 8051,
  kStrCommonBar = 8066,
  kStrCheckCpp = 8070,
  kStrCLabel = 8072,
  kStrCppLabel = 8073,
  kStrClose = 8067,
  kStrReloadQuestion = 8068,
  kStrToolsPage = 8069,
  kStrCppSourceFilter = 8074,
  kStrEditorFonts = 8080,
  kStrOutputFonts = 8081,
  kStrCheckUser = 8082,
  kStrFindFilesDone = 8083,
  kStrFindFilesStarted = 8084,
  kStrFindFilesAborting = 8085,
  kStrFindEnded = 8060,
  kStrReplaceEnded = 8061,
  kStrFindBar = 8086,
  kStrFound = 8091,
  kStrNotFound = 8092,
  kStrKeywordChanged = 8093,
  // Texts of our own, from 8900 (no resource of the module has these ids).
  kStrLogFilter = 8900,
  kStrLogOpenError = 8901,
  kStrNewFolder = 8902,
  kStrToolsRoot = 8903,
  kStrToolStillRunning = 8904,
  kStrToolFilter = 8905,
  kStrToolRefused = 8906,
  kStrToolDialogCaption = 8907,
  kStrToolTitle = 8908,
  kStrToolPath = 8909,
  kStrToolOptions = 8910,
  kStrToolBrowse = 8911,
  kStrDefaultPageTitle = 8912,
  kStrRecoverQuestion = 8913,
  kStrOpenFailed = 8914,
  kStrSaveFailed = 8915,
  kStrSaveChanges = 8916,
  kStrSettingsNotSaved = 8917,
  kStrEditorNotMade = 8918,
  kStrReloadFailed = 8919,
  kStrNewCaption = 8920,
  kStrNewKinds = 8921,
  kStrInfoPage = 8922,
  kStrInfoName = 8923,
  kStrInfoSize = 8924,
  kStrInfoTime = 8925,
  kStrInfoTab = 8926,
  kStrFontsCaption = 8927,
  kStrSettingsNotRead = 8928,
  kStrControlNotRegistered = 8929,
  kStrControlNotLoaded = 8930,
  kStrControlNotMade = 8931,
};

void set_japanese(bool japanese);
bool japanese();
// The text of an id in the module's language; "" for an unknown id.
std::string_view text(int id);
std::string_view text(int id, bool japanese);
// The text with its "%s" replaced by the argument.
std::string text_with(int id, std::string_view argument);

}  // namespace cmn
