/*
 * Converts the core theme data's plain specs into the Qt value types the QML views bind to. Tints
 * become QColor values, and the one metrics spec is split across three gadgets: spacing, radii and
 * sizes. Each from() reads only its own spec and returns a fresh value, so no state is shared and
 * the calls can run in any order.
 */
#include "app/widgets/theme/theme_tokens.h"

// Copies each packed colour of the spec into the member of the same name. A tint added to both the
// spec and the struct needs its own line here; without one it stays a default, invalid QColor.
ThemeTints ThemeTints::from(const TintsSpec &s)
{
    ThemeTints t;
    // fromRgba keeps the alpha byte of the packed 0xAARRGGBB value, so 0x80000000 becomes black at
    // alpha 128. fromRgb would ignore that byte and make every colour opaque.
    t.hoverOverlay = QColor::fromRgba(s.hoverOverlay);
    t.pressedOverlay = QColor::fromRgba(s.pressedOverlay);
    t.focusRing = QColor::fromRgba(s.focusRing);
    t.divider = QColor::fromRgba(s.divider);
    t.border = QColor::fromRgba(s.border);
    t.strongBorder = QColor::fromRgba(s.strongBorder);
    t.fieldFill = QColor::fromRgba(s.fieldFill);
    t.sunkenFill = QColor::fromRgba(s.sunkenFill);
    t.cardFill = QColor::fromRgba(s.cardFill);
    t.raisedSurface = QColor::fromRgba(s.raisedSurface);
    t.sunkenSurface = QColor::fromRgba(s.sunkenSurface);
    t.scrim = QColor::fromRgba(s.scrim);
    t.shadowEdge = QColor::fromRgba(s.shadowEdge);
    t.selectedFill = QColor::fromRgba(s.selectedFill);
    t.accentFill = QColor::fromRgba(s.accentFill);
    t.errorFill = QColor::fromRgba(s.errorFill);
    t.errorBorder = QColor::fromRgba(s.errorBorder);
    t.errorText = QColor::fromRgba(s.errorText);
    t.success = QColor::fromRgba(s.success);
    t.gain = QColor::fromRgba(s.gain);
    t.gainStrong = QColor::fromRgba(s.gainStrong);
    t.loss = QColor::fromRgba(s.loss);
    t.lossSoft = QColor::fromRgba(s.lossSoft);
    t.badgeFill = QColor::fromRgba(s.badgeFill);
    t.ribbonFill = QColor::fromRgba(s.ribbonFill);
    t.caution = QColor::fromRgba(s.caution);
    t.info = QColor::fromRgba(s.info);
    t.mutedText = QColor::fromRgba(s.mutedText);
    t.faintText = QColor::fromRgba(s.faintText);
    t.inactiveIndicator = QColor::fromRgba(s.inactiveIndicator);
    t.skeleton = QColor::fromRgba(s.skeleton);
    t.skeletonHighlight = QColor::fromRgba(s.skeletonHighlight);
    t.spinner = QColor::fromRgba(s.spinner);
    t.brandBackground = QColor::fromRgba(s.brandBackground);
    t.onBrand = QColor::fromRgba(s.onBrand);
    t.onBrandMuted = QColor::fromRgba(s.onBrandMuted);
    t.windowGlyph = QColor::fromRgba(s.windowGlyph);
    t.closeHover = QColor::fromRgba(s.closeHover);
    t.onCloseHover = QColor::fromRgba(s.onCloseHover);
    t.favorite = QColor::fromRgba(s.favorite);
    t.chipFill = QColor::fromRgba(s.chipFill);
    return t;
}

ThemeSpacing ThemeSpacing::from(const MetricsSpec &s)
{
    // The braced list fills the members in declaration order, xxs first. If either side is
    // reordered, every value shifts silently; for example, spacingSm would land in xs.
    return {
        s.spacingXxs, s.spacingXs, s.spacingSm, s.spacingMd, s.spacingLg, s.spacingXl, s.spacingXxl, s.spacingXxxl
    };
}

ThemeRadii ThemeRadii::from(const MetricsSpec &s)
{
    // The same positional rule applies here: radiusPill must stay fifth to reach pill.
    return { s.radiusSm, s.radiusMd, s.radiusLg, s.radiusXl, s.radiusPill };
}

ThemeSizes ThemeSizes::from(const MetricsSpec &s)
{
    // Positional as well: the focus ring's width and gap come first, then the control and field
    // heights.
    return { s.focusRingWidth, s.focusRingGap, s.controlHeight, s.fieldHeight };
}
