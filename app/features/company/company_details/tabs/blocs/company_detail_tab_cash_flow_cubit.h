#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/company/company_details/blocs/company_value.h"
#include "app/features/company/company_details/tabs/blocs/company_detail_tab_cash_flow_state.h"
#include "app/features/company/company_details/tabs/services/company_detail_tab_cash_flow_service.h"
#include "app/features/company/company_details/tabs/widgets/cash_flow_tab_sections.h"
#include "app/services/company/financial_service.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// The Cash Flow tab's holder: loads the company's five latest annual cash-flow statements (unless the
// caller has them), has the analysis service turn them into the tab's charts, verdicts and questions, and
// keeps which explanatory texts are open. A failed fetch ends in its error's text, an empty history or a
// latest statement without any of its four key amounts in "No cash flow data available". The view
// shows `sections`, remade from each loaded state.
class CompanyDetailTabCashFlowCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyDetailTabCashFlowState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap sections READ sections NOTIFY sectionsChanged)

public:
    explicit CompanyDetailTabCashFlowCubit(QObject *parent = nullptr);

    const CompanyDetailTabCashFlowState &state() const { return m_state.get(); }
    const QVariantMap &sections() const { return m_sections; }

    // An empty `statements` fetches the history.
    void initialize(CompanyRef company, QList<CashFlowStatement> statements);
    // The tab for the company that its view is given, with no statements of its own; an empty value loads
    // nothing.
    Q_INVOKABLE void load(const CompanyValue &company);
    // key: "activities", "fcf", "sources" or "quality".
    Q_INVOKABLE void toggleShowMore(const QString &key);
    // The prepared question of a section title (exact match), none for any other title.
    std::optional<QString> getAIQuestion(const QString &title) const;
    Q_INVOKABLE void clearError();
    // A section header's "Ask AI": records the tap and, when the section has a question, asks for the
    // chat with it (`chatRequested`).
    Q_INVOKABLE void askAI(const QString &title);

    static inline const QString noDataMessage = QStringLiteral("No cash flow data available");

Q_SIGNALS:
    void sectionsChanged();
    // The chat's page arguments: {"firstQuestion": question}.
    void chatRequested(const QVariantMap &arguments);

private:
    void analyze();
    void rebuildSections();
    void fail(std::exception_ptr error);

    StateCell<CompanyDetailTabCashFlowState> m_state { *this };
    CompanyDetailTabCashFlowService &m_service;
    FinancialService m_financialService;
    Request m_load;
    CashFlowTabSections m_sectionBuilder;
    QVariantMap m_sections;
};
