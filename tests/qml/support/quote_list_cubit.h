#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The list pattern in miniature: the holder owns its growing list as a model (a CONSTANT property) that
// changes row by row; the state keeps the count and its text only.
struct QuoteRow {
    QString ticker;
    double price = 0;

    friend bool operator==(const QuoteRow &, const QuoteRow &) = default;
};

struct QuoteListState {
    Q_GADGET
    QML_VALUE_TYPE(quoteListState)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString summary MEMBER summary)

public:
    int count = 0;
    QString summary = QStringLiteral("No quotes");

    friend bool operator==(const QuoteListState &, const QuoteListState &) = default;
};

class QuoteListCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuoteListState state READ state NOTIFY stateChanged)
    Q_PROPERTY(ListModelBase *quotes READ quotes CONSTANT)

public:
    explicit QuoteListCubit(QObject *parent = nullptr);

    const QuoteListState &state() const { return m_state.get(); }
    ListModelBase *quotes() { return &m_quotes; }

    // Shows the quotes of "AAPL:190.5 MSFT:410", in that order.
    Q_INVOKABLE void show(const QString &quotes);

private:
    StateCell<QuoteListState> m_state { *this };
    RowListModel<QuoteRow> m_quotes;
};
