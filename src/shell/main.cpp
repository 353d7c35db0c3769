#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ΒΟΡΙΛΚΑΞ"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BORILKAX_VERSION));
    borilkax::startUp();
    const int code = QApplication::exec();
    // Windows closed by the exit item are still queued for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
