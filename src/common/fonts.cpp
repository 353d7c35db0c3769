#include "fonts.h"

#include <QStringList>

namespace borilkax {

void installFontSubstitutes()
{
    // Qt turns to a substitute only when the face itself is not installed, so these cost nothing
    // where the classic faces are present, and listing the installed faces first is not needed.
    QFont::insertSubstitutions(kSansFace, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kSerifFace, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(kChanceryFace, {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
}

QFont windowFont(const QString &family, double pointSize, bool italic)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setWeight(QFont::Normal);
    f.setItalic(italic);
    return f;
}

} // namespace borilkax
