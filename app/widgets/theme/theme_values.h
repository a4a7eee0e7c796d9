/*
 * Declares the QML value types for the theme's colour scheme and text theme. Both are Q_GADGET
 * structs whose fields are published as CONSTANT MEMBER properties and filled in one step by a
 * static from() over a core spec. Views read them as whole values, so a changed theme arrives as a
 * new struct. Defaulted equality compares them member by member.
 */
#pragma once

#include "app/core/theme_data.h"
#include "app/widgets/theme/text_style.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// The colour scheme as the views read it: every role, unset roles at their fallbacks.
struct ThemeColorScheme {
    // Registered for QML as themeColorScheme. As a gadget it has no signals, so QML reads the
    // roles only through these constant properties.
    Q_GADGET
    QML_VALUE_TYPE(themeColorScheme)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER tertiary CONSTANT)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface CONSTANT)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint CONSTANT)

public:
    // Assigns all thirty roles, so no member keeps its default after this call.
    static ThemeColorScheme from(const ColorSchemeSpec &spec);

    // These members have no initialisers, so a default-constructed scheme holds an invalid QColor
    // in every role.
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer, secondary, onSecondary, secondaryContainer,
        onSecondaryContainer, tertiary, onTertiary, tertiaryContainer, onTertiaryContainer, error, onError,
        errorContainer, onErrorContainer, surface, onSurface, surfaceVariant, onSurfaceVariant, outline, outlineVariant,
        background, onBackground, inverseSurface, onInverseSurface, inversePrimary, shadow, scrim, surfaceTint;

    // Compares all thirty roles. Because from() builds every colour as RGB, schemes made from
    // equal packed values compare equal.
    friend bool operator==(const ThemeColorScheme &, const ThemeColorScheme &) = default;
};

// The fifteen text styles as the views read them.
struct ThemeTextTheme {
    // Registered for QML as themeTextTheme; each property hands QML a whole TextStyle value.
    Q_GADGET
    QML_VALUE_TYPE(themeTextTheme)
    Q_PROPERTY(TextStyle displayLarge MEMBER displayLarge CONSTANT)
    Q_PROPERTY(TextStyle displayMedium MEMBER displayMedium CONSTANT)
    Q_PROPERTY(TextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(TextStyle headlineLarge MEMBER headlineLarge CONSTANT)
    Q_PROPERTY(TextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(TextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(TextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(TextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(TextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(TextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(TextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(TextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(TextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(TextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(TextStyle labelSmall MEMBER labelSmall CONSTANT)

public:
    // Fills all fifteen styles from the matching fields of the text-theme spec.
    static ThemeTextTheme from(const TextThemeSpec &spec);

    // Until from() assigns them, these hold default-constructed TextStyle values.
    TextStyle displayLarge, displayMedium, displaySmall, headlineLarge, headlineMedium, headlineSmall, titleLarge,
        titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall, labelLarge, labelMedium, labelSmall;

    // The defaulted comparison needs TextStyle to have its own operator==; without one, this
    // operator is defined as deleted.
    friend bool operator==(const ThemeTextTheme &, const ThemeTextTheme &) = default;
};
