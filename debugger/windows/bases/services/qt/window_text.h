// The bytes the debug windows keep, as Qt shows them and back: Shift-JIS
// or EUC pairs as the windows' language has them, else the layer's rule.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString DebDecodeText(std::string_view bytes);
std::string DebEncodeText(const QString& text);
