#pragma once

#include "app/models/analysis/congressional_trading.h"
#include "app/models/analysis/insider_trading.h"
#include "app/models/analysis/institutional_holding_v2.h"
#include "app/models/analysis/major_shareholder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The fields of a Trades tab state to replace; an absent one keeps its value, so an error once set is
// never cleared.
struct CompanyTradesStateChanges {
    std::optional<QList<InsiderTrading>> insiderTrading {};
    std::optional<QList<CongressionalTrading>> congressionalTrading {};
    std::optional<QList<InstitutionalHoldingV2>> institutionalHoldings {};
    std::optional<QList<MajorShareholder>> majorShareholders {};
    std::optional<bool> isLoadingInsiderTrading {};
    std::optional<bool> isLoadingCongressionalTrading {};
    std::optional<bool> isLoadingInstitutionalHoldings {};
    std::optional<bool> isLoadingMajorShareholders {};
    std::optional<QString> insiderTradingError {};
    std::optional<bool> hasLoadedData {};
};

// What the Trades tab knows of one company: its insiders' and Congress members' trades, its major
// shareholders and the institutions' holdings, each with its loading flag, and the rules that turn them
// into the tab's verdicts and figures. Rules that look back in time read "now" from Clock.
struct CompanyTradesState {
    Q_GADGET
    QML_VALUE_TYPE(companyTradesState)
    Q_PROPERTY(bool isLoadingInsiderTrading MEMBER isLoadingInsiderTrading)
    Q_PROPERTY(bool isLoadingCongressionalTrading MEMBER isLoadingCongressionalTrading)
    Q_PROPERTY(bool isLoadingInstitutionalHoldings MEMBER isLoadingInstitutionalHoldings)
    Q_PROPERTY(bool isLoadingMajorShareholders MEMBER isLoadingMajorShareholders)
    Q_PROPERTY(bool hasLoadedData MEMBER hasLoadedData)

public:
    // Newest reported first, newest disclosed first, most shares first, most shares first.
    QList<InsiderTrading> insiderTrading;
    QList<CongressionalTrading> congressionalTrading;
    QList<InstitutionalHoldingV2> institutionalHoldings;
    QList<MajorShareholder> majorShareholders;
    bool isLoadingInsiderTrading = false;
    bool isLoadingCongressionalTrading = false;
    bool isLoadingInstitutionalHoldings = false;
    bool isLoadingMajorShareholders = false;
    std::optional<QString> insiderTradingError;
    bool hasLoadedData = false;

    // Purchases' values; a missing value counts 0.
    double totalInsiderBuying() const;
    // Sales' values taken as amounts: a sale stored with a negative sign sells as much as a positive one.
    double totalInsiderSelling() const;
    double netInsiderTrading() const { return totalInsiderBuying() - totalInsiderSelling(); }
    // The newest quarter's ten largest holders. Institutions report every quarter, so holdings of older
    // quarters would count each holder again.
    QList<InstitutionalHoldingV2> topInstitutionalHolders() const;
    // The newest quarter's holdings' share of the company in percent points (65.4 is 65.4 %); none
    // without holdings.
    std::optional<double> institutionalOwnershipPercentage() const;
    // Trades made within the last 90 days (strictly), in list order.
    QList<CongressionalTrading> recentCongressionalTrades() const;

    // "No Data", "No Recent Activity", "Bullish", "Bearish", "Slightly Bullish", "Slightly Bearish" or
    // "Neutral", from the trades reported within the last 180 days.
    QString insiderSentiment() const;
    // The newest quarter's ownership minus that of the next older quarter with holdings, in percent
    // points; none with fewer than two quarters.
    std::optional<double> institutionalOwnershipChange() const;

    using Changes = CompanyTradesStateChanges;
    CompanyTradesState copyWith(Changes changes = {}) const;

    // The records have no value equality: lists count as equal only when they share their data, so a
    // copy with a new answer is always a new state.
    friend bool operator==(const CompanyTradesState &a, const CompanyTradesState &b);
};
