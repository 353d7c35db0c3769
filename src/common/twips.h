#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

namespace borilkax {

// 1440 twips make an inch; at 96 dpi a pixel is 15 twips.
inline int twipsToPixels(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

// By the primary screen's logical DPI.
double logicalDpi();
int px(int twips);
inline QRect pxRect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }
inline QSize pxSize(int width, int height) { return {px(width), px(height)}; }

} // namespace borilkax
