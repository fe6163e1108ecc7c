// The project's side of the debug set-up: the debugger-type name and the
// emulator model of its chip, the list file to read, whether a set-up's
// target fits, the conversion of set-ups older than version 1.1.0, the
// target the wizard's choices resolve to, and the wizard run that writes
// the file.
#pragma once

#include <cstdint>
#include <string>

class CManConfig;
class CManChipValue;
template <typename T>
class ManList;
using ManChipList = ManList<CManChipValue>;

// The list file the readers use ("wd513.def" under the series library,
// "wdc513.def"/"wdp513.def" for the two ICE types), the field kept for
// the module. The debugger's DLL type text comes from the set-up hooks.
std::string ManGetIceDefinitionFile();
void ManSetIceDefinitionFile(const std::string& path);
// Item 1, item 20 ("0" without it), then "*" and item 57 when above 1,
// of the configuration's chip, or of a CPU-information record (the
// settings dialog's working copy, which need not be applied yet nor be
// the active configuration's). It becomes the current name.
std::string ManGetSetupDbgName(CManConfig* config = nullptr);
std::string ManGetSetupDbgName(const ManChipList& record);
const std::string& ManCurrentSetupDbgName();
// "EQ7097"/"EQ7099" for QT chips, "EQ7041" for RQN16... and RQN8, else "".
std::string ManGetEmulatorModel(CManConfig* config = nullptr);
std::string ManEmulatorModelOf(const std::string& core);
// 1 and the value of item 50; 0 without it; 0 and message 8068 when it
// is not a number.
int ManGetChipMainFreq(int32_t& value, CManConfig* config = nullptr);
// 1 and item 50 of a CPU-information record read as a decimal number; 0
// when the item is missing (or holds no number).
int ManGetSetupInt(int32_t& value, const ManChipList& record);
// Item 48's low 8 bits; 0 without a number there.
int ManGetDebugModePin(CManConfig* config = nullptr);

// The list file read for the project's chip (its stored CPU information):
// 0, or -1 with the reader's message.
int ManReadDebuggerListForProject(CManConfig* config = nullptr);
int ManSetupCheckTarget(CManConfig* config = nullptr);
int ManSetupConvertTarget(CManConfig* config = nullptr);
void ManSetupSelectTarget();

// The wizard itself: 1 when the user finished it (the record then holds
// its values), 0 for any other end. Without one the run is a cancelled
// wizard.
using ManSetupWizardHook = int (*)(const std::string& path);
void ManSetSetupWizardHook(ManSetupWizardHook hook);
// 1 when the wizard finished and the file was written; 0 with 8126 for a
// file that may not be written, with 8052 when writing failed.
int ManRunSetupWizard(const std::string& path);
// The project's check of one of its set-up files, the project tree's
// "Change settings..." and the debugger's call before a session: the
// debugger list read for config's chip as stored, the chip's main clock
// as the set-up's, the wizard on path, and the set-up's member of that
// path marked as current or not. 1 when the wizard wrote the file; 0 when
// the list could not be read or the wizard did not finish (a file the
// run made is not left behind).
int ManCheckDebugSetup(CManConfig* config, const std::string& path);
