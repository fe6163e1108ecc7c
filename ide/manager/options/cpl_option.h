// The C compiler's options (tool kind 0) of a project (".opc") or of one C
// source of its own (".opp").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ide/manager/options/tool_option.h"

// The settings a series may support, one flag each (1 supported); a
// setting not supported is refused by SetOption and never written, though
// a parse still keeps what a text gives for it.
enum ManCplSupport : int {
  kCplSupG,
  kCplSupV,
  kCplSupDefine,
  kCplSupUndefine,
  kCplSupInclude,
  kCplSupSpeedSize,
  kCplSupOptimize,
  kCplSupAddress,
  kCplSupModel,
  kCplSupRamConst,
  kCplSupWLevel,   // the first form
  kCplSupWLevel2,  // the second form
  kCplSupListInfo,
  kCplSupVantos,
  kCplSupXdof,
  kCplSupAIndex2,  // A1, A4
  kCplSupArg,
  kCplSupAddSp,
  kCplSupXauto,
  kCplSupXList,
  kCplSupUnroll,
  kCplSupAlias,
  kCplSupScheduleText,
  kCplSupEopt,
  kCplSupLib,
  kCplSupStackInfo,
  kCplSupB,
  kCplSupVarOrder,
  kCplSupJIndex2,  // a, c
  kCplSupFconst,
  kCplSupNoIntLib,
  kCplSupNoVolatile,
  kCplSupBit,
  kCplSupSchar,
  kCplSupNoAutoInstantiation,
  kCplSupT,
  kCplSupOldForInit,
  kCplSupAlternativeTokens,
  kCplSupJIndex3,  // e, a, c
  kCplSupInfAsm,   // @INF on the command line
  kCplSupZ,        // @Z on the command line
  kCplSupIncludeInfo,  // @Hf on the command line
  kCplSupCpuInfo,      // cif on the command line
  kCplSupRegisterParam,
  kCplSupGs,
  kCplSupNe,
  kCplSupPredicate,
  kCplSupSwpl,
  kCplSupScheduleIndex,
  kCplSupAIndex3,  // A1, A4, A8
  kCplSupportCount,
};
static_assert(kCplSupportCount == 50);

// The settings that hold an index into a list of keywords.
enum ManCplIndexed : int {
  kCplIdxA,
  kCplIdxArg,
  kCplIdxAlias,
  kCplIdxBit,
  kCplIdxJ,
  kCplIdxT,
  kCplIdxGs,
  kCplIdxNe,
  kCplIdxPredicate,
  kCplIdxSwpl,
  kCplIdxSchedule,
  kCplIndexedCount,
};

// The settings kept as the keyword text they write; each is on or off.
enum ManCplKeyword : int {
  kCplKwListInfo,   // LIST
  kCplKwVantos,     // VANTOS
  kCplKwAddSp,      // ADDSP / NOADDSP
  kCplKwUnroll,     // UNROLL / NOUNROLL
  kCplKwSchedule,   // SCHEDULE / NOSCHEDULE
  kCplKwEopt,       // EOPT / NOEOPT
  kCplKwLib,        // LIB / NOLIB
  kCplKwStackInfo,  // STACK
  kCplKwVarOrder,   // normal
  kCplKwFconst,     // FCONST
  kCplKwNoIntLib,   // NOINTLIB
  kCplKwNoVolatile, // NOVOLATILE
  kCplKwSchar,      // SCHAR
  kCplKeywordCount,
};

class CplSettingsSummary;

class CToolOptionCpl : public CToolOption {
 public:
  CToolOptionCpl();
  // Everything, the ABI reference too.
  CToolOptionCpl(const CToolOptionCpl& other);
  CToolOptionCpl& operator=(const CToolOptionCpl&) = delete;
  ~CToolOptionCpl() override;
  // Everything but the ABI reference; null changes nothing.
  void CopyFrom(const CToolOptionCpl* other);

  int GetToolKind() const override { return 0; }
  void SetAbiTypeRef(const int32_t* abi_type) override { abi_type_ = abi_type; }
  int SetOption(int index, const ManOptionValue& value, int item, int reserved = 0) override;
  int MakeCommandLine(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& out, std::string_view build_info, size_t out_size) override;
  int MakeCommandText(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& command, std::string& build_info) override;
  int MakePreprocessCommandLine(std::string_view source, std::string_view option_file, std::string_view output_file,
                                std::string_view cpu_info_file, std::string& out, size_t out_size) override;
  std::string GetPreprocessOptionText() override { return RenderPreprocessOptions(); }
  // context is the kind of the source member.
  int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                  const int32_t* abi_type) override;
  std::string RenderOptions(int for_entry, int without_inputs, int complete) override;
  std::string RenderPreprocessOptions() override;
  int ParseOptions(std::string_view text) override;
  void SetOtherOptions(std::string_view text) override { v_.other_options = std::string(text); }
  std::string GetOtherOptions() const override { return v_.other_options; }
  int GetIncludeCount() const override { return static_cast<int>(v_.includes.size()); }
  void SetIncludeList(const std::vector<std::string>& folders) override;
  void SetInclude(int index, std::string_view folder) override;
  std::string GetInclude(int index) const override;
  void InsertInclude(int index, std::string_view folder) override;
  void RemoveInclude(int index) override;

  int32_t GetSupported(ManCplSupport which) const { return supported_[which]; }
  void SetSupported(ManCplSupport which, int32_t on) { supported_[which] = on; }
  int GetMemberKind() const { return v_.member_kind; }
  void SetMemberKind(int kind) { v_.member_kind = kind; }
  int GetProjectLevel() const { return v_.project_level; }

  void SetSwitchG(int32_t on) { v_.switch_g = on; }
  int32_t GetSwitchG() const { return v_.switch_g; }
  void SetSwitchV(int32_t on) { v_.switch_v = on; }
  int32_t GetSwitchV() const { return v_.switch_v; }
  void SetSwitchXdof(int32_t on) { v_.switch_xdof = on; }
  int32_t GetSwitchXdof() const { return v_.switch_xdof; }
  void SetSwitchB(int32_t on) { v_.switch_b = on; }
  int32_t GetSwitchB() const { return v_.switch_b; }
  void SetRamConst(int32_t on) { v_.ram_const = on; }
  int32_t GetRamConst() const { return v_.ram_const; }
  void SetNoAutoInstantiation(int32_t on) { v_.no_auto_instantiation = on; }
  int32_t GetNoAutoInstantiation() const { return v_.no_auto_instantiation; }
  void SetOldForInit(int32_t on) { v_.old_for_init = on; }
  int32_t GetOldForInit() const { return v_.old_for_init; }
  void SetAlternativeTokens(int32_t on) { v_.alternative_tokens = on; }
  int32_t GetAlternativeTokens() const { return v_.alternative_tokens; }

  void SetDefineList(const std::vector<std::string>& defines) { v_.defines = defines; }
  const std::vector<std::string>& GetDefineList() const { return v_.defines; }
  // The name, or the name, "=" and the value when it has one.
  void SetDefine(int index, const ManNameValue& define);
  // The element split at every "=": the name, and the value when the
  // element is exactly a name and a value.
  ManNameValue GetDefine(int index) const;
  void SetUndefineList(const std::vector<std::string>& names) { v_.undefines = names; }
  const std::vector<std::string>& GetUndefineList() const { return v_.undefines; }

  // 1 "SPEED", 2 "SIZE", another number none; the getter 1, 2 or 0.
  void SetSpeedSize(int value);
  int GetSpeedSize() const;
  // 0 to 4, or 5 (4 with SPEED) and 6 (3 with SIZE); another number "0".
  void SetOptimizeLevel(int level);
  // 0 to 4 (0 for none, and for a level above 6).
  int GetOptimizeLevel() const;
  const std::string& GetOptimizeText() const { return v_.optimize_level; }
  // 0 short code and data, 1 long data, 2 long code, 3 long both; another
  // number no address list. -1 for a list of no mode.
  void SetAddressMode(int mode);
  int GetAddressMode() const;
  void SetAddressList(const std::vector<std::string>& list) { v_.address_list = list; }
  const std::vector<std::string>& GetAddressList() const { return v_.address_list; }
  // 0 SMALL, 1 MEDIUM, 2 COMPACT, 3 LARGE (another number changes
  // nothing); -1 for none.
  void SetModel(int model);
  int GetModel() const;
  // 0 to 8, another number none; -1 for none.
  void SetWLevel(int level);
  int GetWLevel() const;
  void SetXautoEnabled(int32_t on) { v_.xauto_enabled = on; }
  int32_t GetXautoEnabled() const { return v_.xauto_enabled; }
  // A number of at most 127, kept in decimal; anything else gives "30".
  void SetXautoValue(std::string_view text);
  const std::string& GetXautoValue() const { return v_.xauto_value; }
  void SetXList(const std::vector<std::string>& names) { v_.x_list = names; }
  // The names of a text separated by ",".
  void SetXListText(std::string_view text);
  std::string GetXListText() const;
  const std::vector<std::string>& GetXList() const { return v_.x_list; }

  // The on/off settings kept as their keyword.
  void SetKeyword(ManCplKeyword which, int on);
  int IsKeyword(ManCplKeyword which) const;
  const std::string& GetKeywordText(ManCplKeyword which) const { return v_.keywords[which]; }

  // The indexed settings: the index is kept only where the setting is
  // supported and in its list's range, else 0.
  void SetIndexed(ManCplIndexed which, int index);
  // The index of the keyword (without case) in the setting's list; 0 when
  // none matches.
  void ParseIndexed(ManCplIndexed which, std::string_view keyword);
  int GetIndexed(ManCplIndexed which) const { return v_.indexes[which]; }
  // The setting's line ("-K NOALIAS" and ending) where it is written, else
  // empty.
  std::string FormatIndexed(ManCplIndexed which, std::string_view ending) const;

  // Writes what the page changed, and only that, where this object
  // supports it; null or no change does nothing.
  void ApplyChangeSet(const CplSettingsSummary* summary);

 protected:
  std::array<int32_t, kCplSupportCount> supported_{};

 private:
  struct Values {
    int32_t switch_g = 0;
    int32_t switch_v = 0;
    std::vector<std::string> defines;
    std::vector<std::string> undefines;
    std::vector<std::string> includes;
    std::string speed_size;
    std::string optimize_level;
    std::vector<std::string> address_list;
    std::string model;
    int32_t ram_const = 0;
    std::string w_level;
    std::array<std::string, kCplKeywordCount> keywords;
    int32_t switch_xdof = 0;
    int32_t xauto_enabled = 0;
    std::string xauto_value;
    std::vector<std::string> x_list;
    int32_t switch_b = 0;
    int32_t no_auto_instantiation = 0;
    int32_t old_for_init = 0;
    int32_t alternative_tokens = 0;
    std::string other_options;
    int32_t member_kind = 0;
    int32_t project_level = 1;
    std::array<int32_t, kCplIndexedCount> indexes{};
  };

  bool Supported(ManCplSupport which) const { return supported_[which] != 0; }
  // The list of an indexed setting as the supported form gives it; empty
  // when neither form is supported.
  std::vector<std::string_view> IndexedValues(ManCplIndexed which) const;
  // The settings of an analysed text.
  void TakeParsed(class ManOptionAnalysis& a);
  // The older texts' optimisation words become the four keywords.
  void ConvertOlderText();
  void ConvertOptimisationWords();
  std::optional<std::string> Command(std::string_view build_info, std::string_view source,
                                     std::string_view option_file, std::string_view cpu_info_file, bool full);
  void AppendLanguagePiece(std::string& line) const;
  void AppendMacroLines(std::string& out) const;
  void AppendOptimisationGroup(std::string& out) const;
  std::string ScheduleIndexLine() const;
  void AppendEntryGroup(std::string& out) const;

  Values v_;
  const int32_t* abi_type_ = nullptr;
};
