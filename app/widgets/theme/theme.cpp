/*
 * Holds the theme data in force and turns it into values for QML. apply() converts the colour
 * scheme, text theme, tints and metrics into their gadget forms once per switch, while each read
 * rebuilds the component themes as maps. Every property shares the changed signal, so a switch
 * between dark and light refreshes all bindings together. Colours are stored as ARGB words;
 * optional specs become an invalid QVariant, which QML sees as undefined.
 */
#include "app/widgets/theme/theme.h"

#include "app/core/app_constants.h"
#include "app/core/app_theme_dark.h"
#include "app/core/app_theme_light.h"
#include "app/widgets/theme/app_fonts.h"

namespace
{
QColor color(Argb argb)
{
    // fromRgba takes the alpha from the top byte of the word.
    return QColor::fromRgba(argb);
}

QVariant style(const TextStyleSpec &spec)
{
    return QVariant::fromValue(TextStyle::from(spec));
}

QVariant optionalStyle(const std::optional<TextStyleSpec> &spec)
{
    // A missing style is undefined in QML, which views can tell apart from a style.
    return spec ? style(*spec) : QVariant();
}
} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    // The dark theme is applied first, then the fonts are registered, once per process.
    apply(AppThemeDark().appThemeDark());
    AppFonts::load();
}

void Theme::setDark(bool dark)
{
    // Setting the current mode does nothing and emits nothing.
    if (dark == m_data.dark)
        return;
    apply(dark ? AppThemeDark().appThemeDark() : AppThemeLight().appThemeLight());
    // Emitted only after apply(), so bindings read the new values.
    Q_EMIT changed();
}

void Theme::apply(const ThemeData &data)
{
    // The getters read both m_data and the derived members, so all of them are replaced together
    // here.
    m_data = data;
    m_colorScheme = ThemeColorScheme::from(data.colorScheme);
    m_textTheme = ThemeTextTheme::from(data.textTheme);
    m_tints = ThemeTints::from(data.tints);
    m_spacing = ThemeSpacing::from(data.metrics);
    m_radii = ThemeRadii::from(data.metrics);
    m_sizes = ThemeSizes::from(data.metrics);
}

QColor Theme::scaffoldBackground() const
{
    return color(m_data.scaffoldBackgroundColor);
}

QColor Theme::cursorColor() const
{
    return color(m_data.cursorColor);
}

QVariantMap Theme::appBar() const
{
    const AppBarThemeSpec &a = m_data.appBarTheme;
    return {
        { QStringLiteral("backgroundColor"), color(a.backgroundColor) },
        { QStringLiteral("elevation"), a.elevation ? QVariant(*a.elevation) : QVariant() },
        { QStringLiteral("scrolledUnderElevation"), a.scrolledUnderElevation },
        { QStringLiteral("iconColor"), color(a.iconColor) },
        { QStringLiteral("titleTextStyle"), style(a.titleTextStyle) },
    };
}

QVariantMap Theme::tabBar() const
{
    const TabBarThemeSpec &t = m_data.tabBarTheme;
    return {
        { QStringLiteral("indicatorColor"), t.indicatorColor ? QVariant(color(*t.indicatorColor)) : QVariant() },
        { QStringLiteral("indicatorHidden"), t.indicatorHidden },
        { QStringLiteral("labelColor"), color(t.labelColor) },
        { QStringLiteral("labelStyle"), optionalStyle(t.labelStyle) },
        { QStringLiteral("unselectedLabelStyle"), optionalStyle(t.unselectedLabelStyle) },
    };
}

QVariantMap Theme::elevatedButton() const
{
    const ElevatedButtonThemeSpec &b = m_data.elevatedButtonTheme;
    return {
        { QStringLiteral("backgroundColor"), color(b.backgroundColor) },
        { QStringLiteral("textStyle"), style(b.textStyle) },
    };
}

QVariantMap Theme::textButton() const
{
    const TextButtonThemeSpec &b = m_data.textButtonTheme;
    return {
        { QStringLiteral("padding"), b.padding },
        { QStringLiteral("minimumWidth"), b.minimumWidth },
        { QStringLiteral("minimumHeight"), b.minimumHeight },
        { QStringLiteral("shrinkWrapTapTarget"), b.shrinkWrapTapTarget },
    };
}

QVariantMap Theme::inputDecoration() const
{
    const InputDecorationThemeSpec &i = m_data.inputDecorationTheme;
    return {
        { QStringLiteral("fillColor"), color(i.fillColor) },
        { QStringLiteral("borderRadius"), i.borderRadius },
        { QStringLiteral("borderWidth"), i.borderWidth },
        { QStringLiteral("borderColor"), color(i.borderColor) },
        { QStringLiteral("labelStyle"), optionalStyle(i.labelStyle) },
        { QStringLiteral("hintStyle"), optionalStyle(i.hintStyle) },
    };
}

QVariantMap Theme::snackBar() const
{
    const SnackBarThemeSpec &s = m_data.snackBarTheme;
    return {
        { QStringLiteral("backgroundColor"), color(s.backgroundColor) },
        { QStringLiteral("actionTextColor"), color(s.actionTextColor) },
        { QStringLiteral("contentTextColor"), color(s.contentTextColor) },
    };
}

QVariantList Theme::graphColors()
{
    QVariantList colors;
    // Read from the app constants, not from the theme data, so the list stays the same across a
    // theme switch.
    for (Argb argb : AppConstants::graphColors())
        colors.append(color(argb));
    return colors;
}

QVariantList Theme::gradientStops()
{
    QVariantList stops;
    for (double stop : GradientTypes::gradientStops)
        stops.append(stop);
    return stops;
}

QVariantList Theme::gradientColors(GradientType type)
{
    QVariantList colors;
    for (Argb argb : GradientTypes::gradientColors(type))
        colors.append(color(argb));
    return colors;
}

TextStyle Theme::mainButtonLabelStyle(GradientType type) const
{
    const ColorSchemeSpec &s = m_data.colorScheme;
    // Secondary fills take the surface colour for their label; every other type takes onPrimary.
    const Argb labelColor = type == GradientType::Secondary ? s.surface : s.onPrimary;
    // The bodyMedium style at pixel size 16, in the chosen colour.
    return TextStyle::from(m_data.textTheme.bodyMedium).withSize(16).withColor(color(labelColor));
}
