/*
 * Turns a list of DetailRow values into rows of a RowListModel, each keyed by its place and title,
 * and reads them back out. show builds the keys and hands the whole list to replace. The role
 * table maps each shown row to the title, value, subtitle, hasSubtitle and tone values the view
 * reads.
 */
#include "app/features/trading/blocs/detail_row_list.h"

namespace
{
// Default falls through to the empty string, so a plain row has no tone name.
QString detailToneName(RowTone tone)
{
    switch (tone) {
    case RowTone::Gain:
        return QStringLiteral("gain");
    case RowTone::Loss:
        return QStringLiteral("loss");
    case RowTone::Caution:
        return QStringLiteral("caution");
    case RowTone::Default:
        break;
    }
    return {};
}

constexpr RowRole<ShownDetailRow> detailRowRoles[] = {
    { "title", [](const ShownDetailRow &shown) -> QVariant { return shown.row.title; } },
    { "value", [](const ShownDetailRow &shown) -> QVariant { return shown.row.value; } },
    { "subtitle", [](const ShownDetailRow &shown) -> QVariant { return shown.row.subtitle.value_or(QString()); } },
    { "hasSubtitle", [](const ShownDetailRow &shown) -> QVariant { return shown.row.subtitle.has_value(); } },
    { "tone", [](const ShownDetailRow &shown) -> QVariant { return detailToneName(shown.row.tone); } },
};
} // namespace

DetailRowList::DetailRowList(QObject *parent)
    : RowListModel<ShownDetailRow>(
        detailRowRoles, [](const ShownDetailRow &shown) { return shown.key; }, parent)
{
}

void DetailRowList::show(const QList<DetailRow> &rows)
{
    QList<ShownDetailRow> shown;
    shown.reserve(rows.size());
    // The key joins place and title: row 2 titled "Breakeven" becomes "2:Breakeven", so two rows
    // with the same title still get different keys.
    for (qsizetype i = 0; i < rows.size(); ++i)
        shown.append({ QString::number(i) + u':' + rows[i].title, rows[i] });
    replace(std::move(shown));
}

QList<DetailRow> DetailRowList::detailRows() const
{
    QList<DetailRow> result;
    result.reserve(rows().size());
    for (const ShownDetailRow &shown : rows())
        result.append(shown.row);
    return result;
}
