#pragma once

#include "app/features/trading/services/trade_details_service.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The trade details screen's state: initial, loading, the loaded trade with its header texts, or the
// failure. The rows are the holder's list models.
struct TradeDetailsState {
    Q_GADGET
    QML_VALUE_TYPE(tradeDetailsState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString ticker READ ticker)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString priceLine MEMBER priceLine)
    Q_PROPERTY(QString outcomeLine MEMBER outcomeLine)
    Q_PROPERTY(QString correlationLink MEMBER correlationLink)
    Q_PROPERTY(QString strategyImage MEMBER strategyImage)
    Q_PROPERTY(QString openTradeTitle MEMBER openTradeTitle)
    Q_PROPERTY(QString strategyDescription MEMBER strategyDescription)
    Q_PROPERTY(bool showsCompanyHeading MEMBER showsCompanyHeading)
    Q_PROPERTY(bool isShittyTrade READ isShittyTrade)
    Q_PROPERTY(bool hasLegs READ hasLegs)
    Q_PROPERTY(QVariant trade READ trade)
    Q_PROPERTY(QVariant company READ company)

public:
    enum class Kind { Initial, Loading, Loaded, Error };
    Kind kind = Kind::Initial;
    QString message; // Loading and Error
    QString code; // Error
    std::optional<TradeDetailsData> data; // Loaded
    int revision = 0; // tells one loaded trade from the next
    QString headline; // "Short Naked Put on $AAPL"
    QString priceLine; // "Current $AAPL price: $186.40"
    QString outcomeLine; // a journal trade no longer open: "Closed · Realized P&L +$153.70 (+73.20%)"
    QString correlationLink;
    QString strategyImage;
    QString openTradeTitle; // "Open AAPL Trade"
    QString strategyDescription;
    bool showsCompanyHeading = false; // the trade carries its own company

    static TradeDetailsState loading();
    static TradeDetailsState failed(QString message, QString code = {});
    static TradeDetailsState loaded(TradeDetailsData data, int revision);

    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }
    bool isShittyTrade() const { return data && data->isShittyTrade; }
    bool hasLegs() const { return data && !data->trade.legs.isEmpty(); }
    QString ticker() const { return data ? data->trade.ticker : QString(); }
    // The Trade for the legs view; nothing unless loaded.
    QVariant trade() const;
    // The loaded company, else the trade's own (a Company), for the earnings line; nothing without one.
    QVariant company() const;

    friend bool operator==(const TradeDetailsState &a, const TradeDetailsState &b)
    {
        return a.kind == b.kind && a.message == b.message && a.code == b.code && a.revision == b.revision;
    }
};
