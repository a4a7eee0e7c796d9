/*
 * Declares the QML value types that carry the theme's tints and metrics. Each is a Q_GADGET whose
 * fields are published as read-only MEMBER properties, and each is built in one step by a static
 * from() over a spec from the core theme data. Because every property is CONSTANT, a view sees new
 * values only when the property holding the whole struct changes. Defaulted equality lets two
 * values be compared member by member.
 */
#pragma once

#include "app/core/theme_data.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The theme's named tints as the views read them (`Theme.tints.hoverOverlay`).
struct ThemeTints {
    // Q_GADGET gives the struct a meta-object without making it a QObject, so it is copied by
    // value. QML reads its fields through that meta-object, and QML_VALUE_TYPE registers it under
    // the lower-case name themeTints.
    Q_GADGET
    QML_VALUE_TYPE(themeTints)
    Q_PROPERTY(QColor hoverOverlay MEMBER hoverOverlay CONSTANT)
    Q_PROPERTY(QColor pressedOverlay MEMBER pressedOverlay CONSTANT)
    Q_PROPERTY(QColor focusRing MEMBER focusRing CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor strongBorder MEMBER strongBorder CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT)
    Q_PROPERTY(QColor sunkenFill MEMBER sunkenFill CONSTANT)
    Q_PROPERTY(QColor cardFill MEMBER cardFill CONSTANT)
    Q_PROPERTY(QColor raisedSurface MEMBER raisedSurface CONSTANT)
    Q_PROPERTY(QColor sunkenSurface MEMBER sunkenSurface CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor shadowEdge MEMBER shadowEdge CONSTANT)
    Q_PROPERTY(QColor selectedFill MEMBER selectedFill CONSTANT)
    Q_PROPERTY(QColor accentFill MEMBER accentFill CONSTANT)
    Q_PROPERTY(QColor errorFill MEMBER errorFill CONSTANT)
    Q_PROPERTY(QColor errorBorder MEMBER errorBorder CONSTANT)
    Q_PROPERTY(QColor errorText MEMBER errorText CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor gain MEMBER gain CONSTANT)
    Q_PROPERTY(QColor gainStrong MEMBER gainStrong CONSTANT)
    Q_PROPERTY(QColor loss MEMBER loss CONSTANT)
    Q_PROPERTY(QColor lossSoft MEMBER lossSoft CONSTANT)
    Q_PROPERTY(QColor badgeFill MEMBER badgeFill CONSTANT)
    Q_PROPERTY(QColor ribbonFill MEMBER ribbonFill CONSTANT)
    Q_PROPERTY(QColor caution MEMBER caution CONSTANT)
    Q_PROPERTY(QColor info MEMBER info CONSTANT)
    Q_PROPERTY(QColor mutedText MEMBER mutedText CONSTANT)
    Q_PROPERTY(QColor faintText MEMBER faintText CONSTANT)
    Q_PROPERTY(QColor inactiveIndicator MEMBER inactiveIndicator CONSTANT)
    Q_PROPERTY(QColor skeleton MEMBER skeleton CONSTANT)
    Q_PROPERTY(QColor skeletonHighlight MEMBER skeletonHighlight CONSTANT)
    Q_PROPERTY(QColor spinner MEMBER spinner CONSTANT)
    Q_PROPERTY(QColor brandBackground MEMBER brandBackground CONSTANT)
    Q_PROPERTY(QColor onBrand MEMBER onBrand CONSTANT)
    Q_PROPERTY(QColor onBrandMuted MEMBER onBrandMuted CONSTANT)
    Q_PROPERTY(QColor windowGlyph MEMBER windowGlyph CONSTANT)
    Q_PROPERTY(QColor closeHover MEMBER closeHover CONSTANT)
    Q_PROPERTY(QColor onCloseHover MEMBER onCloseHover CONSTANT)
    Q_PROPERTY(QColor favorite MEMBER favorite CONSTANT)
    Q_PROPERTY(QColor chipFill MEMBER chipFill CONSTANT)

public:
    // Returns a fully populated set built from the spec's packed colours; this is the only place
    // in this file where the members get values.
    static ThemeTints from(const TintsSpec &spec);

    // These members have no initialisers, so a default-constructed ThemeTints holds invalid QColor
    // values in every slot until from() assigns them.
    QColor hoverOverlay, pressedOverlay, focusRing, divider, border, strongBorder, fieldFill, sunkenFill, cardFill,
        raisedSurface, sunkenSurface, scrim, shadowEdge, selectedFill, accentFill, errorFill, errorBorder, errorText,
        success, gain, gainStrong, loss, lossSoft, badgeFill, ribbonFill, caution, info, mutedText, faintText,
        inactiveIndicator, skeleton, skeletonHighlight, spinner, brandBackground, onBrand, onBrandMuted, windowGlyph,
        closeHover, onCloseHover, favorite, chipFill;

    // Compares every colour member. QColor equality also compares the colour spec, but from()
    // builds them all as RGB, so equal packed values compare equal.
    friend bool operator==(const ThemeTints &, const ThemeTints &) = default;
};

// The spacing scale (`Theme.spacing.lg`): gaps between and around views.
struct ThemeSpacing {
    // Registered for QML as themeSpacing, with qreal properties that views can use directly in
    // arithmetic.
    Q_GADGET
    QML_VALUE_TYPE(themeSpacing)
    Q_PROPERTY(qreal xxs MEMBER xxs CONSTANT)
    Q_PROPERTY(qreal xs MEMBER xs CONSTANT)
    Q_PROPERTY(qreal sm MEMBER sm CONSTANT)
    Q_PROPERTY(qreal md MEMBER md CONSTANT)
    Q_PROPERTY(qreal lg MEMBER lg CONSTANT)
    Q_PROPERTY(qreal xl MEMBER xl CONSTANT)
    Q_PROPERTY(qreal xxl MEMBER xxl CONSTANT)
    Q_PROPERTY(qreal xxxl MEMBER xxxl CONSTANT)

public:
    // Takes the eight spacing fields of the metrics spec positionally, smallest first.
    static ThemeSpacing from(const MetricsSpec &spec);

    // The zero defaults make a default-constructed scale collapse every gap to 0 rather than hold
    // indeterminate values.
    qreal xxs = 0, xs = 0, sm = 0, md = 0, lg = 0, xl = 0, xxl = 0, xxxl = 0;

    // The qreal values are compared exactly, so 8.0 and 8.000001 count as different scales.
    friend bool operator==(const ThemeSpacing &, const ThemeSpacing &) = default;
};

// Corner radii (`Theme.radii.pill`).
struct ThemeRadii {
    // Registered for QML as themeRadii, sharing the metrics spec with spacing and sizes.
    Q_GADGET
    QML_VALUE_TYPE(themeRadii)
    Q_PROPERTY(qreal sm MEMBER sm CONSTANT)
    Q_PROPERTY(qreal md MEMBER md CONSTANT)
    Q_PROPERTY(qreal lg MEMBER lg CONSTANT)
    Q_PROPERTY(qreal xl MEMBER xl CONSTANT)
    Q_PROPERTY(qreal pill MEMBER pill CONSTANT)

public:
    // Takes the four stepped radii and the pill radius positionally from the metrics spec.
    static ThemeRadii from(const MetricsSpec &spec);

    // Zero by default: an unfilled value draws square corners.
    qreal sm = 0, md = 0, lg = 0, xl = 0, pill = 0;

    friend bool operator==(const ThemeRadii &, const ThemeRadii &) = default;
};

// Sizes shared by the controls: the focus ring and the standard control heights.
struct ThemeSizes {
    // Registered for QML as themeSizes; like the other metric types, its values are read-only from
    // QML.
    Q_GADGET
    QML_VALUE_TYPE(themeSizes)
    Q_PROPERTY(qreal focusRingWidth MEMBER focusRingWidth CONSTANT)
    Q_PROPERTY(qreal focusRingGap MEMBER focusRingGap CONSTANT)
    Q_PROPERTY(qreal controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(qreal fieldHeight MEMBER fieldHeight CONSTANT)

public:
    // Takes the focus-ring and height fields positionally from the metrics spec.
    static ThemeSizes from(const MetricsSpec &spec);

    // Zero by default, so an unfilled value would give controls no height and the focus ring no
    // width.
    qreal focusRingWidth = 0, focusRingGap = 0, controlHeight = 0, fieldHeight = 0;

    friend bool operator==(const ThemeSizes &, const ThemeSizes &) = default;
};
