#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_state.h"
#include "app/features/company/company_details/tabs/services/company_detail_tab_cash_flow_service.h"
#include "app/services/company/financial_service.h"

#include <QString>
#include <optional>

// The Cash Flow tab's holder: loads the company's five latest annual cash-flow statements (unless the
// caller has them), has the analysis service turn them into the tab's charts, verdicts and questions, and
// keeps which explanatory texts are open. A failed fetch ends in its error's text, an empty history or a
// latest statement without any of its four key amounts in "No cash flow data available".
class CompanyDetailTabCashFlowCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyDetailTabCashFlowState state READ state NOTIFY stateChanged)

public:
    explicit CompanyDetailTabCashFlowCubit(QObject *parent = nullptr);

    const CompanyDetailTabCashFlowState &state() const { return m_state.get(); }

    // An empty `statements` fetches the history.
    void initialize(CompanyRef company, QList<CashFlowStatement> statements);
    // The tab of a company known by its ticker alone.
    Q_INVOKABLE void initializeForTicker(const QString &ticker);
    // key: "activities", "fcf", "sources" or "quality".
    Q_INVOKABLE void toggleShowMore(const QString &key);
    // The prepared question of a section title (exact match), none for any other title.
    std::optional<QString> getAIQuestion(const QString &title) const;
    // As getAIQuestion, an empty text for none.
    Q_INVOKABLE QString aiQuestion(const QString &title) const;
    Q_INVOKABLE void clearError();

    static inline const QString noDataMessage = QStringLiteral("No cash flow data available");

private:
    void analyze();
    void fail(std::exception_ptr error);

    StateCell<CompanyDetailTabCashFlowState> m_state { *this };
    CompanyDetailTabCashFlowService &m_service;
    FinancialService m_financialService;
    Request m_load;
};
