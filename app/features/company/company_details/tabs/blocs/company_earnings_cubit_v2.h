#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/tabs/blocs/company_earnings_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_earnings_state.h"
#include "app/services/company/financial_service.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>

// The Earnings tab's holder: for one company it loads, all at once, the latest key metrics, the return
// averages of its market, sector and industry, the latest key metrics again for the efficiency figures
// and the latest ratios for the margins. Each load publishes its flag, then its result or its error,
// each time on a copy of the state current at that moment, so the loads never overwrite one another.
// The tab's five sections are made from each state as it is published.
class CompanyEarningsCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyEarningsState state READ state NOTIFY stateChanged)
    Q_PROPERTY(EarningsComparisonSection returnOnEquity READ returnOnEquity NOTIFY stateChanged)
    Q_PROPERTY(EarningsComparisonSection returnOnAssets READ returnOnAssets NOTIFY stateChanged)
    Q_PROPERTY(EarningsComparisonSection returnOnCapital READ returnOnCapital NOTIFY stateChanged)
    Q_PROPERTY(EarningsTableSection profitMargins READ profitMargins NOTIFY stateChanged)
    Q_PROPERTY(EarningsTableSection operationalEfficiency READ operationalEfficiency NOTIFY stateChanged)

public:
    explicit CompanyEarningsCubitV2(QObject *parent = nullptr);

    const CompanyEarningsState &state() const { return m_state.get(); }
    const EarningsComparisonSection &returnOnEquity() const { return m_sections.returnOnEquity; }
    const EarningsComparisonSection &returnOnAssets() const { return m_sections.returnOnAssets; }
    const EarningsComparisonSection &returnOnCapital() const { return m_sections.returnOnCapital; }
    const EarningsTableSection &profitMargins() const { return m_sections.profitMargins; }
    const EarningsTableSection &operationalEfficiency() const { return m_sections.operationalEfficiency; }

    // An empty ticker loads nothing.
    Q_INVOKABLE void loadFinancialMetrics(const QString &ticker);
    // Opens or closes one explanation ("roe", "roa", "roc").
    Q_INVOKABLE void toggleShowMore(const QString &key);

protected:
    // Makes one comparison section; whatever it throws becomes the section's "Could not load" text.
    virtual EarningsComparisonSection buildComparison(ReturnFigure figure, const CompanyEarningsState &state) const;

private:
    struct Sections {
        EarningsComparisonSection returnOnEquity, returnOnAssets, returnOnCapital;
        EarningsTableSection profitMargins, operationalEfficiency;
    };
    using Changes = CompanyEarningsState::Changes;

    // The sections are made before the state goes out, so a view reads them together.
    void publish(const Changes &changes);
    Sections buildSections(const CompanyEarningsState &state) const;

    void loadMetrics(const QString &ticker);
    void loadAverages(const QString &ticker);
    void loadEfficiency(const QString &ticker);
    void loadComprehensive(const QString &ticker);

    FinancialService m_service;
    StateCell<CompanyEarningsState> m_state { *this };
    Sections m_sections;
    Request m_metrics;
    Request m_averages;
    Request m_efficiency;
    Request m_comprehensive;
};
