#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The look of the app as plain values, so the themes can be built and checked without a GUI; the QML
// theme turns them into colours and fonts. Colours are 32-bit ARGB, alpha first.
using Argb = uint32_t;

// A colour with its alpha replaced by `opacity` (0 to 1).
Argb withOpacity(Argb color, double opacity);

namespace FontFamilies
{
inline const QString sfProDisplay = QStringLiteral("SF Pro Display");
inline const QString poppins = QStringLiteral("Poppins");
} // namespace FontFamilies

struct TextStyleSpec {
    QString family;
    double size = 14;
    int weight = 400;
    Argb color = 0xFF000000;
    std::optional<Argb> decorationColor;

    friend bool operator==(const TextStyleSpec &, const TextStyleSpec &) = default;
};

// Roles of a Material 3 colour scheme. Roles left unset read as their fallback role.
struct ColorSchemeSpec {
    bool dark = true;
    Argb primary = 0;
    Argb onPrimary = 0;
    std::optional<Argb> primaryContainer;
    std::optional<Argb> onPrimaryContainer;
    Argb secondary = 0;
    Argb onSecondary = 0;
    std::optional<Argb> secondaryContainer;
    std::optional<Argb> onSecondaryContainer;
    std::optional<Argb> tertiary;
    std::optional<Argb> onTertiary;
    std::optional<Argb> tertiaryContainer;
    std::optional<Argb> onTertiaryContainer;
    Argb error = 0;
    Argb onError = 0;
    std::optional<Argb> errorContainer;
    std::optional<Argb> onErrorContainer;
    Argb surface = 0;
    Argb onSurface = 0;
    std::optional<Argb> surfaceVariant;
    std::optional<Argb> onSurfaceVariant;
    std::optional<Argb> outline;
    std::optional<Argb> outlineVariant;
    std::optional<Argb> background;
    std::optional<Argb> onBackground;
    std::optional<Argb> inverseSurface;
    std::optional<Argb> onInverseSurface;
    std::optional<Argb> inversePrimary;
    std::optional<Argb> shadow;
    std::optional<Argb> scrim;
    std::optional<Argb> surfaceTint;

    // The effective colour of each role that may be left unset.
    Argb primaryContainerOrFallback() const { return primaryContainer.value_or(primary); }
    Argb onPrimaryContainerOrFallback() const { return onPrimaryContainer.value_or(onPrimary); }
    Argb secondaryContainerOrFallback() const { return secondaryContainer.value_or(secondary); }
    Argb onSecondaryContainerOrFallback() const { return onSecondaryContainer.value_or(onSecondary); }
    Argb tertiaryOrFallback() const { return tertiary.value_or(secondary); }
    Argb onTertiaryOrFallback() const { return onTertiary.value_or(onSecondary); }
    Argb tertiaryContainerOrFallback() const { return tertiaryContainer.value_or(tertiaryOrFallback()); }
    Argb onTertiaryContainerOrFallback() const { return onTertiaryContainer.value_or(onTertiaryOrFallback()); }
    Argb errorContainerOrFallback() const { return errorContainer.value_or(error); }
    Argb onErrorContainerOrFallback() const { return onErrorContainer.value_or(onError); }
    Argb backgroundOrFallback() const { return background.value_or(surface); }
    Argb onBackgroundOrFallback() const { return onBackground.value_or(onSurface); }
    Argb surfaceVariantOrFallback() const { return surfaceVariant.value_or(surface); }
    Argb onSurfaceVariantOrFallback() const { return onSurfaceVariant.value_or(onSurface); }
    Argb outlineOrFallback() const { return outline.value_or(onBackgroundOrFallback()); }
    Argb outlineVariantOrFallback() const { return outlineVariant.value_or(onBackgroundOrFallback()); }
    Argb inverseSurfaceOrFallback() const { return inverseSurface.value_or(onSurface); }
    Argb onInverseSurfaceOrFallback() const { return onInverseSurface.value_or(surface); }
    Argb inversePrimaryOrFallback() const { return inversePrimary.value_or(onPrimary); }
    Argb shadowOrFallback() const { return shadow.value_or(0xFF000000); }
    Argb scrimOrFallback() const { return scrim.value_or(0xFF000000); }
    Argb surfaceTintOrFallback() const { return surfaceTint.value_or(primary); }
};

// The fifteen text styles of a theme.
struct TextThemeSpec {
    TextStyleSpec displayLarge, displayMedium, displaySmall;
    TextStyleSpec headlineLarge, headlineMedium, headlineSmall;
    TextStyleSpec titleLarge, titleMedium, titleSmall;
    TextStyleSpec bodyLarge, bodyMedium, bodySmall;
    TextStyleSpec labelLarge, labelMedium, labelSmall;

    // Gives every style the one colour (and, when given, the one decoration colour).
    TextThemeSpec recoloured(Argb color, std::optional<Argb> decorationColor = std::nullopt) const;

    // All fifteen styles in their order, as pointers into `self` (const or not).
    template <typename Self> static auto styles(Self &self)
    {
        return std::array { &self.displayLarge,
            &self.displayMedium,
            &self.displaySmall,
            &self.headlineLarge,
            &self.headlineMedium,
            &self.headlineSmall,
            &self.titleLarge,
            &self.titleMedium,
            &self.titleSmall,
            &self.bodyLarge,
            &self.bodyMedium,
            &self.bodySmall,
            &self.labelLarge,
            &self.labelMedium,
            &self.labelSmall };
    }
};

struct AppBarThemeSpec {
    Argb backgroundColor = 0;
    std::optional<double> elevation; // unset: the toolkit's default
    double scrolledUnderElevation = 0;
    Argb iconColor = 0;
    TextStyleSpec titleTextStyle;
};

struct TabBarThemeSpec {
    std::optional<Argb> indicatorColor; // unset: the toolkit's default
    bool indicatorHidden = false;
    Argb labelColor = 0;
    std::optional<TextStyleSpec> labelStyle;
    std::optional<TextStyleSpec> unselectedLabelStyle;
};

struct ElevatedButtonThemeSpec {
    Argb backgroundColor = 0;
    TextStyleSpec textStyle;
};

struct TextButtonThemeSpec {
    double padding = 0;
    double minimumWidth = 40;
    double minimumHeight = 10;
    bool shrinkWrapTapTarget = true;
};

struct InputDecorationThemeSpec {
    Argb fillColor = 0;
    double borderRadius = 0;
    double borderWidth = 0;
    Argb borderColor = 0;
    std::optional<TextStyleSpec> labelStyle; // unset: the toolkit's default
    std::optional<TextStyleSpec> hintStyle;
};

struct SnackBarThemeSpec {
    Argb backgroundColor = 0;
    Argb actionTextColor = 0;
    Argb contentTextColor = 0;
};

// Named tints that controls and screens lay over or beside the colour roles (hover and pressed
// overlays, dividers, borders, fills, scrims), so no view writes a colour of its own.
struct TintsSpec {
    Argb hoverOverlay = 0;
    Argb pressedOverlay = 0;
    Argb focusRing = 0;
    Argb divider = 0;
    Argb border = 0;
    Argb strongBorder = 0;
    Argb fieldFill = 0;
    Argb sunkenFill = 0;
    Argb cardFill = 0;
    Argb raisedSurface = 0;
    Argb sunkenSurface = 0;
    Argb scrim = 0;
    Argb shadowEdge = 0;
    Argb selectedFill = 0;
    Argb accentFill = 0;
    Argb errorFill = 0;
    Argb errorBorder = 0;
    Argb errorText = 0;
    Argb success = 0;
    // Trading figures: a gain and a bought call (green), a sold call (dark green), a loss and a sold put
    // (red), a bought put (light red); the bad-trade badge (brown) and the card's ribbon (beige).
    Argb gain = 0;
    Argb gainStrong = 0;
    Argb loss = 0;
    Argb lossSoft = 0;
    Argb badgeFill = 0;
    Argb ribbonFill = 0;
    // Costs beside a figure (commissions: orange) and neutral notices on a figure (a "TODAY" badge: blue).
    Argb caution = 0;
    Argb info = 0;
    Argb mutedText = 0;
    Argb faintText = 0;
    Argb inactiveIndicator = 0;
    Argb skeleton = 0;
    Argb skeletonHighlight = 0;
    Argb spinner = 0;
    Argb brandBackground = 0;
    Argb onBrand = 0;
    Argb onBrandMuted = 0;
    Argb windowGlyph = 0;
    Argb closeHover = 0;
    Argb onCloseHover = 0;
    // A favourite's star, and the fill of an unselected chip of the company tabs.
    Argb favorite = 0;
    Argb chipFill = 0;
};

// Spacings, corner radii and control sizes, in logical pixels; one scale for both themes.
struct MetricsSpec {
    double spacingXxs = 2;
    double spacingXs = 4;
    double spacingSm = 8;
    double spacingMd = 12;
    double spacingLg = 16;
    double spacingXl = 20;
    double spacingXxl = 24;
    double spacingXxxl = 32;
    double radiusSm = 8;
    double radiusMd = 12;
    double radiusLg = 16;
    double radiusXl = 20;
    double radiusPill = 50;
    double focusRingWidth = 2;
    double focusRingGap = 2;
    double controlHeight = 40;
    double fieldHeight = 48;
};

// A complete theme: the counterpart of the toolkit's theme object.
struct ThemeData {
    bool dark = true;
    Argb scaffoldBackgroundColor = 0;
    Argb cursorColor = 0;
    ColorSchemeSpec colorScheme;
    TextThemeSpec textTheme;
    AppBarThemeSpec appBarTheme;
    TabBarThemeSpec tabBarTheme;
    ElevatedButtonThemeSpec elevatedButtonTheme;
    TextButtonThemeSpec textButtonTheme;
    InputDecorationThemeSpec inputDecorationTheme;
    SnackBarThemeSpec snackBarTheme;
    TintsSpec tints;
    MetricsSpec metrics;
};
