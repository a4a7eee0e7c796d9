/*
 * Builds the views' text styles from theme specs; the with... methods copy a style and change one
 * field.
 */
#include "app/widgets/theme/text_style.h"

#include <QtMath>

TextStyle TextStyle::from(const TextStyleSpec &spec)
{
    TextStyle style;
    // An empty family keeps the default font's family.
    if (!spec.family.isEmpty())
        style.font.setFamily(spec.family);
    // Pixel sizes are whole numbers: 14.5 rounds to 15.
    style.font.setPixelSize(qRound(spec.size));
    // The spec's weight is cast straight to QFont::Weight, so it must already be on Qt's scale,
    // where 400 is normal and 700 bold.
    style.font.setWeight(QFont::Weight(spec.weight));
    style.color = QColor::fromRgba(spec.color);
    return style;
}

TextStyle TextStyle::withSize(qreal pixelSize) const
{
    TextStyle copy = *this;
    copy.font.setPixelSize(qRound(pixelSize));
    return copy;
}

TextStyle TextStyle::withWeight(int weight) const
{
    TextStyle copy = *this;
    copy.font.setWeight(QFont::Weight(weight));
    return copy;
}

TextStyle TextStyle::withColor(const QColor &color) const
{
    TextStyle copy = *this;
    copy.color = color;
    return copy;
}
