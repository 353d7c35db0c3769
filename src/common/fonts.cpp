#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace borilkax {

void installFontSubstitutes()
{
    const QStringList installed = QFontDatabase::families();
    const auto substitute = [&](const QString &face, const QStringList &standIns) {
        if (!installed.contains(face, Qt::CaseInsensitive))
            QFont::insertSubstitutions(face, standIns);
    };
    substitute(kSansFace, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(kSerifFace, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    substitute(kChanceryFace, {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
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
