#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/blocs/company_value.h"
#include "app/features/company/company_details/tabs/blocs/company_valuation_state.h"
#include "app/features/company/company_details/tabs/widgets/tab_sections.h"
#include "app/models/company/competitor_data.h"
#include "app/services/company/financial_service.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <vector>

// The Valuation tab's holder: for one company it loads, all at once, five years of annual key metrics
// and ratios, the latest discounted-cash-flow valuation (or the history when there is no latest one),
// up to five competitors with their ratios, and the market, industry and sector averages. Each loader
// publishes its flag before its first request, then its result or its error, each time on a copy of the
// state current at that moment, so the loaders never undo one another; nothing goes out once the holder
// is closed. The tab's thirteen sections are made from each state and the company as they change.
class CompanyValuationCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyValuationState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap sections READ sections NOTIFY sectionsChanged)

public:
    explicit CompanyValuationCubitV2(QObject *parent = nullptr);

    const CompanyValuationState &state() const { return m_state.get(); }
    const QVariantMap &sections() const { return m_sections; }

    // Starts the four loaders with the company's ticker; the holder is busy until all have finished.
    void loadValuationData(CompanyRef company);
    // The same for the company that the view is given; an empty value loads nothing.
    Q_INVOKABLE void loadValuationData(const CompanyValue &company);
    // A newer object of the same company (a refreshed price, the full profile): the sections follow it
    // without loading again.
    Q_INVOKABLE void setCompany(const CompanyValue &company);
    // Opens or closes one explanation ("PE", "PB", "PS", "EV_RATIOS", "CASH_FLOW", "YIELD").
    Q_INVOKABLE void toggleShowMore(const QString &key);

Q_SIGNALS:
    void sectionsChanged();

protected:
    // The competitors with their ratios; a task of its own, so it reads nothing of the holder after a
    // resume. Tests replace it to see a failure.
    virtual QCoro::Task<std::vector<CompetitorData>> fetchCompetitors(Company company) const;

private:
    using Changes = CompanyValuationState::Changes;

    void publish(const Changes &changes);
    void rebuildSections();
    // Logs "<logLine><error>", reports the error and gives its text.
    static QString failureOf(const char *logLine, std::exception_ptr error);

    void _loadKeyMetrics(const QString &ticker);
    void _loadDcf(const QString &ticker);
    void _loadCompetitors(const Company &company);
    void _loadIndustryAverages(const QString &ticker);

    FinancialService m_financialService;
    StateCell<CompanyValuationState> m_state { *this };
    CompanyRef m_company;
    TabSections<CompanyValuationState, CompanyRef> m_tabSections;
    QVariantMap m_sections;
    Request m_keyMetrics;
    Request m_dcf;
    Request m_competitors;
    Request m_averages;
};
