/*
 * Turns the core colour-scheme and text-theme specs into the QML value types ThemeColorScheme and
 * ThemeTextTheme. Colours pass through QColor::fromRgba, which keeps each packed alpha byte. The
 * text theme hands each of its styles to TextStyle::from. Both functions are pure conversions with
 * no shared state.
 */
#include "app/widgets/theme/theme_values.h"

// Eight roles are read straight from the spec: the primary, secondary, error and surface pairs.
// Every other role goes through the spec's OrFallback accessor, so the spec decides what an unset
// role becomes.
ThemeColorScheme ThemeColorScheme::from(const ColorSchemeSpec &s)
{
    ThemeColorScheme scheme;
    scheme.primary = QColor::fromRgba(s.primary);
    scheme.onPrimary = QColor::fromRgba(s.onPrimary);
    // A new role needs a member here and a choice between the raw field and an OrFallback
    // accessor, matching how the spec treats that role.
    scheme.primaryContainer = QColor::fromRgba(s.primaryContainerOrFallback());
    scheme.onPrimaryContainer = QColor::fromRgba(s.onPrimaryContainerOrFallback());
    scheme.secondary = QColor::fromRgba(s.secondary);
    scheme.onSecondary = QColor::fromRgba(s.onSecondary);
    scheme.secondaryContainer = QColor::fromRgba(s.secondaryContainerOrFallback());
    scheme.onSecondaryContainer = QColor::fromRgba(s.onSecondaryContainerOrFallback());
    // The whole tertiary group uses fallbacks, tertiary and onTertiary included, unlike the
    // primary and secondary base pairs.
    scheme.tertiary = QColor::fromRgba(s.tertiaryOrFallback());
    scheme.onTertiary = QColor::fromRgba(s.onTertiaryOrFallback());
    scheme.tertiaryContainer = QColor::fromRgba(s.tertiaryContainerOrFallback());
    scheme.onTertiaryContainer = QColor::fromRgba(s.onTertiaryContainerOrFallback());
    scheme.error = QColor::fromRgba(s.error);
    scheme.onError = QColor::fromRgba(s.onError);
    scheme.errorContainer = QColor::fromRgba(s.errorContainerOrFallback());
    scheme.onErrorContainer = QColor::fromRgba(s.onErrorContainerOrFallback());
    // Surface and onSurface are read directly, while the variant, outline, background and inverse
    // roles below them all resolve through fallbacks.
    scheme.surface = QColor::fromRgba(s.surface);
    scheme.onSurface = QColor::fromRgba(s.onSurface);
    scheme.surfaceVariant = QColor::fromRgba(s.surfaceVariantOrFallback());
    scheme.onSurfaceVariant = QColor::fromRgba(s.onSurfaceVariantOrFallback());
    scheme.outline = QColor::fromRgba(s.outlineOrFallback());
    scheme.outlineVariant = QColor::fromRgba(s.outlineVariantOrFallback());
    scheme.background = QColor::fromRgba(s.backgroundOrFallback());
    scheme.onBackground = QColor::fromRgba(s.onBackgroundOrFallback());
    scheme.inverseSurface = QColor::fromRgba(s.inverseSurfaceOrFallback());
    scheme.onInverseSurface = QColor::fromRgba(s.onInverseSurfaceOrFallback());
    scheme.inversePrimary = QColor::fromRgba(s.inversePrimaryOrFallback());
    scheme.shadow = QColor::fromRgba(s.shadowOrFallback());
    scheme.scrim = QColor::fromRgba(s.scrimOrFallback());
    scheme.surfaceTint = QColor::fromRgba(s.surfaceTintOrFallback());
    return scheme;
}

// Converts the fifteen styles one to one by name, leaving all per-style work to TextStyle::from.
// Each call is independent, so their order carries no meaning.
ThemeTextTheme ThemeTextTheme::from(const TextThemeSpec &t)
{
    ThemeTextTheme theme;
    theme.displayLarge = TextStyle::from(t.displayLarge);
    theme.displayMedium = TextStyle::from(t.displayMedium);
    theme.displaySmall = TextStyle::from(t.displaySmall);
    theme.headlineLarge = TextStyle::from(t.headlineLarge);
    theme.headlineMedium = TextStyle::from(t.headlineMedium);
    theme.headlineSmall = TextStyle::from(t.headlineSmall);
    theme.titleLarge = TextStyle::from(t.titleLarge);
    theme.titleMedium = TextStyle::from(t.titleMedium);
    theme.titleSmall = TextStyle::from(t.titleSmall);
    theme.bodyLarge = TextStyle::from(t.bodyLarge);
    theme.bodyMedium = TextStyle::from(t.bodyMedium);
    theme.bodySmall = TextStyle::from(t.bodySmall);
    theme.labelLarge = TextStyle::from(t.labelLarge);
    theme.labelMedium = TextStyle::from(t.labelMedium);
    theme.labelSmall = TextStyle::from(t.labelSmall);
    return theme;
}
