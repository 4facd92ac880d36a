#pragma once
// Texts between the core and Qt. The core's texts are single-byte strings: control texts and
// messages are Latin-1 on screen (a control text shows its line breaks), file paths are in the
// local 8-bit encoding of the file system.
#include <QString>

#include <string>
#include <string_view>

QString FromLatin1(std::string_view text);
std::string ToLatin1(const QString& text);
QString ControlText(std::string_view text);

QString FromLocal8Bit(std::string_view path);
std::string ToLocal8Bit(const QString& path);
