// The main program's string resources, by their ids: the texts that come
// in pairs stand with the Japanese text (Shift-JIS bytes) at the even id
// and the English at the next odd id; the numbered messages' texts at
// 40000 + number (Japanese) and 50000 + number (English).
#pragma once

#include <string_view>

namespace hq {

// "" for an id without a text.
std::string_view string_resource(int id);
// The text of a pair in the interface's language: the even id plus 1 for
// English.
std::string_view pair_text(int even_id, bool english);

inline constexpr int kStrOleFailed = 1201;
inline constexpr int kStrRegistryRoot = 1203;  // "Kelvora\Meridax"
inline constexpr int kStrDockingBarSection = 1204;
inline constexpr int kStrPathName = 1205;
inline constexpr int kStrFrameTitle = 8000;
inline constexpr int kStrClassName = 8001;
inline constexpr int kStrNotDebugging = 8018;  // five spaces
inline constexpr int kStrDebugging = 8019;
inline constexpr int kStrOpenWorkspaceQuestion = 8104;
inline constexpr int kStrKeyRewriteQuestion = 8110;
inline constexpr int kStrNotSupported = 8112;
inline constexpr int kStrStarted = 8114;
inline constexpr int kStrAutoLoadQuestion = 8124;
inline constexpr int kStrCancel = 8410;
inline constexpr int kStrClose = 8412;
inline constexpr int kStrNothing = 8418;
inline constexpr int kStrProductWord = 0xE000;  // "Meridax"

inline constexpr int kMessageTextBase = 40000;
inline constexpr int kEnglishMessageOffset = 10000;

}  // namespace hq
