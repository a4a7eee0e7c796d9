/*
 * Checks the values built by the dark and light theme builders and the shared graph colour list.
 * Text styles are read from both themes through a table of member pointers, so one row of
 * expectations covers the same style in each theme. Colour-scheme accessors ending in OrFallback
 * are checked to return a role's own value when it is set and another role's value when it is not.
 * Component themes and overlay tints are compared field by field. Each test builds its own
 * ThemeData values and shares no state with the others.
 */
#include "app/core/app_constants.h"
#include "app/core/app_theme_dark.h"
#include "app/core/app_theme_light.h"

#include <gtest/gtest.h>

namespace
{
// One row of expected values for a single text style. The light family is not stored here because
// every light style is expected in sfProDisplay.
struct StyleCase {
    const char *name;
    // A pointer to a member of TextThemeSpec, so the same row can read its style out of both
    // themes' textTheme.
    TextStyleSpec TextThemeSpec::*style;
    // Bound by reference to a FontFamilies object rather than holding its own copy.
    const QString &darkFamily;
    double darkSize;
    int darkWeight;
    double lightSize;
    int lightWeight;
};

// Rows where the dark and light sizes or weights differ mark where the themes diverge. For
// example, titleMedium expects 20 in dark and 16 in light, and headlineLarge expects weight 500 in
// dark and 600 in light.
const StyleCase styleCases[] = {
    { "displayLarge", &TextThemeSpec::displayLarge, FontFamilies::sfProDisplay, 20, 700, 20, 700 },
    { "displayMedium", &TextThemeSpec::displayMedium, FontFamilies::sfProDisplay, 17, 400, 17, 400 },
    { "displaySmall", &TextThemeSpec::displaySmall, FontFamilies::sfProDisplay, 15, 400, 15, 400 },
    { "headlineLarge", &TextThemeSpec::headlineLarge, FontFamilies::poppins, 22, 500, 24, 600 },
    { "headlineMedium", &TextThemeSpec::headlineMedium, FontFamilies::poppins, 16, 400, 20, 600 },
    { "headlineSmall", &TextThemeSpec::headlineSmall, FontFamilies::sfProDisplay, 16, 600, 16, 600 },
    { "titleLarge", &TextThemeSpec::titleLarge, FontFamilies::poppins, 20, 600, 20, 600 },
    { "titleMedium", &TextThemeSpec::titleMedium, FontFamilies::poppins, 20, 600, 16, 600 },
    { "titleSmall", &TextThemeSpec::titleSmall, FontFamilies::poppins, 17, 500, 14, 600 },
    { "bodyLarge", &TextThemeSpec::bodyLarge, FontFamilies::poppins, 16, 400, 16, 400 },
    { "bodyMedium", &TextThemeSpec::bodyMedium, FontFamilies::poppins, 14, 400, 14, 400 },
    { "bodySmall", &TextThemeSpec::bodySmall, FontFamilies::poppins, 14, 400, 12, 400 },
    { "labelLarge", &TextThemeSpec::labelLarge, FontFamilies::sfProDisplay, 20, 600, 20, 600 },
    { "labelMedium", &TextThemeSpec::labelMedium, FontFamilies::sfProDisplay, 19, 600, 19, 600 },
    { "labelSmall", &TextThemeSpec::labelSmall, FontFamilies::sfProDisplay, 14, 400, 14, 400 },
};
} // namespace

TEST(AppTheme, TextStylesFollowTheTableAndTakeTheThemesOneColour)
{
    // Each theme is built once and kept by value for the whole loop, so the references taken at 45
    // and 53 stay valid.
    const ThemeData dark = AppThemeDark().appThemeDark();
    const ThemeData light = AppThemeLight().appThemeLight();
    for (const StyleCase &c : styleCases) {
        // Every row runs through the same assertions, so the trace adds the style's name to any
        // failure message.
        SCOPED_TRACE(c.name);
        // `.*` applies the row's member pointer to this theme's textTheme.
        const TextStyleSpec &d = dark.textTheme.*c.style;
        EXPECT_EQ(d.family, c.darkFamily);
        EXPECT_EQ(d.size, c.darkSize);
        EXPECT_EQ(d.weight, c.darkWeight);
        // The near-white that some dark styles are built with does not survive the recolouring.
        EXPECT_EQ(d.color, 0xFFA6A6B5u);
        // Dark styles carry no decoration colour, while light styles set one equal to their text
        // colour (see 58).
        EXPECT_FALSE(d.decorationColor.has_value());

        const TextStyleSpec &l = light.textTheme.*c.style;
        // The light theme uses one family for every style, whatever the dark family in the row is.
        EXPECT_EQ(l.family, FontFamilies::sfProDisplay);
        EXPECT_EQ(l.size, c.lightSize);
        EXPECT_EQ(l.weight, c.lightWeight);
        EXPECT_EQ(l.color, 0xFF000000u);
        EXPECT_EQ(l.decorationColor, 0xFF000000u);
    }
}

// Each OrFallback accessor returns its own role when that role is set, and otherwise the role
// named in the trailing comment.
TEST(AppTheme, UnsetColourRolesReadAsTheirFallbacks)
{
    const ColorSchemeSpec dark = AppThemeDark().appThemeDark().colorScheme;
    EXPECT_EQ(dark.onPrimaryContainerOrFallback(), 0xFFFCFAFCu); // its onPrimary
    // tertiaryContainer is unset and falls back to tertiary, which holds the same value as the set
    // primaryContainer. That is why 66 and 67 expect equal colours.
    EXPECT_EQ(dark.primaryContainerOrFallback(), 0xFF3A506Bu); // set, so no fallback
    EXPECT_EQ(dark.tertiaryContainerOrFallback(), 0xFF3A506Bu); // its tertiary
    EXPECT_EQ(dark.errorContainerOrFallback(), 0xFFCF6679u); // its error
    EXPECT_EQ(dark.inverseSurfaceOrFallback(), 0xFFFCFAFCu); // its onSurface

    const ColorSchemeSpec light = AppThemeLight().appThemeLight().colorScheme;
    EXPECT_EQ(light.onPrimaryContainerOrFallback(), 0xFF000000u);
    EXPECT_EQ(light.surfaceTintOrFallback(), 0xFF91C8E4u);
}

TEST(AppTheme, ComponentThemesDifferWhereTheThemesDo)
{
    const ThemeData dark = AppThemeDark().appThemeDark();
    const ThemeData light = AppThemeLight().appThemeLight();
    EXPECT_TRUE(dark.dark);
    EXPECT_FALSE(light.dark);
    EXPECT_EQ(dark.scaffoldBackgroundColor, 0xFF0B0B15u);
    EXPECT_EQ(light.scaffoldBackgroundColor, 0xFFDCE5E5u);

    // An unset elevation (empty optional) and an explicit 0.0 are different states, and each theme
    // is checked for its own.
    EXPECT_FALSE(dark.appBarTheme.elevation.has_value());
    EXPECT_EQ(light.appBarTheme.elevation, 0.0);
    // The app bar title style is kept apart from textTheme, so it does not take the single colour
    // that every dark text style gets at 50.
    EXPECT_EQ(dark.appBarTheme.titleTextStyle.color, 0xFFFFFFFFu); // outside the recoloured text theme

    // Dark hides the tab indicator, while light sets an indicator colour.
    EXPECT_TRUE(dark.tabBarTheme.indicatorHidden);
    // unselectedLabelStyle is reached through ->, so the dark theme is expected to provide one.
    // Its alpha byte is below 0xFF, so the label is drawn translucent.
    EXPECT_EQ(dark.tabBarTheme.unselectedLabelStyle->color, 0x99FFFFFFu);
    EXPECT_EQ(light.tabBarTheme.indicatorColor, 0xFF3A506Bu);

    EXPECT_EQ(dark.inputDecorationTheme.fillColor, 0x1A3A506Bu);
    EXPECT_EQ(dark.inputDecorationTheme.borderRadius, 100);
    EXPECT_EQ(light.inputDecorationTheme.borderColor, 0x1A9E9E9Eu);
    // The light input decoration leaves hintStyle unset.
    EXPECT_FALSE(light.inputDecorationTheme.hintStyle.has_value());
}

// The list is spot-checked at its first element, its middle element (index 10) and its last
// element, and its length is pinned at 19.
TEST(AppConstants, GraphColorsAreOneListOfNineteen)
{
    const auto &colors = AppConstants::graphColors();
    ASSERT_EQ(colors.size(), 19u);
    EXPECT_EQ(colors.front(), 0xFFC5EE43u);
    EXPECT_EQ(colors[10], 0xFFD44989u);
    EXPECT_EQ(colors.back(), 0xFF9BF6FFu);
    // Comparing addresses shows that each call returns a reference to one stored list, not a newly
    // built copy.
    EXPECT_EQ(&colors, &AppConstants::graphColors());
}

TEST(AppTheme, OverlaysLightenTheDarkThemeAndDarkenTheLightOne)
{
    // Argb packs alpha in the top byte. alpha shifts it down and rgb masks off the low 24 bits, so
    // 0x1AFFFFFF splits into alpha 0x1A and rgb 0xFFFFFF.
    const auto alpha = [](Argb c) { return c >> 24; };
    const auto rgb = [](Argb c) { return c & 0xFFFFFFu; };
    const ThemeData dark = AppThemeDark().appThemeDark();
    const ThemeData light = AppThemeLight().appThemeLight();
    // Each pair holds a theme and the RGB its overlays must use. Dark overlays use white so they
    // lighten the surface, and light overlays use black so they darken it.
    for (const auto &[theme, base] : { std::pair { &dark, 0xFFFFFFu }, std::pair { &light, 0x000000u } }) {
        const TintsSpec &t = theme->tints;
        EXPECT_EQ(rgb(t.hoverOverlay), base);
        EXPECT_EQ(rgb(t.pressedOverlay), base);
        // Each step of interaction is a visibly stronger tint, and both stay see-through.
        EXPECT_LT(alpha(t.hoverOverlay), alpha(t.pressedOverlay));
        // Alpha below 0x80 means the pressed overlay stays under half opacity.
        EXPECT_LT(alpha(t.pressedOverlay), 0x80u);
        // Borders follow the same rule: the strong border must be more opaque than the plain one.
        EXPECT_LT(alpha(t.border), alpha(t.strongBorder));
        EXPECT_EQ(alpha(t.focusRing), 0xFFu); // the ring is never faint
    }
}
