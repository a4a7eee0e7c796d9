/*
 * A small state holder for tests: it parses a space-separated "TICKER:price" string into rows,
 * hands them to a row model keyed by ticker, and publishes the count with a summary text.
 */
#include "quote_list_cubit.h"

#include <QStringList>

namespace
{
// Each entry maps a QML role name to one row field.
constexpr RowRole<QuoteRow> quoteRoles[] = {
    { "ticker", [](const QuoteRow &row) -> QVariant { return row.ticker; } },
    { "price", [](const QuoteRow &row) -> QVariant { return row.price; } },
};
} // namespace

QuoteListCubit::QuoteListCubit(QObject *parent)
    : StateHolder(parent)
    , m_quotes(quoteRoles, [](const QuoteRow &row) { return row.ticker; })
{
}

void QuoteListCubit::show(const QString &quotes)
{
    QList<QuoteRow> rows;
    for (const QString &quote : quotes.split(u' ', Qt::SkipEmptyParts))
        rows.append({ quote.section(u':', 0, 0), quote.section(u':', 1).toDouble() });
    m_quotes.replace(rows);
    const int count = int(rows.size());
    // Zero rows gives "No quotes"; two rows, for example, give "2 quotes".
    m_state.publish({ count, count == 0 ? QStringLiteral("No quotes") : QStringLiteral("%1 quotes").arg(count) });
}
