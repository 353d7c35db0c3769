// The same-content twin of bench_startup: a plain Qt program that shows what the program's main
// window shows, written the straightforward way in one function: the same widgets at the same
// places, the same two pictures and icon from the same resources scaled into the same boxes, fonts
// requested by the same names through the program's own substitutions and font helper (so the
// faces and their stretch are the same), the
// same warning in a real message box answered once painted, then the window shown maximised. Up to
// its first paint; prints the time since the parent started this process and exits at once.
#include "answer_box.h"
#include "bench_common.h"
#include "first_paint.h"

#include "common/fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cmath>

int main(int argc, char *argv[])
{
    const std::int64_t spawned = bench::spawnedAt(argc, argv);
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ΒΟΡΙΛΚΑΞ"));
    bench::AnswerBoxes answer;
    bench::FirstPaint paint;

    borilkax::installFontSubstitutes();
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    auto px = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    auto rect = [&](int l, int t, int w, int h) { return QRect(px(l), px(t), px(w), px(h)); };

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("ΒΟΡΙΛΚΑΞ  (Ζουρβέλ)"));
    w.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/assets/icon.png"))));

    auto *area = new QWidget;
    QPalette desktop = area->palette();
    desktop.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    area->setPalette(desktop);
    area->setAutoFillBackground(true);
    w.setCentralWidget(area);

    // Each picture scaled once, smoothly and keeping its aspect, into its box given in twips.
    auto picture = [&](const QString &resource, const QRect &box) {
        auto *label = new QLabel(area);
        QPixmap pixmap(resource);
        if (pixmap.size() != box.size())
            pixmap = pixmap.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        label->setPixmap(pixmap);
        label->setGeometry(box);
    };
    picture(QStringLiteral(":/assets/glassware.gif"), rect(6960, 720, 4092, 3300));
    picture(QStringLiteral(":/assets/atom.jpg"), rect(600, 3480, 4320, 4320));

    auto *intro = new QLabel(area);
    intro->setTextFormat(Qt::PlainText);
    intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    intro->setWordWrap(true);
    intro->setFont(borilkax::windowFont(borilkax::kChanceryFace, 16.2, true));
    QPalette light = intro->palette();
    light.setColor(QPalette::Window, light.color(QPalette::Light));
    intro->setPalette(light);
    intro->setAutoFillBackground(true);
    intro->setGeometry(rect(5160, 4200, 6612, 3612));
    intro->setText(QStringLiteral(
        "Κάθε κατηγορία αντιδράσεων περιέχει 10 αντιδράσεις . Το πρόγραμμα Θα σε βρίζει κάθε φορά που θα κάνεις "
        "λάθος .   Κατά την γνώμη μου οι βρισιές που χρησιμοποιεί είναι ήπιες (κατόπιν πιέσεων που δέχτηκα)  .  Αν "
        "δεν θέλεις να σε βρίζει πρέπει ή να είσαι πολύ προσεκτικός και διαβασμένος ή από το μενού  Αρχείο να κάνεις "
        "κλίκ στο Έξοδος .   Πρίν ξεκινήσεις  διάβασε τις πληροφορίες για το πρόγραμμα στο μενού βοήθεια"));

    auto *list = new QComboBox(area);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setFont(borilkax::windowFont(borilkax::kSansFace, 12));
    list->setGeometry(rect(1200, 1320, 5052, 396));

    auto *find = new QPushButton(QStringLiteral("Εύρεση"), area);
    find->setAutoDefault(false);
    find->setFont(borilkax::windowFont(borilkax::kSansFace, 13.8));
    find->setGeometry(rect(2040, 2160, 3135, 615));
    QWidget::setTabOrder(find, list);

    QMenu *file = w.menuBar()->addMenu(QStringLiteral("Αρχείο"));
    file->addAction(QStringLiteral("Εξοδος"));
    QMenu *help = w.menuBar()->addMenu(QStringLiteral("Βοήθεια"));
    help->addAction(QStringLiteral("Πληροφορίες για το πρόγραμμα"));
    help->addAction(QStringLiteral("Ποιος το δημιούργησε "));
    w.resize(px(9348), px(6588) + w.menuBar()->sizeHint().height());
    QRect frame = w.frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    w.move(frame.topLeft());

    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ΒΟΡΙΛΚΑΞ"), QStringLiteral(" ΠΡΟΣΟΧΗ   ΓΙΑΤΙ    ΒΡΙΖΕΙ"),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    list->addItems({QStringLiteral("Σύνθεση"), QStringLiteral("Αποσύνθεση"), QStringLiteral("Απλή Αντικατάσταση"),
                    QStringLiteral("Διπλή Αντικατάσταση"), QStringLiteral("Εξουδετέρωση")});
    list->setCurrentIndex(-1);
    list->setEditText(QStringLiteral("Επέλεξε κάποια κατηγορία αντιδράσεων"));

    w.showMaximized();
    find->setFocus();
    if (!paint.wait(&w))
        return 1;
    bench::reportStartUpAndExit(spawned);
}
