// What the manager asks of the CPU series it serves: the interrupt and
// address geometry, the chip families and core names, the tools' default
// options and programs, the default environment of the tools, and the
// series' dialogs and tool-option objects. The manager calls these
// operations directly and through ManCpuSeriesQuery; one derived class
// describes one series. The operations stand in the order every series
// class keeps, and the base answers those it has an answer of its own for.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CToolOption;

// What the series reads of a project: the CPU-information items of its
// chip. The project model answers it.
class ManSeriesProject {
 public:
  virtual ~ManSeriesProject() = default;
  // Item n of the chip's row ("RQN16LX" is item 1, the family); empty when
  // the project has none.
  virtual std::string GetCpuInfoItem(int n) = 0;
  // Reads the working items afresh from the CPU-information file.
  virtual void RefreshCpuInfoItems() = 0;
};

// A window object a series operation makes for its caller (the tool-option
// sheet the settings dialog embeds); the window layer derives from it.
class ManWindowObject {
 public:
  virtual ~ManWindowObject() = default;
};

class CCpuSeriesBase {
 public:
  CCpuSeriesBase() = default;
  CCpuSeriesBase(const CCpuSeriesBase&) = delete;
  CCpuSeriesBase& operator=(const CCpuSeriesBase&) = delete;

  virtual ~CCpuSeriesBase() = default;                                        // 0
  virtual int32_t GetVectorCount() const = 0;                                 // 1
  virtual int32_t GetFirstVectorNumber() const = 0;                           // 2
  virtual int32_t GetAddressWidth() const = 0;                                // 3 bits
  virtual int32_t GetInternalIoEnd() const = 0;                               // 4
  virtual int32_t GetDelayedInterruptVector() const = 0;                      // 5
  // The core list: its count, then the core indexes.
  virtual std::span<const int32_t> GetCoreList() const = 0;                   // 6
  // The string id of core name index; 0 (id untouched) past the list.
  virtual int GetCoreNameId(int index, uint32_t& id) const = 0;               // 7
  virtual const int32_t* GetZeroValue() const = 0;                            // 8
  // Family name index; null past the last.
  virtual const char* GetFamilyName(int index) const = 0;                     // 9
  // The chip set-up text a new project starts with; the base has none.
  virtual const char* GetDefaultChipSetup() const { return ""; }              // 10
  virtual std::span<const int32_t> GetIndexArray() const = 0;                 // 11
  virtual uint32_t GetMonitorCombinationVersion() const { return 0; }        // 12
  // 1 when the project's chip is of the FX family; the items are read
  // afresh first unless no_reload.
  virtual int IsFxProject(ManSeriesProject* project, int no_reload) {        // 13
    (void)project;
    (void)no_reload;
    return 0;
  }
  virtual int32_t GetSeriesCount() const { return 1; }                        // 14
  virtual const char* GetFamilyWord() const = 0;                              // 15
  // The manager's default environment table into its settings.
  virtual int WriteDefaultEnvironment() = 0;                                  // 16
  // The default option text of a tool kind; empty past the list.
  virtual std::string GetDefaultToolOptions(int kind) const = 0;              // 17
  // Replaces the default text of a kind the list holds.
  virtual void SetDefaultToolOptions(int kind, std::string_view text) = 0;    // 18
  virtual std::string GetSecondToolOptions(int kind) const = 0;               // 19
  virtual void SetSecondToolOptions(int kind, std::string_view text) = 0;     // 20
  // The program of a tool kind, without an extension; empty past the list.
  virtual std::string GetToolProgramName(int kind) const = 0;                 // 21
  // Tells that the language tools' options are not converted (8316); 0.
  virtual int ShowOptionsNotConverted();                                      // 22
  // The member kind of a file extension (with its dot), without case.
  virtual int GetMemberKindOfExtension(std::string_view extension) const;     // 23
  // A new tool-option object of a kind, the caller's to delete; null for a
  // kind the series has none of.
  virtual CToolOption* CreateToolOption(int kind) = 0;                        // 24
  virtual int GetArgPassingCount() const { return 1; }                        // 25
  virtual uint32_t GetArgPassingNameId(int index) const {                     // 26
    (void)index;
    return 0;
  }
  // The source-file open dialog for the caller's record; 0.
  virtual int OpenSourceFiles(void* record);                                  // 27
  // The tool-option sheet; its answer.
  virtual int RunToolOptionSheet() = 0;                                       // 28
  virtual int Reserved29() = 0;                                               // 29
  // The workspace settings dialog; 0.
  virtual int RunWorkspaceSettings();                                         // 30
  // The chip set-up sheet for the caller's list of chip items; its answer.
  virtual int RunChipSetupSheet(void* chip_items) = 0;                        // 31
  virtual void Reserved32() {}                                                // 32
  virtual void Reserved33() {}                                                // 33
  // A tool-option sheet, not shown; none in the base.
  virtual std::unique_ptr<ManWindowObject> CreateToolOptionSheet() { return nullptr; }  // 34
  // 1 for the project formats the manager reads (1 and 2).
  virtual int AcceptsProjectFormat(int format) const;                         // 35
  virtual int IsNotFxFamily(std::string_view family) const {                  // 36
    (void)family;
    return 1;
  }
  // Sets a tool-option record's extended-option flag.
  virtual void SetExtendedOptionFlag(int32_t& flag) { (void)flag; }           // 37
  // The oldest CPU-information file version the series reads.
  virtual int32_t GetRequiredCpuInfoVersion() const { return 0; }            // 38

  // The series' one data word: the extended-option flag it last gave.
  int32_t GetExtendedOptionWord() const { return word_; }

 protected:
  int32_t word_ = 0;
};
