#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/blocs/company_value.h"
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_balance_sheet_state.h"
#include "app/features/company/company_details/tabs/widgets/balance_sheet_tab_sections.h"
#include "app/models/company/competitor_data.h"
#include "app/models/company/financial_metrics.h"
#include "app/services/company/financial_service.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// Holder of the Balance Sheet tab: loads the company's annual balance sheets (unless given), has the
// tab's service compute the series, verdicts and questions, loads the latest key metrics and ratios
// with their peer averages and the competitors' ratios, and publishes one loaded state. Nothing is
// published once it is closed. The view shows `sections`, remade from each state.
class CompanyDetailTabBalanceSheetCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyDetailTabBalanceSheetState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap sections READ sections NOTIFY sectionsChanged)

public:
    explicit CompanyDetailTabBalanceSheetCubit(QObject *parent = nullptr);

    const CompanyDetailTabBalanceSheetState &state() const { return m_state.get(); }
    const QVariantMap &sections() const { return m_sections; }

    // Loads the tab for the company; `statements` are the sheets the caller already has, newest first
    // (none: the history is fetched). Failures end in a state with an error message.
    void initialize(Company company, std::vector<BalanceSheet> statements);
    // The tab for the company that its view is given, with no sheets of its own; an empty value loads
    // nothing.
    Q_INVOKABLE void load(const CompanyValue &company);
    Q_INVOKABLE void toggleShowMore(const QString &key);
    // The prepared question of the section with exactly this title, if any.
    std::optional<QString> getAIQuestion(const QString &title) const;
    Q_INVOKABLE void clearError();
    // A section header's "Ask AI": records the tap and, when the section has a question, asks for the
    // chat with it (`chatRequested`).
    Q_INVOKABLE void askAI(const QString &title);

    // The latest figures and the peer averages; all absent until the metrics load has run, and after it
    // failed.
    const std::optional<std::vector<FinancialMetrics>> &latestKeyMetrics() const { return m_latestKeyMetrics; }
    const std::optional<std::vector<FinancialRatios>> &latestRatios() const { return m_latestRatios; }
    const std::optional<FinancialRatios> &marketAverageRatios() const { return m_marketAverageRatios; }
    const std::optional<FinancialRatios> &industryAverageRatios() const { return m_industryAverageRatios; }
    const std::optional<FinancialRatios> &sectorAverageRatios() const { return m_sectorAverageRatios; }

Q_SIGNALS:
    void sectionsChanged();
    // The chat's page arguments: {"firstQuestion": question}.
    void chatRequested(const QVariantMap &arguments);

private:
    struct Analysis;
    void analyse(Company company, std::vector<BalanceSheet> history);
    void loadComprehensiveMetrics(Company company, Analysis analysis);
    void loadCompetitorData(Company company, Analysis analysis);
    void finish(const Analysis &analysis);
    void fail(std::exception_ptr error);
    void rebuildSections();

    StateCell<CompanyDetailTabBalanceSheetState> m_state { *this };
    FinancialService m_financialService;
    Request m_load;
    std::optional<std::vector<FinancialMetrics>> m_latestKeyMetrics;
    std::optional<std::vector<FinancialRatios>> m_latestRatios;
    std::optional<FinancialRatios> m_marketAverageRatios;
    std::optional<FinancialRatios> m_industryAverageRatios;
    std::optional<FinancialRatios> m_sectorAverageRatios;
    BalanceSheetTabSections m_sectionBuilder;
    QVariantMap m_sections;
};
