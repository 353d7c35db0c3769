#include "app_icon.h"

#include <QCoreApplication>

namespace borilkax {

namespace {
QIcon *cached = nullptr;
// The icon holds pixmaps, which must go before the application object does.
void release()
{
    delete cached;
    cached = nullptr;
}
} // namespace

const QIcon &applicationIcon()
{
    if (!cached) {
        cached = new QIcon(QPixmap(QStringLiteral(":/assets/icon.png")));
        qAddPostRoutine(release);
    }
    return *cached;
}

} // namespace borilkax
