/*
 * Creates the Qt application, sets its title and version, brings up the main window, runs the
 * event loop.
 */
#include "common/text.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(borilkax::kApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(BORILKAX_VERSION));
    borilkax::startUp();
    return QApplication::exec();
}
