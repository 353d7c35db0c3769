#pragma once

#include <QFont>
#include <QString>

namespace borilkax {

// The faces the windows ask for; where the machine lacks one, a free face that covers Greek
// and keeps close to its metrics stands in. Call once at start-up, before any font is made.
void installFontSubstitutes();

// The face at the size given; a substitute that sets its lines wider than the face it stands in
// for comes with its own horizontal stretch.
QFont windowFont(const QString &family, double pointSize, bool italic = false);

inline const QString kSansFace = QStringLiteral("MS Sans Serif");
inline const QString kSerifFace = QStringLiteral("Times New Roman");
inline const QString kChanceryFace = QStringLiteral("Monotype Corsiva");

} // namespace borilkax
