/*
 * Splits an error-jump text into its three fields and joins them again; a text without a comma
 * leaves the entry untouched.
 */
#include "ide/manager/util/errjmp_entry.h"

#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

int ManParseErrJumpEntry(std::string_view text, ManErrJmpEntry& entry) {
  const size_t comma = ManFind(text, ",");
  if (comma == std::string_view::npos) {
    ManMessageBox(kManMsgErrJmpFormat, {}, text);
    return 0;
  }
  entry.state = std::string(text.substr(0, comma));
  const std::string_view rest = text.substr(comma + 1);
  size_t last = std::string_view::npos;
  // Each hit replaces the one before, so "OFF,a,//b,//c" gives syntax "a,//b" and comment "c".
  for (size_t at = 0; (at = ManFind(rest, ",//", at)) != std::string_view::npos; at += ManCharLen(rest, at)) last = at;
  if (last == std::string_view::npos) {
    entry.syntax = std::string(rest);
    entry.comment.clear();
  } else {
    entry.syntax = std::string(rest.substr(0, last));
    entry.comment = std::string(rest.substr(last + 3));
  }
  return 1;
}

// Written even for an empty comment, so a ",//" within the syntax survives reading back.
std::string ManFormatErrJumpEntry(const ManErrJmpEntry& e) { return e.state + "," + e.syntax + ",//" + e.comment; }
