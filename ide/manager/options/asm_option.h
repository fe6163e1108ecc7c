// The assembler's options (tool kind 1) of a project (".opa") or of one
// assembler source of its own (".ops").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ide/manager/options/tool_option.h"

class AsmSettingsSummary;

// The options a series may offer, one flag each (1 offered); an option not
// offered is refused by SetOption and never rendered, though a parse still
// keeps what a text gives for it.
enum ManAsmOffer : int {
  kAsmOfferDebug,            // g
  kAsmOfferStartMessage,     // V
  kAsmOfferDefine,           // D
  kAsmOfferUndefine,         // U
  kAsmOfferInclude,          // I
  kAsmOfferOptimize,         // O
  kAsmOfferFpu,              // FPU
  kAsmOfferAccProtect,       // sa
  kAsmOfferListFile,         // lf, from the list page
  kAsmOfferListFileGeneral,  // lf, from the general page
  kAsmOfferInfoList,         // linf
  kAsmOfferSourceList,       // lsrc
  kAsmOfferSectionList,      // lsec
  kAsmOfferCrossRefList,     // lcros
  kAsmOfferIncludeFileList,  // linc
  kAsmOfferMacroList,        // lexp
  kAsmOfferNoPageBreak,      // pl 0
  kAsmOfferPageLength,       // pl
  kAsmOfferPageWidth,        // pw
  kAsmOfferTabWidth,         // tab
  kAsmOfferWarning,          // w
  kAsmOfferNoDefaultOptions, // Xdof
  kAsmOfferIncludeInfo,      // @Hf, on the command line
  kAsmOfferCpuInfo,          // cif, on the command line
  kAsmOfferRegisterParam,    // rp, when the project's ABI type is 1
  kAsmOfferCount,
};
static_assert(kAsmOfferCount == 25);

// The five on/off lists, in the order of their records (linf ... linc).
enum ManAsmList : int { kAsmListInfo, kAsmListSource, kAsmListSection, kAsmListCrossRef, kAsmListIncludeFile };
inline constexpr int kAsmListCount = 5;

class CToolOptionAsm : public CToolOption {
 public:
  CToolOptionAsm();
  // Everything, the ABI reference too.
  CToolOptionAsm(const CToolOptionAsm& other);
  CToolOptionAsm& operator=(const CToolOptionAsm&) = delete;
  ~CToolOptionAsm() override;
  // Everything but the ABI reference; null changes nothing.
  void CopyFrom(const CToolOptionAsm* other);
  // The options the user changed on the summary's pages, where this
  // object offers them; a value still mixed is never written.
  void ApplyChangeSet(const AsmSettingsSummary* summary);

  int GetToolKind() const override { return 1; }
  void SetAbiTypeRef(const int32_t* abi_type) override { abi_type_ = abi_type; }
  int SetOption(int index, const ManOptionValue& value, int item, int reserved = 0) override;
  int MakeCommandLine(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& out, std::string_view build_info, size_t out_size) override;
  int MakeCommandText(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& command, std::string& build_info) override;
  int MakePreprocessCommandLine(std::string_view source, std::string_view option_file, std::string_view output_file,
                                std::string_view cpu_info_file, std::string& out, size_t out_size) override;
  std::string GetPreprocessOptionText() override { return RenderPreprocessOptions(); }
  // context is not used.
  int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                  const int32_t* abi_type) override;
  std::string RenderOptions(int for_entry, int without_inputs, int complete) override;
  std::string RenderPreprocessOptions() override;
  int ParseOptions(std::string_view text) override;
  void SetOtherOptions(std::string_view text) override { v_.other_options = std::string(text); }
  std::string GetOtherOptions() const override { return v_.other_options; }
  int GetIncludeCount() const override { return static_cast<int>(v_.includes.size()); }
  // A folder in double quotes loses them.
  void SetIncludeList(const std::vector<std::string>& folders) override;
  void SetInclude(int index, std::string_view folder) override;
  std::string GetInclude(int index) const override;
  void InsertInclude(int index, std::string_view folder) override;
  void RemoveInclude(int index) override;

  int32_t GetOffered(ManAsmOffer which) const { return offered_[which]; }
  void SetOffered(ManAsmOffer which, int32_t on) { offered_[which] = on; }
  int GetProjectLevel() const { return v_.project_level; }

  void SetDebugInfo(int32_t on) { v_.debug_info = on; }
  int32_t GetDebugInfo() const { return v_.debug_info; }
  void SetStartMessage(int32_t on) { v_.start_message = on; }
  int32_t GetStartMessage() const { return v_.start_message; }
  // The lists sized to n empty elements.
  void SetDefineCount(int n);
  // The name, or the name, "=" and the value when it has one.
  void SetDefine(int index, const ManNameValue& define);
  void SetDefineList(const std::vector<std::string>& defines) { v_.defines = defines; }
  int GetDefineCount() const { return static_cast<int>(v_.defines.size()); }
  // The element split at "=": the name, and the value when the element is
  // exactly a name and a value.
  ManNameValue GetDefine(int index) const;
  const std::vector<std::string>& GetDefineList() const { return v_.defines; }
  void SetUndefineCount(int n);
  void SetUndefine(int index, std::string_view name);
  void SetUndefineList(const std::vector<std::string>& names) { v_.undefines = names; }
  int GetUndefineCount() const { return static_cast<int>(v_.undefines.size()); }
  const std::vector<std::string>& GetUndefineList() const { return v_.undefines; }
  std::string GetUndefine(int index) const;
  void SetIncludeCount(int n);
  // A negative level removes the switch; -1 when it is not given.
  void SetOptimizeLevel(int level);
  int GetOptimizeLevel() const;
  // 0 no FPU switch; n the switch with the channel n - 1.
  void SetFpuChannel(int channel);
  int GetFpuChannel() const;
  void SetAccumulatorProtect(int32_t on) { v_.acc_protect = on; }
  int32_t GetAccumulatorProtect() const { return v_.acc_protect; }
  void SetListFile(int32_t on) { v_.list_file = on; }
  int32_t GetListFile() const { return v_.list_file; }
  void SetListFileGeneral(int32_t on) { v_.list_file_general = on; }
  int32_t GetListFileGeneral() const { return v_.list_file_general; }
  void SetInfoList(int on) { SetList(kAsmListInfo, on); }
  void SetSourceList(int on) { SetList(kAsmListSource, on); }
  void SetSectionList(int on) { SetList(kAsmListSection, on); }
  void SetCrossRefList(int on) { SetList(kAsmListCrossRef, on); }
  void SetIncludeFileList(int on) { SetList(kAsmListIncludeFile, on); }
  int GetInfoList() const { return GetList(kAsmListInfo); }
  int GetSourceList() const { return GetList(kAsmListSource); }
  int GetSectionList() const { return GetList(kAsmListSection); }
  int GetCrossRefList() const { return GetList(kAsmListCrossRef); }
  int GetIncludeFileList() const { return GetList(kAsmListIncludeFile); }
  // "ON" for on, "OFF" for off; 1 when the text is "ON".
  void SetList(ManAsmList which, int on);
  int GetList(ManAsmList which) const;
  // The stored text: "ON", "OFF" or empty (not given).
  const std::string& GetListText(ManAsmList which) const { return v_.lists[which]; }
  // 0 "OFF", 1 "ON", 2 "OBJ", another number none; -1 for none.
  void SetMacroExpansionList(int value);
  int GetMacroExpansionList() const;
  void SetNoPageBreak(int32_t on) { v_.no_page_break = on; }
  int32_t GetNoPageBreak() const { return v_.no_page_break; }
  void SetPageLength(std::string_view text) { v_.page_length = std::string(text); }
  std::string GetPageLength() const { return v_.page_length; }
  void SetPageWidth(std::string_view text) { v_.page_width = std::string(text); }
  std::string GetPageWidth() const { return v_.page_width; }
  void SetTabWidth(std::string_view text) { v_.tab_width = std::string(text); }
  std::string GetTabWidth() const { return v_.tab_width; }
  // A negative level removes the switch; -1 when it is not given.
  void SetWarningLevel(int level);
  int GetWarningLevel() const;
  void SetNoDefaultOptionFile(int32_t on) { v_.no_default_option_file = on; }
  int32_t GetNoDefaultOptionFile() const { return v_.no_default_option_file; }

 protected:
  std::array<int32_t, kAsmOfferCount> offered_{};

 private:
  struct Values {
    int32_t debug_info = 0;
    int32_t start_message = 0;
    std::vector<std::string> defines;
    std::vector<std::string> undefines;
    std::vector<std::string> includes;  // without quotes
    std::string optimize_level;         // decimal; empty: not given
    std::string fpu_channel;            // decimal, the channel the switch names
    int32_t acc_protect = 0;
    int32_t list_file = 0;
    int32_t list_file_general = 0;
    std::array<std::string, kAsmListCount> lists;
    std::string macro_list;
    int32_t no_page_break = 0;
    std::string page_length;
    std::string page_width;
    std::string tab_width;
    std::string warning_level;
    int32_t no_default_option_file = 0;
    std::string other_options;
    int32_t project_level = 1;
  };

  // Whether the list file goes on the command line: the list page's value
  // where that is offered, else the general page's.
  bool ListFileOnCommandLine() const;
  void AppendMacroLines(std::string& out) const;
  // The command line of a run; none when a name holds a double quote.
  std::optional<std::string> Command(std::string_view build_info, std::string_view source,
                                     std::string_view option_file, std::string_view cpu_info_file, bool include_info);

  Values v_;
  const int32_t* abi_type_ = nullptr;
};
