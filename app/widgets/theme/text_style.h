#pragma once

#include "app/core/theme_data.h"

#include <QColor>
#include <QFont>
#include <QtQml/qqmlregistration.h>

// A theme text style as the views use it: a font and a colour.
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QFont font;
    QColor color;

    static TextStyle from(const TextStyleSpec &spec);

    Q_INVOKABLE TextStyle withSize(qreal pixelSize) const;
    Q_INVOKABLE TextStyle withWeight(int weight) const;
    Q_INVOKABLE TextStyle withColor(const QColor &color) const;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};
