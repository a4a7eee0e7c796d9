#pragma once

#include "app/blocs/list_model.h"
#include "app/features/trading/blocs/trade_details_rows.h"

#include <QList>
#include <QString>

// A row of a details list, keyed by its place and title.
struct ShownDetailRow {
    QString key;
    DetailRow row;
    friend bool operator==(const ShownDetailRow &, const ShownDetailRow &) = default;
};

// A list of details rows as TradeDetailsRowList shows them (roles title, value, subtitle, hasSubtitle and
// tone: "gain", "loss", "caution" or empty).
class DetailRowList : public RowListModel<ShownDetailRow>
{
public:
    explicit DetailRowList(QObject *parent = nullptr);

    void show(const QList<DetailRow> &rows);
    QList<DetailRow> detailRows() const;
};
