#pragma once

#include "app/blocs/list_model.h"
#include "app/features/trading/widgets/journal_trade_row.h"
#include "app/features/trading/widgets/trade_log_row.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// One row of the trades log's page: a section's title, what the section says in place of cards, or a row
// of its cards side by side.
struct JournalPageRow {
    enum class Kind { Title, Loading, Error, None, Trades, Executions };
    Kind kind = Kind::Title;
    QString section; // "trades" or "executions"
    QString text; // the title, the error's text or the section's "none" text
    bool busy = false; // a title whose section is being read again
    int first = 0; // the index of the row's first card in its section
    QList<JournalTradeRow> trades; // Trades
    QList<TradeLogRow> entries; // Executions

    static JournalPageRow of(Kind kind, QString section, QString text = {}, bool busy = false)
    {
        JournalPageRow row;
        row.kind = kind;
        row.section = std::move(section);
        row.text = std::move(text);
        row.busy = busy;
        return row;
    }

    friend bool operator==(const JournalPageRow &, const JournalPageRow &) = default;
};

// The trades log's page as the rows of one list view, so that a view makes only the rows in sight
// however long the journal: the journal's trades, then the buys and sells, each under its title ("Trades",
// "Buys & Sells"). A section shows its cards, in rows of `columns`; while it has none, a spinner when it is
// being read, else the text that it has none; and, when its read failed, its error in place of its cards.
// Rows are keyed by their place, so new cards change the rows in sight rather than make new ones.
//
// Roles: "kind" ("title", "loading", "error", "none", "trades" or "executions"), "section", "text",
// "busy", "first" and "cards", the row's cards as maps of their rows' roles with "card" ("trade" or
// "entry") beside them.
class JournalPageModel : public ListModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the trading holder")
    // Cards side by side (at least 1); the view sets it from its width.
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    enum class Section { Trades, Executions };

    explicit JournalPageModel(QObject *parent = nullptr);

    int columns() const { return m_columns; }
    void setColumns(int columns);
    const QList<JournalTradeRow> &trades() const { return m_trades.rows; }
    const QList<TradeLogRow> &entries() const { return m_entries.rows; }
    const QList<JournalPageRow> &pageRows() const { return m_rows; }

    // The section is being read; its cards stay until the answer.
    void loading(Section section);
    // The section's read failed with this text; it shows the text in place of its cards.
    void failed(Section section, const QString &message);
    void showTrades(QList<JournalTradeRow> rows);
    void showEntries(QList<TradeLogRow> rows);

    // The first row after `row` (before it, when not `forward`) that has something to take the keyboard
    // focus, trade cards or an error's "Retry"; -1 when there is none.
    Q_INVOKABLE int focusRowFrom(int row, bool forward) const;

Q_SIGNALS:
    void columnsChanged();

protected:
    int size() const override { return int(m_rows.size()); }
    QVariant value(int row, int roleIndex) const override;

private:
    enum class Phase { Loading, Loaded, Failed };
    template <typename Row> struct SectionRows {
        Phase phase = Phase::Loading;
        QString error;
        QList<Row> rows;
    };

    void setPhase(Section section, Phase phase, const QString &error = {});
    template <typename Row>
    void appendSection(QList<JournalPageRow> &page,
        const QString &section,
        const QString &title,
        const QString &none,
        const SectionRows<Row> &rows,
        JournalPageRow::Kind cards,
        QList<Row> JournalPageRow::*cardsOf) const;
    void rebuild();

    int m_columns = 1;
    SectionRows<JournalTradeRow> m_trades;
    SectionRows<TradeLogRow> m_entries;
    QList<JournalPageRow> m_rows;
};
