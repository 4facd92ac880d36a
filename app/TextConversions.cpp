#include "app/TextConversions.h"

#include "shell/Screen.h"

#include <QByteArray>

QString FromLatin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

std::string ToLatin1(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString ControlText(std::string_view text) { return FromLatin1(shell::WithLineFeeds(std::string(text))); }

QString MessageText(std::string_view utf8) { return FromUtf8Path(shell::WithLineFeeds(std::string(utf8))); }

QString FromUtf8Path(std::string_view path)
{
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string ToUtf8Path(const QString& path)
{
    const QByteArray bytes = path.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
