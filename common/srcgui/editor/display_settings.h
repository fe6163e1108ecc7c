// The built-in editor's display record: the marks and keyword kinds with
// their switch and colour (0x00BBGGRR; -1 until the control has told its
// own), the error-line and search colours, auto indent and the tab width.
// The program owns and stores it; every editor view applies it.
#pragma once

#include <cstdint>
#include <string>

namespace srcgui {

struct DisplayPair {
  int32_t enabled = 0;
  int32_t colour = 0;
};

struct EditorDisplaySettings {
  DisplayPair eof, line, ret, ruler, wide_space, comment, tab;
  int32_t error_tag_colour = 0;
  int32_t auto_indent = 0;
  int32_t tab_number = 0;
  DisplayPair c_key;
  DisplayPair slot1;  // kept at zero: never stored nor used
  DisplayPair asm_key, ext_key, user_func;
  int32_t search_result_colour = 0;
  // C++ keywords: kept in the record for the control, never stored.
  DisplayPair cpp_key{0, -1};
  // The user-function keyword file.
  std::string user_func_file;
};

}  // namespace srcgui
