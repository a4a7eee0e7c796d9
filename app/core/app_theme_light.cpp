/*
 * Builds the light ThemeData in the same way as the dark one, from its own palette. Every text
 * style here is SF Pro, and black is the default text colour. Each call returns a fresh theme.
 */
#include "app/core/app_theme_light.h"

namespace
{
// This theme's own palette and styles: the other theme defines the same names.
namespace light
{
// black is both the default sfPro colour and the colour passed to recoloured, so text, cursor and
// snack bar text all come from it.
constexpr Argb black = 0xFF000000;
constexpr Argb white = 0xFFFFFFFF;
constexpr Argb accent = 0xFF91C8E4;

// Only SF Pro is used in this theme, so there is no Poppins helper.
TextStyleSpec sfPro(double size, int weight, Argb color = black)
{
    return { FontFamilies::sfProDisplay, size, weight, color, std::nullopt };
}

ColorSchemeSpec colorScheme()
{
    ColorSchemeSpec scheme;
    // This matches theme.dark = false in appThemeLight.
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
    // The error value here is repeated in the errorFill, errorBorder and errorText tints.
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
    // recoloured gets black twice here, while the dark theme passes one colour; what the second
    // argument sets is decided by TextThemeSpec.
    return theme.recoloured(black, black);
}
// Overlays are black at low opacity: they darken whatever lies below on the light surfaces.
TintsSpec tints()
{
    TintsSpec t;
    t.hoverOverlay = 0x0F000000;
    t.pressedOverlay = 0x1F000000;
    t.focusRing = 0xFF4682A9;
    t.divider = 0x1F000000;
    t.border = 0x26000000;
    t.strongBorder = 0x4D000000;
    // fieldFill and raisedSurface are opaque white, where the dark theme uses translucent or
    // tinted values.
    t.fieldFill = white;
    t.sunkenFill = 0x0F000000;
    t.cardFill = 0x0A000000;
    t.raisedSurface = white;
    t.sunkenSurface = 0xFFCFD8D8;
    t.scrim = 0x66000000;
    t.shadowEdge = 0x33000000;
    t.selectedFill = withOpacity(accent, 0.45);
    t.accentFill = withOpacity(accent, 0.3);
    t.errorFill = withOpacity(0xFFB00020, 0.1);
    t.errorBorder = withOpacity(0xFFB00020, 0.45);
    t.errorText = 0xFFB00020;
    t.success = 0xFF2E7D32;
    t.gain = 0xFF388E3C;
    t.gainStrong = 0xFF1B5E20;
    t.loss = 0xFFD32F2F;
    t.lossSoft = 0xFFE57373;
    t.badgeFill = 0xFF795548;
    t.ribbonFill = 0xFFF5F5DC;
    t.caution = 0xFFEF6C00;
    t.info = 0xFF1976D2;
    t.mutedText = withOpacity(black, 0.6);
    t.faintText = withOpacity(black, 0.5);
    t.inactiveIndicator = withOpacity(black, 0.3);
    t.skeleton = 0x14000000;
    t.skeletonHighlight = 0x29000000;
    t.spinner = 0xCC000000;
    // brandBackground through chipFill, apart from windowGlyph, repeat the dark theme's values.
    t.brandBackground = 0xFF1A072E;
    t.onBrand = white;
    t.onBrandMuted = 0xE6FFFFFF;
    t.windowGlyph = withOpacity(black, 0.9);
    t.closeHover = 0xFFE81123;
    t.onCloseHover = white;
    t.favorite = 0xFFFFEB3B;
    t.chipFill = 0xFF3B3A44;
    return t;
}
} // namespace light
} // namespace

ThemeData AppThemeLight::appThemeLight() const
{
    using namespace light;
    ThemeData theme;
    theme.dark = false;
    theme.scaffoldBackgroundColor = 0xFFDCE5E5;
    theme.cursorColor = black;
    theme.colorScheme = colorScheme();
    theme.textTheme = textTheme();
    // The second field is 0.0 here, where the dark theme leaves it unset.
    theme.appBarTheme = { accent, 0.0, 2, white, sfPro(20, 500, white) };
    // The second field is false and both text styles are left unset, unlike the dark tab bar.
    theme.tabBarTheme = { 0xFF3A506B, false, white, std::nullopt, std::nullopt };
    theme.elevatedButtonTheme = { accent, { {}, 16, 600, white, std::nullopt } };
    theme.textButtonTheme = {};
    // This is positional like the dark theme's, but both text styles are left unset.
    theme.inputDecorationTheme = { white, 10, 0.1, withOpacity(0xFF9E9E9E, 0.1), std::nullopt, std::nullopt };
    theme.snackBarTheme = { 0xFF4682A9, black, black };
    theme.tints = tints();
    return theme;
}
