#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace virav {

// Every text of the window model is Windows-1252 bytes; these two are the only crossings to Qt's strings.
QString FromWindows1252(std::string_view bytes);

// What the candidate typed, as model bytes. A character the code page cannot hold becomes '?', as it would
// have on the platform the data files were written for.
std::string ToWindows1252(const QString& text);

}  // namespace virav
