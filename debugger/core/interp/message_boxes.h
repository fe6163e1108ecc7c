// The debugger's questions and notices in the host's message boxes: a text
// or a string by number (with "%1" replaced by an argument), the help id
// passed on. Without a host each answers as the user who goes on least
// would (OK, Cancel or No).
#pragma once

#include <cstdint>
#include <string>

int DebMessageBox(const std::string& text, uint32_t help);
int DebMessageBoxOkCancel(uint32_t id, uint32_t help);
int DebMessageBoxOkCancelArg(uint32_t id, const std::string& argument, uint32_t help);
int DebMessageBoxOkCancelText(const std::string& text, uint32_t help);
int DebMessageBoxYesNo(uint32_t id, uint32_t help, int default_no);
int DebMessageBoxYesNoText(const std::string& text, uint32_t help, int default_no);
int DebMessageBoxYesNoArg(uint32_t id, const std::string& argument, uint32_t help);
int DebMessageBoxYesNoCancel(uint32_t id, uint32_t help);
int DebMessageBoxYesNoCancelArg(uint32_t id, const std::string& argument, uint32_t help);
int DebMessageBoxNotSupported(uint32_t help);
