#include "fonts.h"

#include <QFontInfo>
#include <QHash>
#include <QStringList>

namespace borilkax {

namespace {

// Substitutes that set a line wider than the face they stand in for: each is drawn narrower by its
// own horizontal stretch, in percent, so that the texts keep their lines and fit their fixed boxes.
// The point size stays as asked.
struct Stretch {
    const char *face;
    int percent;
};
constexpr Stretch kStretches[] = {
    {"Z003", 88},
};

bool isFace(const QString &used, const QLatin1String &face)
{
    // QFontInfo names a face found in more than one foundry with the foundry appended: "Z003 [urw]".
    return used == face || (used.startsWith(face) && used.mid(face.size()).startsWith(QLatin1String(" [")));
}

// The stretch of each face asked for by name, 0 for none, found once: matching a font to the face
// actually used is the costly part of making it, and the answer depends on the name alone.
QHash<QString, int> &stretchByName()
{
    static QHash<QString, int> stretches;
    return stretches;
}

int stretchFor(const QFont &font)
{
    auto known = stretchByName().constFind(font.family());
    if (known == stretchByName().constEnd()) {
        const QString used = QFontInfo(font).family();
        int stretch = 0;
        for (const Stretch &s : kStretches) {
            if (isFace(used, QLatin1String(s.face)))
                stretch = s.percent;
        }
        known = stretchByName().insert(font.family(), stretch);
    }
    return *known;
}

} // namespace

void installFontSubstitutes()
{
    // Qt turns to a substitute only when the face itself is not installed, so these cost nothing
    // where the classic faces are present, and listing the installed faces first is not needed.
    QFont::insertSubstitutions(kSansFace, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kSerifFace, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(kChanceryFace, {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
    stretchByName().clear(); // a name may now find another face
}

QFont windowFont(const QString &family, double pointSize, bool italic)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setWeight(QFont::Normal);
    f.setItalic(italic);
    if (const int stretch = stretchFor(f))
        f.setStretch(stretch);
    return f;
}

} // namespace borilkax
