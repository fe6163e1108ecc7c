// The project's side of the debug set-up: the debugger-type name and the
// emulator model of its chip, the list file to read, whether a set-up's
// target fits, the conversion of set-ups older than version 1.1.0, the
// target the wizard's choices resolve to, and the wizard run that writes
// the file.
#pragma once

#include <cstdint>
#include <string>

class CManConfig;

// The list file the readers use ("wd513.def" under the series library,
// "wdc513.def"/"wdp513.def" for the two ICE types), the field kept for
// the module. The debugger's DLL type text comes from the set-up hooks.
std::string ManGetIceDefinitionFile();
void ManSetIceDefinitionFile(const std::string& path);
// Item 1, item 20 ("0" without it), then "*" and item 57 when above 1.
std::string ManGetSetupDbgName(CManConfig* config = nullptr);
const std::string& ManCurrentSetupDbgName();
// "EQ7097"/"EQ7099" for QT chips, "EQ7041" for RQN16... and RQN8, else "".
std::string ManGetEmulatorModel(CManConfig* config = nullptr);
std::string ManEmulatorModelOf(const std::string& core);
// 1 and the value of item 50; 0 without it; 0 and message 8068 when it
// is not a number.
int ManGetChipMainFreq(int32_t& value, CManConfig* config = nullptr);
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
