#pragma once

#include "app/core/theme_data.h"
#include "app/widgets/buttons/gradient_type.h"
#include "app/widgets/theme/text_style.h"
#include "app/widgets/theme/theme_tokens.h"
#include "app/widgets/theme/theme_values.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The theme in force for every view. Dark mode is forced, so the app always shows the dark theme; views
// read colour-scheme roles, text styles and the named tints, spacings and radii from here instead of
// writing values of their own. Only the controls gallery switches to the light theme (`isDark`).
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QColor scaffoldBackground READ scaffoldBackground NOTIFY changed)
    Q_PROPERTY(QColor cursorColor READ cursorColor NOTIFY changed)
    Q_PROPERTY(ThemeColorScheme colorScheme READ colorScheme NOTIFY changed)
    Q_PROPERTY(ThemeTextTheme textTheme READ textTheme NOTIFY changed)
    // The component themes, by property name ("backgroundColor", "textStyle", ...).
    Q_PROPERTY(QVariantMap appBar READ appBar NOTIFY changed)
    Q_PROPERTY(QVariantMap tabBar READ tabBar NOTIFY changed)
    Q_PROPERTY(QVariantMap elevatedButton READ elevatedButton NOTIFY changed)
    Q_PROPERTY(QVariantMap textButton READ textButton NOTIFY changed)
    Q_PROPERTY(QVariantMap inputDecoration READ inputDecoration NOTIFY changed)
    Q_PROPERTY(QVariantMap snackBar READ snackBar NOTIFY changed)
    // Named tints, the spacing scale, corner radii and control sizes.
    Q_PROPERTY(ThemeTints tints READ tints NOTIFY changed)
    Q_PROPERTY(ThemeSpacing spacing READ spacing NOTIFY changed)
    Q_PROPERTY(ThemeRadii radii READ radii NOTIFY changed)
    Q_PROPERTY(ThemeSizes sizes READ sizes NOTIFY changed)
    // The chart colours, by series index.
    Q_PROPERTY(QVariantList graphColors READ graphColors CONSTANT)
    Q_PROPERTY(QVariantList gradientStops READ gradientStops CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);

    bool isDark() const { return m_data.dark; }
    void setDark(bool dark);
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
    ThemeTints tints() const { return m_tints; }
    ThemeSpacing spacing() const { return m_spacing; }
    ThemeRadii radii() const { return m_radii; }
    ThemeSizes sizes() const { return m_sizes; }
    static QVariantList graphColors();
    static QVariantList gradientStops();

    // The fill of a main button or gradient label, left to right.
    Q_INVOKABLE static QVariantList gradientColors(GradientType type);
    // A main button's label when the caller gives no style: body text at 16 in the colour that reads
    // on the fill.
    Q_INVOKABLE TextStyle mainButtonLabelStyle(GradientType type) const;

Q_SIGNALS:
    void changed();

private:
    void apply(const ThemeData &data);

    ThemeData m_data;
    ThemeColorScheme m_colorScheme;
    ThemeTextTheme m_textTheme;
    ThemeTints m_tints;
    ThemeSpacing m_spacing;
    ThemeRadii m_radii;
    ThemeSizes m_sizes;
};
