// One system call of the real-time kernel made by the stopped program on
// the user's behalf: the call chosen by name, its parameters typed, the
// program run until the call returned and its result shown.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateIssueSysCall = 2160;

// The parameter labels of the calls that may be issued: their string ids
// and texts; 0 for a field not shown.
struct SysCallLabels {
  int16_t code;
  uint32_t first, second;
};
inline constexpr SysCallLabels kSysCallLabels[] = {
    {-23, 8700, 0},      // STA_TSK 65513
    {-25, 8700, 0},      // TER_TSK 65511
    {-27, 8700, 8707},   // CHG_PRI 65509
    {-33, 8700, 0},      // SUS_TSK 65503
    {-35, 8700, 0},      // RSM_TSK 65501
    {-36, 8700, 0},      // FRSM_TSK 65500
    {-39, 8700, 0},      // WUP_TSK 65497
    {-40, 8700, 0},      // CAN_WUP 65496
    {-55, 8701, 0},      // SIG_SEM 65481
    {-107, 8701, 0},     // PREQ_SEM 65429
    {-48, 8702, 8708},   // SET_FLG 65488
    {-47, 8702, 8708},   // CLR_FLG 65489
    {-63, 8703, 8709},   // SND_MSG 65473
    {-108, 8703, 0},     // PRCV_MSG 65428
    {-104, 8704, 8710},  // PGET_BLK 65432
    {-143, 8704, 8711},  // REL_BLK 65393
    {-94, 8705, 8712},   // ACT_CYC 65442
};
// The label's text by its string id.
const char* DebSysCallLabelText(uint32_t id);

class CIssueSysCallDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CIssueSysCallDlg";
  static constexpr int kNameLabel = 2900, kCall = 2901, kFirstLabel = 2902, kFirst = 2903, kSecondLabel = 2904,
                       kSecond = 2905, kWaitLabel = 2906, kWait = 2907;
  // The call chosen first by its code, -1 for none.
  explicit CIssueSysCallDlg(int preselected = -1);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnSelChange(int id) override;
  // Issues the call and closes whatever its outcome; a parameter that
  // cannot be read keeps the dialog open.
  bool OnOK() override;

  // The fields of the chosen call.
  void UpdateFields();
  // The request as the call's parameter kinds lay it out; false when a
  // parameter cannot be read.
  bool BuildRequest(int16_t& code, int32_t (&param)[3]);
  // 0 when the call ran, else the engine's answer.
  int Issue();

  CHistoryComboBox calls;
  DebValue first, second;
  int preselected;
  std::string result;  // the result line shown after the call
};
