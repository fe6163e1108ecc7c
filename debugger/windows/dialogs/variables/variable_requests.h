// The requests of the variable, array-range, watch, logging and boot-ROM
// dialogs, as their callers fill them and the dialogs hand them back:
//   CEditVariableDlg    texts {name, current value text}, values {radix,
//                       size in bytes, 1 for a floating value, 1 when the
//                       current value is the number that follows (the
//                       text is then not read), that number}; the value
//                       record formatted as text comes back
//   CViewArrayRangeDlg  texts {description}, values {element count, first,
//                       last}; first and last come back
//   CViewWatchDlg       texts {expression}, values {watch window 1-4, mode}
//   CCmdLogSettingDlg   texts {log file}, values {state choice, message
//                       choice} (0 enabled / shown, 1 disabled / hidden)
//   CRunBootRomDlg      values {do-not-ask check, answer (0 yes, 1 no,
//                       -1 none)}
#pragma once

#include "ide/shared/host_link.h"

class CEditVariableDlg;
class CViewArrayRangeDlg;
class CViewWatchDlg;
class CCmdLogSettingDlg;
class CRunBootRomDlg;

// Each presets the dialog from the request, or writes its results back.
void DebTakeRequest(CEditVariableDlg& d, const ide::DialogRequest& r);
void DebGiveRequest(CEditVariableDlg& d, ide::DialogRequest& r);
void DebTakeRequest(CViewArrayRangeDlg& d, const ide::DialogRequest& r);
void DebGiveRequest(CViewArrayRangeDlg& d, ide::DialogRequest& r);
void DebTakeRequest(CViewWatchDlg& d, const ide::DialogRequest& r);
void DebGiveRequest(CViewWatchDlg& d, ide::DialogRequest& r);
void DebTakeRequest(CCmdLogSettingDlg& d, const ide::DialogRequest& r);
void DebGiveRequest(CCmdLogSettingDlg& d, ide::DialogRequest& r);
void DebTakeRequest(CRunBootRomDlg& d, const ide::DialogRequest& r);
void DebGiveRequest(CRunBootRomDlg& d, ide::DialogRequest& r);
