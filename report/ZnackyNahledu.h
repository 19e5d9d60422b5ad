#pragma once
// The preview's glyphs for moving between pages and closing, drawn in the palette's colours.

#include <QIcon>

class QWidget;

namespace tabulon::report {

enum class Znacka { PrvniStranka, PredchoziStranka, DalsiStranka, PosledniStranka, Zavrit };

/// A glyph drawn at any size in the button text colour of `vzor`'s palette (the application's
/// when `vzor` is gone), so it reads on light and dark palettes alike and follows a change of
/// the palette.
QIcon IkonaZnacky(Znacka znacka, const QWidget* vzor);

} // namespace tabulon::report
