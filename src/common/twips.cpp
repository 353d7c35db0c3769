/*
 * Scales twips by the primary screen's DPI, read anew on each call.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace borilkax {

double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, 1440 twips give 96 pixels.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int px(int twips) { return twipsToPixels(twips, logicalDpi()); }

} // namespace borilkax
