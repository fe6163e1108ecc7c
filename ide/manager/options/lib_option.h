// The librarian's options (tool kind 3) of a library project (".opb"): the
// list of the library, its page layout and the message switches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ide/manager/options/tool_option.h"

class LibSettingsSummary;

// The four contents of the library's list, in the order of their letters
// ("s", "d", "r", "a").
enum ManLibListContent : int { kLibListSections, kLibListDefinitions, kLibListReferences, kLibListAll };
inline constexpr int kLibListContentCount = 4;

class CToolOptionLib : public CToolOption {
 public:
  CToolOptionLib();
  CToolOptionLib(const CToolOptionLib& other);
  CToolOptionLib& operator=(const CToolOptionLib&) = delete;
  ~CToolOptionLib() override;
  // Everything but the ABI reference; null changes nothing.
  void CopyFrom(const CToolOptionLib* other);
  // The items of the summary the user changed.
  void ApplyChangeSet(const LibSettingsSummary* summary);

  int GetToolKind() const override { return 3; }
  void SetAbiTypeRef(const int32_t* abi_type) override { abi_type_ = abi_type; }
  int SetOption(int index, const ManOptionValue& value, int item, int reserved = 0) override;
  int MakeCommandLine(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& out, std::string_view build_info, size_t out_size) override;
  int MakeCommandText(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& command, std::string& build_info) override;
  // The other text is not kept: the librarian takes no options besides.
  int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                  const int32_t* abi_type) override;
  // A page length or width the librarian would refuse is left out.
  std::string RenderOptions(int for_entry, int without_inputs, int complete) override;
  // Switches the object keeps no setting of are dropped.
  int ParseOptions(std::string_view text) override;
  int GetOptionValue(int index, std::string& out) override;

  int32_t GetRegisterParamOffered() const { return rp_offered_; }
  void SetDebugInfo(int32_t on) { v_.debug_info = on; }
  int32_t GetDebugInfo() const { return v_.debug_info; }
  void SetStartMessage(int32_t on) { v_.start_message = on; }
  int32_t GetStartMessage() const { return v_.start_message; }
  void SetMakeList(int32_t on) { v_.make_list = on; }
  int32_t GetMakeList() const { return v_.make_list; }
  void SetListContent(ManLibListContent which, int32_t on) { v_.contents[which] = on; }
  int32_t GetListContent(ManLibListContent which) const { return v_.contents[which]; }
  // The value of -dt as last rendered or parsed.
  const std::string& GetListContentText() const { return v_.contents_text; }
  void SetNoPaging(int32_t on) { v_.no_paging = on; }
  int32_t GetNoPaging() const { return v_.no_paging; }
  void SetPageLength(std::string_view text) { v_.page_length = std::string(text); }
  std::string GetPageLength() const { return v_.page_length; }
  void SetPageWidth(std::string_view text) { v_.page_width = std::string(text); }
  std::string GetPageWidth() const { return v_.page_width; }
  void SetNoDefaultOptionFile(int32_t on) { v_.no_default_option_file = on; }
  int32_t GetNoDefaultOptionFile() const { return v_.no_default_option_file; }

 protected:
  int32_t rp_offered_ = 0;

 private:
  struct Values {
    int32_t debug_info = 0;
    int32_t start_message = 0;
    int32_t make_list = 0;
    std::array<int32_t, kLibListContentCount> contents{};
    std::string contents_text;
    int32_t no_paging = 0;
    std::string page_length;
    std::string page_width;
    int32_t no_default_option_file = 0;
  };

  std::optional<std::string> Command(std::string_view build_info, std::string_view option_file,
                                     std::string_view cpu_info_file);

  Values v_;
  const int32_t* abi_type_ = nullptr;
};

// The letters of the list contents that are on, joined by ",".
std::string ManLibListLetters(const std::array<int32_t, kLibListContentCount>& contents);
// Whether the librarian takes a page length (0, or 20 to 255) or width
// (70 to 1023): decimal digits only.
bool ManLibIsPageLength(std::string_view text);
bool ManLibIsPageWidth(std::string_view text);
