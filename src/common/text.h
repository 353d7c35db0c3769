#pragma once

#include <QString>

#include <string_view>

namespace borilkax {

// The program's name: the application name and the title of every message box.
inline const QString kApplicationTitle = QStringLiteral("ΒΟΡΙΛΚΑΞ");

// The core keeps its texts as UTF-8; the windows show them as QString.
inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace borilkax
