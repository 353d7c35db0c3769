#pragma once

#include <QIcon>

namespace borilkax {

// The application icon that the main window and every exercise window carry. Decoded once and
// shared, so that opening a window does not decode the picture again.
const QIcon &applicationIcon();

} // namespace borilkax
