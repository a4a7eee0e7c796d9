#pragma once

#include <QByteArray>
#include <QString>

// A company's stand-in logo for the demo: the ticker's first letter in white on a disc of a colour chosen
// by the ticker, on a transparent square of `size` pixels, as PNG. The letter is drawn from a small
// bitmap font of its own (letters and digits; anything else leaves the disc plain), so no font or GUI
// application is needed.
QByteArray logoPng(const QString &ticker, int size = 128);
