#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/blocs/company_value.h"
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_risk_quality_state.h"
#include "app/models/company/company.h"
#include "app/services/company/financial_service.h"
#include "app/services/market/market_data_service.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

// The Risk & Quality tab's holder: for one company it loads, all at once, twelve key-metrics records,
// twelve ratio records (newest first), a year of daily candles for the monthly volatility, the market,
// sector and industry averages of the key metrics, and up to five competitors with their latest key
// metrics. Each load publishes its flag, then its result or its error, on a copy of the state current
// at that moment. The averages live beside the state; storing them rebuilds the sections and tells the
// view, whichever load ends last. The tab's whole body and its four sections are made from the state,
// the averages and the company.
class CompanyRiskQualityCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyRiskQualityState state READ state NOTIFY stateChanged)
    // A ScreenStatus for the whole tab: Loading while any of the four flagged loads runs, Error (with
    // `message`) when one of them failed, else Content.
    Q_PROPERTY(int status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(RiskQualitySection qualityScores READ qualityScores NOTIFY stateChanged)
    Q_PROPERTY(RiskQualitySection riskMetrics READ riskMetrics NOTIFY stateChanged)
    Q_PROPERTY(RiskQualitySection volatility READ volatility NOTIFY stateChanged)
    Q_PROPERTY(RiskQualitySection history READ history NOTIFY stateChanged)

public:
    // Records of key metrics and ratios read.
    static constexpr int64_t historyLimit = 12;

    explicit CompanyRiskQualityCubitV2(QObject *parent = nullptr);

    const CompanyRiskQualityState &state() const { return m_state.get(); }
    int status() const { return m_sections.status; }
    const QString &message() const { return m_sections.message; }
    const RiskQualitySection &qualityScores() const { return m_sections.qualityScores; }
    const RiskQualitySection &riskMetrics() const { return m_sections.riskMetrics; }
    const RiskQualitySection &volatility() const { return m_sections.volatility; }
    const RiskQualitySection &history() const { return m_sections.history; }

    const std::optional<FinancialMetrics> &marketAvgMetrics() const { return m_inputs.marketAverage; }
    const std::optional<FinancialMetrics> &sectorAvgMetrics() const { return m_inputs.sectorAverage; }
    const std::optional<FinancialMetrics> &industryAvgMetrics() const { return m_inputs.industryAverage; }

    // An empty ticker loads nothing.
    void loadRiskQualityData(const Company &company);
    // Loads the company its view is given the first time it has a ticker; a newer object of the company
    // (its beta) only changes the volatility section. An empty value does nothing.
    Q_INVOKABLE void show(const CompanyValue &company);

    // Newest date first; a record without one last.
    static QList<FinancialRatios> newestFirst(std::vector<FinancialRatios> ratios);

private:
    struct Sections {
        int status = 0;
        QString message;
        RiskQualitySection qualityScores, riskMetrics, volatility, history;
    };
    using Changes = CompanyRiskQualityState::Changes;

    void publish(const Changes &changes);
    // Makes the sections of the current state again and tells the view, though the state is the same.
    void republish();
    Sections buildSections(const CompanyRiskQualityState &state) const;
    static QString failureOf(const char *logLine, std::exception_ptr error);

    void loadFinancialMetrics(const QString &ticker);
    void loadFinancialRatios(const QString &ticker);
    void loadVolatilityData(const QString &ticker);
    void loadAverageMetrics(const QString &ticker);
    void loadCompetitors(const Company &company);

    FinancialService m_financialService;
    MarketDataService m_marketData;
    StateCell<CompanyRiskQualityState> m_state { *this };
    RiskQualityInputs m_inputs;
    Sections m_sections;
    Request m_metrics;
    Request m_ratios;
    Request m_volatility;
    Request m_averages;
    Request m_competitors;
};
