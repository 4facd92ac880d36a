#pragma once
// Texts between the core and Qt. The core's texts are single-byte strings: control texts are
// Latin-1 on screen (a control text shows its line breaks); messages (fw::Ui) and file paths are
// UTF-8 on every system (on Windows the ANSI code page would lose every character outside it).
#include <QString>

#include <string>
#include <string_view>

QString FromLatin1(std::string_view text);
std::string ToLatin1(const QString& text);
QString ControlText(std::string_view text);
QString MessageText(std::string_view utf8);

QString FromUtf8Path(std::string_view path);
std::string ToUtf8Path(const QString& path);
