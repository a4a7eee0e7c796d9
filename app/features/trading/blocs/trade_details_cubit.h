#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/trading/blocs/detail_row_list.h"
#include "app/features/trading/blocs/trade_details_rows.h"
#include "app/features/trading/blocs/trade_details_state.h"
#include "app/features/trading/services/trade_details_service.h"

#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

// Holder of the trade details screen: loads the trade (or the shared trade) with its company, filter sets
// and similar trades, and turns it into the header texts and four lists of rows. Made and closed by the
// screen; there is no reload.
class TradeDetailsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TradeDetailsState state READ state NOTIFY stateChanged)
    Q_PROPERTY(ListModelBase *companyRows READ companyRows CONSTANT)
    Q_PROPERTY(ListModelBase *statsRows READ statsRows CONSTANT)
    Q_PROPERTY(ListModelBase *descriptionRows READ descriptionRows CONSTANT)
    Q_PROPERTY(ListModelBase *pointsRows READ pointsRows CONSTANT)

public:
    explicit TradeDetailsCubit(QObject *parent = nullptr);

    const TradeDetailsState &state() const { return m_state.get(); }
    ListModelBase *companyRows() { return &m_companyRows; }
    ListModelBase *statsRows() { return &m_statsRows; }
    ListModelBase *descriptionRows() { return &m_descriptionRows; }
    ListModelBase *pointsRows() { return &m_pointsRows; }
    QList<DetailRow> rowsOf(const ListModelBase *model) const;

    // The screen's start: a Trade, or a map whose "trade" is one, shows that trade; anything else asks
    // for the shared trade of the route's "sharedTradeId" (none without one).
    Q_INVOKABLE void open(const QVariant &pageArguments, const QVariantMap &pathParameters);
    void initialize(std::optional<Trade> trade, std::optional<QString> sharedTradeId);
    // The view's own "Screen Open".
    Q_INVOKABLE void trackViewOpen() const;
    // Puts the share text on the clipboard and says so (noticeShown); "Failed to share trade" when it
    // cannot.
    Q_INVOKABLE void share();

Q_SIGNALS:
    // The trade could not be found: the screen says so and goes home.
    void notFound();
    void noticeShown(const QString &text);

private:
    // Shows each list's rows a turn of the event loop after the one before: the rows of all four lists
    // made at once held the UI thread for longer than a frame lasts. Dropped once a newer load shows.
    void showInTurns(int revision, QList<std::pair<DetailRowList *, QList<DetailRow>>> lists);
    // Publishes the failure: "Trade not found" (and notFound), else "Failed to load trade details".
    void fail(std::exception_ptr error);

    StateCell<TradeDetailsState> m_state { *this };
    DetailRowList m_companyRows;
    DetailRowList m_statsRows;
    DetailRowList m_descriptionRows;
    DetailRowList m_pointsRows;
    std::optional<TradeDetailsService> m_service;
    Request m_load;
    int m_revision = 0;
};
