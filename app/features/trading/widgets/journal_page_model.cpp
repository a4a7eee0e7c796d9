/*
 * Lays out the trades log as one flat list of rows for a single list view. Each section, the
 * trades and then the buys and sells, gives a title row. Below the title comes an error row, a
 * spinner or empty-text row, or rows of up to `columns` cards. Every change to the columns, to a
 * section's phase or to its cards calls rebuild. rebuild lays out the whole page again and hands
 * it to replaceRows, keyed by section, kind and first card index, so rows that keep their key stay
 * in place. value serves each row by role index and turns its cards into maps of their own roles.
 */
#include "app/features/trading/widgets/journal_page_model.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <span>

namespace
{
// value maps role indexes 0 to 4 onto the first five names in this order. Every index from 5 up
// returns the cards.
const QList<QByteArray> journalPageRoleNames { "kind", "section", "text", "busy", "first", "cards" };

QString journalPageKind(JournalPageRow::Kind kind)
{
    switch (kind) {
    case JournalPageRow::Kind::Title:
        return QStringLiteral("title");
    case JournalPageRow::Kind::Loading:
        return QStringLiteral("loading");
    case JournalPageRow::Kind::Error:
        return QStringLiteral("error");
    case JournalPageRow::Kind::None:
        return QStringLiteral("none");
    case JournalPageRow::Kind::Trades:
        return QStringLiteral("trades");
    case JournalPageRow::Kind::Executions:
        return QStringLiteral("executions");
    }
    // Reached only for a value outside the enum; the kind role is then an empty string.
    return {};
}

// Each card as a map of its row's roles, as a list model's delegate would read them.
template <typename Row>
QVariantList journalCardMaps(const QList<Row> &rows, std::span<const RowRole<Row>> roles, const QString &card)
{
    QVariantList maps;
    maps.reserve(rows.size());
    for (const Row &row : rows) {
        // The "card" key lets one delegate tell a trade card from an entry card in the same list.
        QVariantMap map { { QStringLiteral("card"), card } };
        for (const RowRole<Row> &role : roles)
            map.insert(QString::fromLatin1(role.name), role.value(row));
        maps.append(map);
    }
    return maps;
}
} // namespace

JournalPageModel::JournalPageModel(QObject *parent)
    : ListModelBase(journalPageRoleNames, parent)
{
    // Both sections start in Loading with no cards, so the first page is two titles, each followed
    // by a spinner row.
    rebuild();
}

void JournalPageModel::setColumns(int columns)
{
    // Clamped so that rebuild never divides by zero or steps through the cards by zero; 0 or a
    // negative value acts as 1.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    rebuild();
    Q_EMIT columnsChanged();
}

void JournalPageModel::loading(Section section)
{
    setPhase(section, Phase::Loading);
}

void JournalPageModel::failed(Section section, const QString &message)
{
    setPhase(section, Phase::Failed, message);
}

void JournalPageModel::showTrades(QList<JournalTradeRow> rows)
{
    m_trades.rows = std::move(rows);
    // setPhase with no message also clears any earlier error text.
    setPhase(Section::Trades, Phase::Loaded);
}

void JournalPageModel::showEntries(QList<TradeLogRow> rows)
{
    m_entries.rows = std::move(rows);
    setPhase(Section::Executions, Phase::Loaded);
}

void JournalPageModel::setPhase(Section section, Phase phase, const QString &error)
{
    if (section == Section::Trades) {
        m_trades.phase = phase;
        // Only failed() passes a message. loading() and the show calls leave the error empty.
        m_trades.error = error;
    } else {
        m_entries.phase = phase;
        m_entries.error = error;
    }
    rebuild();
}

int JournalPageModel::focusRowFrom(int row, bool forward) const
{
    // Walks one row at a time from the neighbour of `row` and stops at either end of the page. A
    // start of -1 going forward begins at row 0. Title, spinner and empty-text rows are skipped.
    for (int next = row + (forward ? 1 : -1); next >= 0 && next < m_rows.size(); next += forward ? 1 : -1) {
        const JournalPageRow::Kind kind = m_rows[next].kind;
        if (kind == JournalPageRow::Kind::Trades || kind == JournalPageRow::Kind::Error)
            return next;
    }
    return -1;
}

QVariant JournalPageModel::value(int row, int roleIndex) const
{
    const JournalPageRow &page = m_rows[row];
    switch (roleIndex) {
    case 0:
        return journalPageKind(page.kind);
    case 1:
        return page.section;
    case 2:
        return page.text;
    case 3:
        return page.busy;
    case 4:
        return page.first;
    default:
        // Title and status rows carry no cards, so they reach the entries branch with an empty
        // list and return an empty list.
        return page.kind == JournalPageRow::Kind::Trades
            ? journalCardMaps<JournalTradeRow>(page.trades, journalTradeRoles, QStringLiteral("trade"))
            : journalCardMaps<TradeLogRow>(page.entries, tradeLogRoles, QStringLiteral("entry"));
    }
}

template <typename Row>
void JournalPageModel::appendSection(QList<JournalPageRow> &page,
    const QString &section,
    const QString &title,
    const QString &none,
    const SectionRows<Row> &rows,
    JournalPageRow::Kind cards,
    QList<Row> JournalPageRow::*cardsOf) const
{
    // A failed section never counts as having cards, so cards it still holds are not shown under
    // the error.
    const bool hasCards = !rows.rows.isEmpty() && rows.phase != Phase::Failed;
    // The title is busy only when cards stay on screen during a reload. With no cards, the spinner
    // row shows the load instead.
    page.append(
        JournalPageRow::of(JournalPageRow::Kind::Title, section, title, hasCards && rows.phase == Phase::Loading));
    if (rows.phase == Phase::Failed) {
        page.append(JournalPageRow::of(JournalPageRow::Kind::Error, section, QStringLiteral("Error: ") + rows.error));
        return;
    }
    if (!hasCards) {
        page.append(rows.phase == Phase::Loading ? JournalPageRow::of(JournalPageRow::Kind::Loading, section)
                                                 : JournalPageRow::of(JournalPageRow::Kind::None, section, none));
        return;
    }
    // With 5 cards and 2 columns, rows start at 0, 2 and 4 and hold 2, 2 and 1 cards; mid clips
    // the last row to what is left.
    for (qsizetype first = 0; first < rows.rows.size(); first += m_columns) {
        JournalPageRow row = JournalPageRow::of(cards, section);
        row.first = int(first);
        row.*cardsOf = rows.rows.mid(first, m_columns);
        page.append(std::move(row));
    }
}

void JournalPageModel::rebuild()
{
    QList<JournalPageRow> page;
    // Only a capacity hint for the titles, status rows and card rows. An estimate that is off by a
    // row changes nothing but the buffer size.
    page.reserve(4 + (m_trades.rows.size() + m_entries.rows.size()) / m_columns + 2);
    appendSection(page,
        QStringLiteral("trades"),
        QStringLiteral("Trades"),
        QStringLiteral("No trades in your journal yet"),
        m_trades,
        JournalPageRow::Kind::Trades,
        &JournalPageRow::trades);
    appendSection(page,
        QStringLiteral("executions"),
        QStringLiteral("Buys & Sells"),
        QStringLiteral("No buys or sells recorded yet"),
        m_entries,
        JournalPageRow::Kind::Executions,
        &JournalPageRow::entries);
    // A row is known by its place in its section: new cards change the rows in sight, the view's own
    // delegates showing them, rather than make new rows.
    replaceRows(m_rows, std::move(page), [](const JournalPageRow &row) -> QString {
        // For example "trades:trades:4" is the trades row whose first card is the fifth. A
        // section's title and status rows all have first 0, but their kinds keep their keys apart.
        return row.section + QLatin1Char(':') + journalPageKind(row.kind) + QLatin1Char(':')
            + QString::number(row.first);
    });
}
