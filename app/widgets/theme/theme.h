#pragma once

#include "app/core/theme_data.h"
#include "app/widgets/buttons/gradient_type.h"
#include "app/widgets/theme/text_style.h"
#include "app/widgets/theme/theme_values.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The theme in force for every view. Dark mode is forced, so it is always the dark theme; views read
// colour-scheme roles and text styles from here instead of writing values of their own.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark CONSTANT)
    Q_PROPERTY(QColor scaffoldBackground READ scaffoldBackground CONSTANT)
    Q_PROPERTY(QColor cursorColor READ cursorColor CONSTANT)
    Q_PROPERTY(ThemeColorScheme colorScheme READ colorScheme CONSTANT)
    Q_PROPERTY(ThemeTextTheme textTheme READ textTheme CONSTANT)
    // The component themes, by property name ("backgroundColor", "textStyle", ...).
    Q_PROPERTY(QVariantMap appBar READ appBar CONSTANT)
    Q_PROPERTY(QVariantMap tabBar READ tabBar CONSTANT)
    Q_PROPERTY(QVariantMap elevatedButton READ elevatedButton CONSTANT)
    Q_PROPERTY(QVariantMap textButton READ textButton CONSTANT)
    Q_PROPERTY(QVariantMap inputDecoration READ inputDecoration CONSTANT)
    Q_PROPERTY(QVariantMap snackBar READ snackBar CONSTANT)
    // The chart colours, by series index.
    Q_PROPERTY(QVariantList graphColors READ graphColors CONSTANT)
    Q_PROPERTY(QVariantList gradientStops READ gradientStops CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);

    bool isDark() const { return m_data.dark; }
    QColor scaffoldBackground() const;
    QColor cursorColor() const;
    ThemeColorScheme colorScheme() const { return m_colorScheme; }
    ThemeTextTheme textTheme() const { return m_textTheme; }
    QVariantMap appBar() const;
    QVariantMap tabBar() const;
    QVariantMap elevatedButton() const;
    QVariantMap textButton() const;
    QVariantMap inputDecoration() const;
    QVariantMap snackBar() const;
    static QVariantList graphColors();
    static QVariantList gradientStops();

    // The fill of a main button or gradient label, left to right.
    Q_INVOKABLE static QVariantList gradientColors(GradientType type);
    // A main button's label when the caller gives no style: body text at 16 in the colour that reads
    // on the fill.
    Q_INVOKABLE TextStyle mainButtonLabelStyle(GradientType type) const;

private:
    ThemeData m_data;
    ThemeColorScheme m_colorScheme;
    ThemeTextTheme m_textTheme;
};
