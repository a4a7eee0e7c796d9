/*
 * Builds the dark ThemeData from a small local palette. Helper functions make the text styles, the
 * colour scheme, the text theme and the tints, and appThemeDark puts them together with the
 * component themes. Each call builds fresh values, and nothing is cached between calls.
 */
#include "app/core/app_theme_dark.h"

namespace
{
// This theme's own palette and styles: the other theme defines the same names.
namespace dark
{
// textColor is the default colour of sfPro styles and the colour that the whole text theme is
// recoloured to; it also colours the cursor and the snack bar text.
constexpr Argb textColor = 0xFFA6A6B5;
constexpr Argb nearWhite = 0xFFFCFAFC;
constexpr Argb white = 0xFFFFFFFF;
constexpr Argb accent = 0xFFC15BDA;

// Poppins styles default to nearWhite. The last field is left unset for every style built here.
TextStyleSpec poppins(double size, int weight, Argb color = nearWhite)
{
    return { FontFamilies::poppins, size, weight, color, std::nullopt };
}

TextStyleSpec sfPro(double size, int weight, Argb color = textColor)
{
    return { FontFamilies::sfProDisplay, size, weight, color, std::nullopt };
}

// scheme.dark and theme.dark are both set to true here; keep them in step.
ColorSchemeSpec colorScheme()
{
    ColorSchemeSpec scheme;
    scheme.dark = true;
    scheme.primary = accent;
    scheme.onPrimary = nearWhite;
    scheme.primaryContainer = 0xFF3A506B;
    scheme.secondary = 0xFFD67CF5;
    scheme.onSecondary = 0xFF191820;
    scheme.secondaryContainer = 0xFFC5EE43;
    scheme.onSecondaryContainer = white;
    scheme.tertiary = 0xFF3A506B;
    scheme.onTertiary = white;
    scheme.error = 0xFFCF6679;
    scheme.onError = 0xFF000000;
    scheme.surface = 0xFF2B274D;
    scheme.onSurface = nearWhite;
    scheme.outline = 0xFFDEC9E9;
    scheme.outlineVariant = 0xFFDAC3E8;
    scheme.background = 0xFF121212;
    scheme.onBackground = white;
    return scheme;
}

// All fifteen styles are set explicitly. A style left out would keep TextThemeSpec's own default
// rather than a value from this palette.
TextThemeSpec textTheme()
{
    TextThemeSpec theme;
    theme.displayLarge = sfPro(20, 700);
    theme.displayMedium = sfPro(17, 400);
    theme.displaySmall = sfPro(15, 400);
    theme.headlineLarge = poppins(22, 500);
    theme.headlineMedium = poppins(16, 400);
    theme.headlineSmall = sfPro(16, 600);
    theme.titleLarge = poppins(20, 600);
    theme.titleMedium = poppins(20, 600);
    theme.titleSmall = poppins(17, 500);
    theme.bodyLarge = poppins(16, 400);
    theme.bodyMedium = poppins(14, 400);
    theme.bodySmall = poppins(14, 400);
    theme.labelLarge = sfPro(20, 600);
    theme.labelMedium = sfPro(19, 600);
    theme.labelSmall = sfPro(14, 400);
    // Styles are built with their own colours; the theme's text colour replaces all of them.
    return theme.recoloured(textColor);
}
// Overlays are white at low opacity: they lighten whatever lies below on the dark surfaces.
TintsSpec tints()
{
    // The fields built with withOpacity follow nearWhite, accent or the error colour, so changing
    // one of those constants moves them too; the rest are literal values.
    TintsSpec t;
    t.hoverOverlay = 0x14FFFFFF;
    t.pressedOverlay = 0x26FFFFFF;
    t.focusRing = 0xFFD67CF5;
    t.divider = 0x26FFFFFF;
    t.border = 0x1FFFFFFF;
    t.strongBorder = 0x40FFFFFF;
    t.fieldFill = 0x0FFFFFFF;
    t.sunkenFill = 0x33000000;
    t.cardFill = withOpacity(nearWhite, 0.05);
    t.raisedSurface = 0xFF342F5C;
    t.sunkenSurface = 0xFF1F1C37;
    t.scrim = 0x99000000;
    t.shadowEdge = 0x80000000;
    t.selectedFill = withOpacity(accent, 0.28);
    t.accentFill = withOpacity(accent, 0.16);
    // This is the same value as scheme.error, so change both together.
    t.errorFill = withOpacity(0xFFCF6679, 0.12);
    t.errorBorder = withOpacity(0xFFCF6679, 0.45);
    t.errorText = 0xFFFF6B6B;
    t.success = 0xFF4CD964;
    t.gain = 0xFF4CAF50;
    t.gainStrong = 0xFF1B8A3A;
    t.loss = 0xFFF44336;
    t.lossSoft = 0xFFFF8A80;
    t.badgeFill = 0xFF795548;
    t.ribbonFill = 0xFFF5F5DC;
    t.caution = 0xFFFF9800;
    t.info = 0xFF42A5F5;
    t.mutedText = withOpacity(nearWhite, 0.6);
    t.faintText = withOpacity(nearWhite, 0.5);
    t.inactiveIndicator = withOpacity(nearWhite, 0.3);
    t.skeleton = 0x14FFFFFF;
    t.skeletonHighlight = 0x29FFFFFF;
    t.spinner = 0xCCFFFFFF;
    t.brandBackground = 0xFF1A072E;
    t.onBrand = white;
    t.onBrandMuted = 0xE6FFFFFF;
    t.windowGlyph = withOpacity(nearWhite, 0.9);
    t.closeHover = 0xFFE81123;
    t.onCloseHover = white;
    t.favorite = 0xFFFFEB3B;
    t.chipFill = 0xFF3B3A44;
    return t;
}
} // namespace dark
} // namespace

ThemeData AppThemeDark::appThemeDark() const
{
    using namespace dark;
    ThemeData theme;
    theme.dark = true;
    theme.scaffoldBackgroundColor = 0xFF0B0B15;
    theme.cursorColor = textColor;
    theme.colorScheme = colorScheme();
    theme.textTheme = textTheme();
    // The app bar leaves its second field unset, where the light theme gives 0.0.
    theme.appBarTheme = { accent, std::nullopt, 2, white, sfPro(20, 500, white) };
    // The selected and unselected tab styles differ only in weight and in the unselected colour,
    // which is white at 0.6 opacity.
    theme.tabBarTheme = { 0x00000000, true, white, poppins(16, 600, white), poppins(16, 400, withOpacity(white, 0.6)) };
    theme.elevatedButtonTheme = { accent, { {}, 16, 600, white, std::nullopt } };
    theme.textButtonTheme = {};
    // The two numbers, 100 and 0, take the places where the light theme has 10 and 0.1.
    theme.inputDecorationTheme = { withOpacity(0xFF3A506B, 0.1),
        100,
        0,
        withOpacity(0xFF000000, 0.1),
        poppins(14, 400, nearWhite),
        poppins(14, 400, textColor) };
    // The snack bar text uses textColor twice, the same as the default text.
    theme.snackBarTheme = { 0xFF7251B5, textColor, textColor };
    theme.tints = tints();
    return theme;
}
