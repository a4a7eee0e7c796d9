/*
 * Builds the entries of a line chart's label row, giving each label a palette colour by its
 * position, a display text and its hidden state.
 */
#include "app/widgets/charts/line/components/chart_labels_row.h"

#include "app/widgets/charts/core/chart_colors.h"

#include <QVariantMap>

ChartLabelsRowData::ChartLabelsRowData(QObject *parent)
    : QObject(parent)
{
}

QVariantList ChartLabelsRowData::entries(
    const QStringList &labels, const QVariantList &colors, const QStringList &hiddenLabels)
{
    // Colours go by label position, so a label keeps its colour whatever is hidden.
    const std::vector<QColor> palette = ChartColors::fromList(colors);
    QVariantList result;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        result.append(QVariantMap {
            { QStringLiteral("name"), labels[i] },
            { QStringLiteral("text"), formatLabelName(labels[i]) },
            { QStringLiteral("color"), ChartColors::seriesColor(palette, static_cast<size_t>(i)) },
            { QStringLiteral("hidden"), hiddenLabels.contains(labels[i]) },
        });
    }
    return result;
}

QString ChartLabelsRowData::formatLabelName(const QString &name)
{
    // The empty check also guards name.front().
    if (name.isEmpty() || name.contains(QLatin1Char(' '))
        || (name.front() >= QLatin1Char('A') && name.front() <= QLatin1Char('Z')))
        return name;
    QStringList pieces;
    QString piece;
    for (QChar c : name) {
        // A capital after some text starts a new piece. Example: "netIncomeRatio" becomes "net",
        // "Income", "Ratio", which gives "Net Income Ratio".
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && !piece.isEmpty()) {
            pieces.append(piece);
            piece.clear();
        }
        piece.append(c);
    }
    pieces.append(piece);
    for (QString &p : pieces)
        p[0] = p[0].toUpper();
    return pieces.join(QLatin1Char(' '));
}
