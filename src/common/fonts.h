#pragma once

#include <QFont>
#include <QString>

namespace borilkax {

// The faces the windows ask for; where the machine lacks one, a free face that covers Greek
// and keeps close to its metrics stands in. Call once at start-up, before any font is made.
void installFontSubstitutes();

QFont windowFont(const QString &family, double pointSize, bool italic = false);

inline const QString kSansFace = QStringLiteral("MS Sans Serif");
inline const QString kSerifFace = QStringLiteral("Times New Roman");
inline const QString kChanceryFace = QStringLiteral("Monotype Corsiva");

} // namespace borilkax
