#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// What a group tile shows, by the room it offers (strict comparisons): nothing at a height of 50 or
// less or a width of 40 or less; else the group's name; above 60 high also its total as a caption; above
// 70 high also its average change, when the group has one. Its texts stand out from its colour (the
// average too: the tile's colour already tells a gain from a loss).
struct TreemapGroupTile {
    QColor color;
    QColor textColor;
    QColor captionColor;
    bool showName = false;
    QString caption;
    // Empty when not shown.
    QString average;
};

class TreemapGroupLevel
{
public:
    static constexpr double gap = 0.5;
    static constexpr double inset = 4;

    // A group is coloured by its average change, and grey when it has none: no aggregate, or none of its
    // companies has a change (its mean then stays 0.0, which is not a change of 0).
    static QColor colorFor(const QVariantMap &aggregate);
    static std::optional<double> averageOf(const QVariantMap &aggregate);
    static TreemapGroupTile create(double total, const QVariantMap &aggregate, QSizeF tile);
};

// A company tile: "name (caption)" over its change, on every tile; its colour from its own change, its
// texts' the one that stands out from it.
struct TreemapDetailTile {
    QColor color;
    QColor textColor;
    QString name;
    QString caption;
    QString change;
};

class TreemapDetailLevel
{
public:
    static constexpr double gap = 0.5;
    static constexpr double inset = 2.5;

    // "$1.2T", "$3.4B", "$5.6M", "$7.8K", "$42".
    static QString _formatMarketCap(double amount);
    // `company` is the tile's own map (found by its position, so namesakes keep their own figures).
    static TreemapDetailTile create(const QVariantMap &company, double weight);
    // Name, caption and, when the company has a change, the change.
    static QStringList tooltip(const QVariantMap &company, double weight);
};
