#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/trading/blocs/detail_row_list.h"
#include "app/features/trading/services/trade_entry_details_service.h"
#include "app/models/company/company.h"
#include "app/models/trading/trade/trade.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One journal trade's page: initial, loading, the trade with its company (a placeholder until the
// company is read), the failure that leaves no page, or deleted.
struct TradeEntryDetailsState {
    Q_GADGET
    QML_VALUE_TYPE(tradeEntryDetailsState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isDeleted READ isDeleted)
    Q_PROPERTY(bool isDeleting MEMBER isDeleting)
    Q_PROPERTY(QString message MEMBER message)
    // Loaded: the Trade and Company values for the legs and earnings views.
    Q_PROPERTY(QVariant trade READ tradeValue)
    Q_PROPERTY(QVariant company READ companyValue)
    // "Short Iron Condor on $SPY": the kind's readable name, else the trade's strategy name, else
    // "Unknown Strategy".
    Q_PROPERTY(QString title READ title)
    // "Current $AAPL price: $186.40", or "N/A" for the price while the company has none.
    Q_PROPERTY(QString priceLine READ priceLine)
    // Stock trades have no chart icon.
    Q_PROPERTY(bool showsChartIcon READ showsChartIcon)
    // The signed-in user's own trade may be deleted, and closed while open.
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    Q_PROPERTY(bool canClose READ canClose)
    Q_PROPERTY(bool isPrivate READ isPrivate)

public:
    enum class Kind { Initial, Loading, Loaded, Error, Deleted };
    Kind kind = Kind::Initial;
    std::optional<Trade> trade;
    std::optional<Company> company;
    bool isDeleting = false;
    bool canDelete = false; // the trade's userId is the signed-in user's
    QString message; // Error

    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }
    bool isDeleted() const { return kind == Kind::Deleted; }
    QVariant tradeValue() const;
    QVariant companyValue() const;
    QString title() const;
    QString priceLine() const;
    bool showsChartIcon() const { return trade && trade->type != TradeType::STOCK; }
    bool canClose() const { return canDelete && trade && !trade->exitDate && !trade->id.isEmpty(); }
    bool isPrivate() const { return !trade || trade->privacy == TradePrivacy::PRIVATE; }

    // Trades by their JSON, companies by their ticker and price.
    friend bool operator==(const TradeEntryDetailsState &a, const TradeEntryDetailsState &b);
};

// Holder of the trade entry details screen: reads the trade from the page arguments, shows it at once and
// then with its company, deletes it, and takes the trade that a close returns. A company that cannot be
// read leaves the page with the trade's own data and no price, and emits `notice` "Error loading trade
// details: " with the failure's text; a failed delete keeps the page and emits `notice` "Error deleting
// trade".
class TradeEntryDetailsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TradeEntryDetailsState state READ state NOTIFY stateChanged)
    // "COMPANY DETAILS": the loaded company's figures (none while it is not read).
    Q_PROPERTY(ListModelBase *companyRows READ companyRows CONSTANT)
    // "TRADE DATA": the trade's own data.
    Q_PROPERTY(ListModelBase *tradeRows READ tradeRows CONSTANT)

public:
    using StateHolder::StateHolder;

    const TradeEntryDetailsState &state() const { return m_state.get(); }
    ListModelBase *companyRows() { return &m_companyRows; }
    ListModelBase *tradeRows() { return &m_tradeRows; }
    QList<DetailRow> companyRowList() const { return m_companyRows.detailRows(); }
    QList<DetailRow> tradeRowList() const { return m_tradeRows.detailRows(); }

    // The page arguments: a Trade, or a map whose "trade" is a Trade (or a trade's JSON map, as an extra
    // that came as JSON). Records the screen's opening; without a trade the error "No trade details
    // available", else loadTradeDetails.
    Q_INVOKABLE void init(const QVariant &pageArguments);
    void loadTradeDetails(Trade trade);
    // While loaded: deletes the trade; `deleted` state on success, the page again and a notice on failure.
    Q_INVOKABLE void deleteTrade();
    // The trade as a close returned it (a Trade value): the page shows it, closed.
    Q_INVOKABLE void showClosedTrade(const QVariant &trade);
    Q_INVOKABLE void onDeleteTapped() const;
    Q_INVOKABLE void onCloseTradeTapped() const;

Q_SIGNALS:
    void notice(const QString &message);

private:
    // Publishes the page of the trade with its company (read, or the placeholder) and their rows.
    void showLoaded(Trade trade, Company company, bool companyRead);

    StateCell<TradeEntryDetailsState> m_state { *this };
    DetailRowList m_companyRows;
    DetailRowList m_tradeRows;
    bool m_companyRead = false;
    TradeEntryDetailsService m_service;
    Request m_load;
    Request m_delete;
};
