// Every text in a fixed box, in the face that is actually drawn: the laid-out lines, wrapped as the
// control wraps them, with their ink (descenders, accents, italic overhang) inside the rectangle the
// control draws the text into. Measured with the real fonts of the machine, not with the program's own
// numbers.
#include "common/fonts.h"
#include "exercises/layout.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "window_fixture.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <memory>

using namespace borilkax;
using namespace testing;

namespace {

// Where and how a control draws its text.
struct Drawn {
    QRect rect;
    int flags;
};

// A plain-text label draws into its contents rectangle less its margin and, where it has a frame and
// no indent of its own, half an "x" on its aligned sides.
Drawn drawnBy(const QLabel *l)
{
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth())
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    const int align = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    if (indent > 0) {
        r.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                 align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return {r, align};
}

// A push button draws its caption on one line, centred in the style's contents rectangle; the
// wrapping button wraps it there.
Drawn drawnBy(const QPushButton *b)
{
    if (auto *wrapping = qobject_cast<const WrappingButton *>(b))
        return {wrapping->captionRect(), WrappingButton::kTextFlags};
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return {b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b),
            Qt::AlignCenter | Qt::TextShowMnemonic};
}

struct Laid {
    QRectF logical; // the lines' boxes
    QRectF ink;     // the glyphs as drawn
};

// Lays the text out line by line as QPainter::drawText does: lines a leading apart on whole pixels,
// each line aligned by its advance, the block aligned in the rectangle.
Laid layOut(const QFont &font, const QRectF &r, int flags, const QString &text)
{
    const bool wrap = flags & Qt::TextWordWrap;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading, width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? qMax<qreal>(0, r.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent(); // unrounded, unlike line.height()
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();

    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;
    Laid laid{QRectF(r.x() + xoff, r.y() + yoff, width, height), {}};
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = r.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            x = (r.width() - line.horizontalAdvance()) / 2;
        // A glyph run's own bounding rectangle is the line's box; the ink is each glyph's outline box.
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                const QRectF outline = raw.boundingRect(glyphs[g]);
                if (!outline.isEmpty())
                    laid.ink |= outline.translated(at[g] + QPointF(r.x() + x, r.y() + yoff));
            }
        }
    }
    return laid;
}

enum class Window { Main, Author, ProgramInfo, Exercise };

// The window of the row, not shown: fonts, geometry and styles are all set when it is built.
std::unique_ptr<QWidget> build(Window which, Category c, int number)
{
    switch (which) {
    case Window::Main: return std::make_unique<MainWindow>();
    case Window::Author: return std::make_unique<AuthorWindow>();
    case Window::ProgramInfo: return std::make_unique<ProgramInfoWindow>();
    case Window::Exercise:
        return std::make_unique<ExerciseWindow>(*ReactionCatalogue::instance().find(c, number),
                                                *findLayout(c, number));
    }
    return nullptr;
}

QString describe(const QWidget *w, const QString &text, const QRect &box, const QRectF &ink)
{
    return QStringLiteral("%1 \"%2\" in %3: box %4,%5 %6x%7, ink %8,%9 to %10,%11")
        .arg(w->objectName(), text.left(30), QFontInfo(w->font()).family())
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
        .arg(ink.left(), 0, 'f', 1).arg(ink.top(), 0, 'f', 1).arg(ink.right(), 0, 'f', 1).arg(ink.bottom(), 0, 'f', 1);
}

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(borilkax::Category)

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void everyFixedTextFits_data();
    void everyFixedTextFits();
};

void TextFitTest::everyFixedTextFits_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("texts"); // labels and buttons with text
    QTest::newRow("Form01") << Window::Main << Category::Synthesis << 0 << 2;
    QTest::newRow("Form02") << Window::Author << Category::Synthesis << 0 << 2;
    QTest::newRow("Form03") << Window::ProgramInfo << Category::Synthesis << 0 << 8;
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        const int rowLabels = r.category == Category::Synthesis || r.category == Category::Decomposition ? 4
                              : r.number == 9 && r.category == Category::Neutralisation            ? 4
                              : r.category == Category::DoubleDisplacement &&
                                      (r.number == 5 || r.number == 6 || r.number == 10)
                                  ? 6
                                  : 5;
        const int buttons = r.number == 1 ? 4 : 5;
        QTest::newRow(windowName(r).c_str()) << Window::Exercise << r.category << r.number << rowLabels + buttons;
    }
}

void TextFitTest::everyFixedTextFits()
{
    QFETCH(Window, window);
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(int, texts);
    const std::unique_ptr<QWidget> w = build(window, category, number);
    QStringList faults;
    int measured = 0;
    const auto check = [&](const QWidget *control, const QString &text, const Drawn &drawn) {
        if (text.isEmpty())
            return;
        ++measured;
        const QRectF box(drawn.rect);
        const Laid laid = layOut(control->font(), box, drawn.flags, text);
        // The lines are wrapped and stacked as the control's own text drawing does.
        const QRectF qt = QFontMetricsF(control->font()).boundingRect(box, drawn.flags, text);
        if (std::abs(qt.height() - laid.logical.height()) > 0.01 || std::abs(qt.width() - laid.logical.width()) > 0.01)
            faults << QStringLiteral("%1: laid out %2x%3, Qt %4x%5")
                          .arg(control->objectName())
                          .arg(laid.logical.width()).arg(laid.logical.height()).arg(qt.width()).arg(qt.height());
        if (!box.contains(laid.ink))
            faults << describe(control, text, drawn.rect, laid.ink);
    };
    for (const QLabel *l : w->findChildren<QLabel *>())
        check(l, l->text(), drawnBy(l));
    for (const QPushButton *b : w->findChildren<QPushButton *>())
        check(b, b->text(), drawnBy(b));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(measured, texts);
}

QTEST_MAIN(TextFitTest)
#include "test_text_fit.moc"
