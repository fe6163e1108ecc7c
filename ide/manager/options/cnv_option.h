// The load-module converter's options (tool kind 4) of a project (".opv"):
// which of the converter programs turns the load module into an image,
// its record types and the shaping of the image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ide/manager/options/tool_option.h"

class CnvSettingsSummary;

// The output format none is chosen (the project keeps the format; the
// option texts never hold it).
inline constexpr int kCnvNoFormat = -1;
inline constexpr const char* kCnvDefaultFill = "0xFF";

class CToolOptionCnv : public CToolOption {
 public:
  CToolOptionCnv();
  CToolOptionCnv(const CToolOptionCnv& other);
  CToolOptionCnv& operator=(const CToolOptionCnv&) = delete;
  ~CToolOptionCnv() override;
  // Everything; null changes nothing.
  void CopyFrom(const CToolOptionCnv* other);
  // The items of the summary the user changed.
  void ApplyChangeSet(const CnvSettingsSummary* summary);

  int GetToolKind() const override { return 4; }
  int SetOption(int index, const ManOptionValue& value, int item, int reserved = 0) override;
  // No command without an output format among the eight: there is no
  // program to run.
  int MakeCommandLine(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& out, std::string_view build_info, size_t out_size) override;
  int MakeCommandText(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& command, std::string& build_info) override;
  // context is the project's output format; an empty option text keeps
  // the object as it is.
  int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                  const int32_t* abi_type) override;
  // A fill value or range that is no number, a range of other than two
  // parts, reversed or beyond the record type, is left out.
  std::string RenderOptions(int for_entry, int without_inputs, int complete) override;
  int ParseOptions(std::string_view text) override;
  // 1 the image, 4 the option file; with no output format out stays as it
  // is and the answer is 0.
  int GetFileName(std::string& out, size_t size, int which, int project_level) override;
  int GetOptionValue(int index, std::string& out) override;
  void SetOtherOptions(std::string_view text) override { v_.other_options = std::string(text); }
  std::string GetOtherOptions() const override { return v_.other_options; }

  void SetStartMessage(int32_t on) { v_.start_message = on; }
  int32_t GetStartMessage() const { return v_.start_message; }
  void SetOutputFormat(int format) { v_.output_format = format; }
  int GetOutputFormat() const { return v_.output_format; }
  void SetNoDefaultOptionFile(int32_t on) { v_.no_default_option_file = on; }
  int32_t GetNoDefaultOptionFile() const { return v_.no_default_option_file; }
  // 0 none, 1 to 3 S1 to S3 (format 0); I16 to I32 (format 3).
  void SetSrecType(int type) { v_.srec_type = type; }
  int GetSrecType() const { return v_.srec_type; }
  void SetHexType(int type) { v_.hex_type = type; }
  int GetHexType() const { return v_.hex_type; }
  void SetAdjust(int32_t on) { v_.adjust = on; }
  int32_t GetAdjust() const { return v_.adjust; }
  void SetFillValue(std::string_view text) { v_.fill = std::string(text); }
  std::string GetFillValue() const { return v_.fill; }
  void SetEntryRecord(int32_t on) { v_.entry_record = on; }
  int32_t GetEntryRecord() const { return v_.entry_record; }
  // "START,END".
  void SetOutputRange(std::string_view text) { v_.range = std::string(text); }
  std::string GetOutputRange() const { return v_.range; }

 private:
  struct Values {
    int32_t start_message = 0;
    int output_format = kCnvNoFormat;
    int32_t no_default_option_file = 0;
    std::string other_options;
    int srec_type = 0;
    int hex_type = 0;
    int32_t adjust = 0;
    std::string fill = kCnvDefaultFill;
    int32_t entry_record = 0;
    std::string range;
  };

  std::optional<std::string> Command(std::string_view build_info, std::string_view option_file);

  Values v_;
};

// The switch lines of the format's record types and shaping, as the
// object and the summary's preview write them: for format 0 the S-record
// type, for format 3 the HEX type and the start-address record, and for
// both with adjust the fill value and the range the converter takes.
void ManAppendCnvFormatLines(std::string& out, int format, int srec_type, int hex_type, int entry_record, int adjust,
                             std::string_view fill, std::string_view range);
// The image a format makes of the load module, as a name pattern; none
// outside the eight formats.
std::optional<std::string> ManCnvOutputPattern(int format);
