#include "app/core/app_theme_light.h"

namespace
{
constexpr Argb black = 0xFF000000;
constexpr Argb white = 0xFFFFFFFF;
constexpr Argb accent = 0xFF91C8E4;

TextStyleSpec sfPro(double size, int weight, Argb color = black)
{
    return { FontFamilies::sfProDisplay, size, weight, color, std::nullopt };
}

ColorSchemeSpec colorScheme()
{
    ColorSchemeSpec scheme;
    scheme.dark = false;
    scheme.primary = accent;
    scheme.onPrimary = black;
    scheme.primaryContainer = 0xFF3A506B;
    scheme.secondary = 0xFF4682A9;
    scheme.onSecondary = black;
    scheme.secondaryContainer = 0xFFB185DB;
    scheme.onSecondaryContainer = 0xFFF9F5F6;
    scheme.tertiary = 0xFFD2B7E5;
    scheme.onTertiary = black;
    scheme.error = 0xFFB00020;
    scheme.onError = white;
    scheme.surface = 0xFFE4E4E4;
    scheme.onSurface = 0xFFF9F5F6;
    scheme.outline = 0xFFDEC9E9;
    scheme.outlineVariant = 0xFFDAC3E8;
    scheme.background = white;
    scheme.onBackground = black;
    return scheme;
}

TextThemeSpec textTheme()
{
    TextThemeSpec theme;
    theme.displayLarge = sfPro(20, 700);
    theme.displayMedium = sfPro(17, 400);
    theme.displaySmall = sfPro(15, 400);
    theme.headlineLarge = sfPro(24, 600);
    theme.headlineMedium = sfPro(20, 600);
    theme.headlineSmall = sfPro(16, 600);
    theme.titleLarge = sfPro(20, 600);
    theme.titleMedium = sfPro(16, 600);
    theme.titleSmall = sfPro(14, 600);
    theme.bodyLarge = sfPro(16, 400);
    theme.bodyMedium = sfPro(14, 400);
    theme.bodySmall = sfPro(12, 400);
    theme.labelLarge = sfPro(20, 600);
    theme.labelMedium = sfPro(19, 600);
    theme.labelSmall = sfPro(14, 400);
    return theme.recoloured(black, black);
}
} // namespace

ThemeData AppThemeLight::appThemeLight() const
{
    ThemeData theme;
    theme.dark = false;
    theme.scaffoldBackgroundColor = 0xFFDCE5E5;
    theme.cursorColor = black;
    theme.colorScheme = colorScheme();
    theme.textTheme = textTheme();
    theme.appBarTheme = { accent, 0.0, 2, white, sfPro(20, 500, white) };
    theme.tabBarTheme = { 0xFF3A506B, false, white, std::nullopt, std::nullopt };
    theme.elevatedButtonTheme = { accent, { {}, 16, 600, white, std::nullopt } };
    theme.textButtonTheme = {};
    theme.inputDecorationTheme = { white, 10, 0.1, withOpacity(0xFF9E9E9E, 0.1), std::nullopt, std::nullopt };
    theme.snackBarTheme = { 0xFF4682A9, black, black };
    return theme;
}
