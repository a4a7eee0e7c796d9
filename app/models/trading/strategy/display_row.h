#pragma once

#include <QString>
#include <optional>

// The two theme-independent colours that rows use; Default leaves the colour to the screen.
enum class RowColor { Default, Red, Green };

// One row of a trade's statistics, checklist or rating explanation, as the trade screens show them in
// order. A row may carry a subtitle or an icon; an absent one is not shown, a present empty one is.
struct DisplayRow {
    DisplayRow(QString title,
        QString value,
        RowColor color = RowColor::Default,
        std::optional<QString> subtitle = std::nullopt,
        std::optional<QString> icon = std::nullopt)
        : title(std::move(title))
        , value(std::move(value))
        , color(color)
        , subtitle(std::move(subtitle))
        , icon(std::move(icon))
    {
    }

    QString title;
    QString value;
    RowColor color = RowColor::Default;
    std::optional<QString> subtitle;
    std::optional<QString> icon;

    friend bool operator==(const DisplayRow &, const DisplayRow &) = default;
};

// "$" and the amount with fixed decimals, as every money row writes it.
QString dollars(double amount, int decimals = 2);
// The amount as dollars, or "-" for a figure the trade does not carry: unknown is not $0.00.
QString dollarsOrDash(const std::optional<double> &amount);
// The lower and upper figure of a range, "$1.00 - $2.00"; "-" for a missing end, and "-" alone for both.
QString dollarRange(const std::optional<double> &low, const std::optional<double> &high);

// A checklist row: an empty icon, "✅" when the check passed and "🛑" when not.
DisplayRow checkRow(const QString &title, bool passed);
