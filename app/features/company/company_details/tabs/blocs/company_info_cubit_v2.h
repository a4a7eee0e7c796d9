#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/json.h"
#include "app/features/company/company_details/blocs/company_value.h"
#include "app/features/company/company_details/tabs/blocs/company_info_sections.h"
#include "app/features/company/company_details/tabs/blocs/company_info_state.h"
#include "app/models/company/company.h"
#include "app/services/company/financial_service.h"
#include "app/services/market/shareholder_returns_service.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <vector>

class CompanyService;

// The Info tab's holder: for one company it loads, all at once, its head counts, its executives, their
// compensation, its shareholder returns beside the market's and its latest key metrics. Each load
// publishes its flag, then its result or its error, each time on a copy of the state current at that
// moment. The tab's sections are made from the state, the shown company and the window's width.
class CompanyInfoCubitV2 : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CompanyInfoState state READ state NOTIFY stateChanged)
    // The window's width, which sets the market grid's columns and the returns table's periods.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection profile READ profile NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection marketData READ marketData NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection healthScores READ healthScores NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection shareholderReturns READ shareholderReturns NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection executives READ executives NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection employees READ employees NOTIFY sectionsChanged)
    Q_PROPERTY(InfoSection compensation READ compensation NOTIFY sectionsChanged)

public:
    explicit CompanyInfoCubitV2(QObject *parent = nullptr);

    const CompanyInfoState &state() const { return m_state.get(); }
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    const InfoSection &profile() const { return m_sections.profile; }
    const InfoSection &marketData() const { return m_sections.marketData; }
    const InfoSection &healthScores() const { return m_sections.healthScores; }
    const InfoSection &shareholderReturns() const { return m_sections.shareholderReturns; }
    const InfoSection &executives() const { return m_sections.executives; }
    const InfoSection &employees() const { return m_sections.employees; }
    const InfoSection &compensation() const { return m_sections.compensation; }

    // The company whose profile and market figures the tab shows; a newer object of the same company
    // (a fresher quote) changes them without a new load.
    void setCompany(Company company);
    const Company &company() const { return m_company; }

    // An empty ticker loads nothing.
    void loadCompanyInfo(const QString &ticker);
    // Shows the company its view is given and loads it the first time it has a ticker; a newer object
    // of the company only changes what the tab shows of it. An empty value does nothing.
    Q_INVOKABLE void show(const CompanyValue &company);
    // Opens the company's website in the browser, only when it is an http(s) address.
    Q_INVOKABLE void openWebsite() const;

    // Chief executives first, then chief financial officers, then other chiefs, then everyone else; the
    // server's order within each rank.
    static QList<Executive> leadershipOrder(std::vector<Executive> executives);
    static int leadershipRank(const QString &title);
    // The server's returns answer in the table's form; an answer that cannot be read gives an empty
    // table.
    static ShareholderReturnsTable formatShareholderReturnsForUI(const Json &raw, const QString &ticker);

Q_SIGNALS:
    void sectionsChanged();

private:
    struct Sections {
        InfoSection profile, marketData, healthScores, shareholderReturns, executives, employees, compensation;
    };
    using Changes = CompanyInfoState::Changes;

    void publish(const Changes &changes);
    void rebuild();
    Sections buildSections(const CompanyInfoState &state) const;
    static QString failureOf(const char *logLine, std::exception_ptr error);

    void loadEmployeeCount(const QString &ticker);
    void loadExecutives(const QString &ticker);
    void loadExecutiveCompensation(const QString &ticker);
    void loadShareholderReturns(const QString &ticker);
    void loadQualityScores(const QString &ticker);

    CompanyService &m_companyService;
    ShareholderReturnsService m_returnsService;
    FinancialService m_financialService;
    StateCell<CompanyInfoState> m_state { *this };
    Company m_company;
    double m_windowWidth = 1280;
    Sections m_sections;
    Request m_employeeCount;
    Request m_executives;
    Request m_compensation;
    Request m_returns;
    Request m_qualityScores;
};
