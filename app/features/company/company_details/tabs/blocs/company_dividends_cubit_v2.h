#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/tabs/blocs/company_dividends_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_dividends_state.h"
#include "app/services/company/financial_service.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

// The Dividends tab's holder: for one company it loads, all at once, its last ten income statements,
// cash-flow statements and ratios (all or nothing), its profile with the current price, the market's
// ratios ("SPY") and the annual ratios of its industry and sector. Each load publishes its flag, then
// its result, each time on a copy of the state current at that moment, so the loads never overwrite one
// another. The tab's sections are made from each state as it is published.
class CompanyDividendsAlternativeCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyDividendsAlternativeState state READ state NOTIFY stateChanged)
    // A ScreenStatus for the whole tab: Loading until the statements are in, Error (with `message`) when
    // they failed, else Content.
    Q_PROPERTY(int status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(DividendStabilitySection stability READ stability NOTIFY stateChanged)
    Q_PROPERTY(DividendYieldSection dividendYield READ dividendYield NOTIFY stateChanged)
    Q_PROPERTY(DividendPayoutSection payout READ payout NOTIFY stateChanged)
    Q_PROPERTY(DividendSustainabilitySection sustainability READ sustainability NOTIFY stateChanged)

public:
    // How many years of statements the tab reads.
    static constexpr int64_t statementLimit = 10;
    // The market proxy whose ratios stand for the market.
    static const QString marketTicker;

    explicit CompanyDividendsAlternativeCubitV2(QObject *parent = nullptr);

    const CompanyDividendsAlternativeState &state() const { return m_state.get(); }
    int status() const { return m_sections.status; }
    const QString &message() const { return m_sections.message; }
    const DividendStabilitySection &stability() const { return m_sections.stability; }
    const DividendYieldSection &dividendYield() const { return m_sections.yield; }
    const DividendPayoutSection &payout() const { return m_sections.payout; }
    const DividendSustainabilitySection &sustainability() const { return m_sections.sustainability; }

    // An empty ticker loads nothing.
    Q_INVOKABLE void loadDividendData(const QString &ticker);
    // Opens or closes one explanation ("earningsPayout", "divYield").
    Q_INVOKABLE void toggleShowMore(const QString &key);
    Q_INVOKABLE void toggleDescriptionPayoutRatio();
    Q_INVOKABLE void toggleDescriptionDivPaidAndCapexCoverageRatio();

private:
    struct Sections {
        int status = 0;
        QString message;
        DividendStabilitySection stability;
        DividendYieldSection yield;
        DividendPayoutSection payout;
        DividendSustainabilitySection sustainability;
    };
    using Changes = CompanyDividendsAlternativeState::Changes;

    // The sections are made before the state goes out, so a view reads them together.
    void publish(const Changes &changes);
    Sections buildSections(const CompanyDividendsAlternativeState &state) const;
    // Logs "<logLine><error>" and reports the error; gives its text.
    static QString failureOf(const char *logLine, std::exception_ptr error);

    void loadFinancialStatements(const QString &ticker);
    void loadCompanyDetails(const QString &ticker);
    void loadMarketAverages();
    void loadPeerAverages(const QString &ticker);

    FinancialService m_service;
    StateCell<CompanyDividendsAlternativeState> m_state { *this };
    // The ticker of the load, for the yield chart's company bar.
    QString m_ticker;
    Sections m_sections;
    Request m_statements;
    Request m_company;
    Request m_market;
    Request m_peers;
};
