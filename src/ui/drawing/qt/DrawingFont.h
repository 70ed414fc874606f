#pragma once
// DrawingFont: the font that pictures, pages and canvases draw text in. Sizes are pixels (points on paper), never
// the machine's point size, so that text measures the same on every machine; the default family holds the
// Japanese characters.
#include <QFont>
#include <QStringList>
#include <string>

// The default family when family is empty or "System"; otherwise that family, falling back to the default.
QFont DrawingFont(const std::string& family, int pixelSize, bool bold);

// The families every control and drawing falls back on, in order.
const QStringList& DefaultFontFamilies();
// The families for a design's font name: the name (or an installed stand-in for a Mac face), then the defaults.
QStringList FontFamiliesFor(const std::string& family);
