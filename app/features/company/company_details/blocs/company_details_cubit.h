#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/blocs/company_details_event.h"
#include "app/features/company/company_details/blocs/company_details_state.h"
#include "app/services/analysis/analysis_service.h"
#include "app/services/company/financial_service.h"
#include "app/services/market/market_service.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The company details screen's holder. Given the company the screen opens with, it shows it at once,
// marks whether it is on the user's watchlist, refreshes its price from a quote, replaces it by the
// extended profile, and then starts five loaders together: the company's and the market's daily
// candles, the history, the averages and the competitors. Each step goes on only while the holder is
// open, and each publication is a copy of the state current at that moment, so loaders finishing in any
// order keep each other's fields. It also keeps the selected tab, the description mode and the
// favourite mark.
class CompanyDetailsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyDetailsState state READ state NOTIFY stateChanged)

public:
    explicit CompanyDetailsCubit(QObject *parent = nullptr);

    const CompanyDetailsState &state() const { return m_state.get(); }

    // Called once, right after the holder is made; its steps run on by themselves.
    void initialize(Company company);
    // Reads the route's arguments (CompanyDetailsArguments), selects the tab they name and initializes
    // with their company; false, and nothing started, when they name no ticker.
    Q_INVOKABLE bool open(const QString &pathTicker, const QVariant &extra);
    void handleEvent(const CompanyDetailsEvent &event);
    Q_INVOKABLE void switchTab(int tabIndex) { handleEvent(SwitchTabEvent { tabIndex }); }
    Q_INVOKABLE void toggleDescription() { handleEvent(ToggleDescriptionEvent {}); }
    // A tap on a tab chip: records "Company Profile Tab Selected (mob)" and selects the tab.
    Q_INVOKABLE void tapTab(int tabIndex);
    // The screen's selected tab changed: records "Company Profile Tab Selected (desktop)" and selects it
    // (after a tap, the same tab again, which changes nothing).
    Q_INVOKABLE void followTabIndex(int tabIndex);
    // Adds the company to the watchlist or removes it; a tap while a change is on its way is ignored,
    // and the mark follows the watchlist that the server answers.
    Q_INVOKABLE void _toggleFavorite();

private:
    using Changes = CompanyDetailsState::Changes;
    void publish(Changes changes);
    void selectTab(const QString &event, int tabIndex);

    void loadFavorite(const QString &ticker);
    void loadQuote(const QString &ticker);
    void loadProfile(const QString &ticker);
    void startLoaders();

    void _loadCandles(const QString &ticker);
    void _loadMarketCandles();
    void _loadHistoricalData(const QString &ticker);
    void _loadAverageData();
    void _loadCompetitors(const Company &company);

    StateCell<CompanyDetailsState> m_state { *this };
    FinancialService m_financialService;
    AnalysisService m_analysisService;
    MarketService m_marketService;
    Request m_user;
    Request m_quote;
    Request m_profile;
    Request m_candles;
    Request m_marketCandles;
    Request m_history;
    Request m_competitors;
    Request m_favorite;
    bool m_togglingFavorite = false;
};
