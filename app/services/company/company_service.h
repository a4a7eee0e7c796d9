#pragma once

#include "app/models/company/company.h"
#include "app/models/company/employee_count.h"
#include "app/models/company/executive.h"
#include "app/models/company/executive_compensation.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class ApiClient;

// The process-wide client of the server's "/companies" endpoints. It keeps nothing between calls.
// Every call but getExtendedCompanyDataWithMetadata reports any failure to the crash reports and
// answers an empty default (empty list, nothing, false), so callers cannot tell a failure from an
// empty answer.
class CompanyService
{
public:
    static CompanyService &instance();

    // Up to 5000 companies; answer elements that are not objects are skipped.
    QCoro::Task<std::vector<Company>> getAllCompanies();
    QCoro::Task<std::vector<Company>> searchCompanies(QString query);
    QCoro::Task<std::optional<Company>> getCompany(QString ticker);
    QCoro::Task<std::optional<Company>> getCompanyProfile(QString ticker);
    // The company record (the same answer as getCompanyProfile).
    QCoro::Task<std::optional<Company>> getCompanyQuotes(QString ticker);
    // The one call whose failures reach the caller: ApiException, PlainException("No data received")
    // for a null answer, and the reader's TypeError.
    QCoro::Task<Company> getExtendedCompanyDataWithMetadata(QString ticker);
    // Asks the server to add a company it does not know yet; true when it answers with an object.
    QCoro::Task<bool> tryToAddCompany(QString ticker);
    QCoro::Task<std::vector<QString>> getCompanyPeers(QString ticker);
    QCoro::Task<std::vector<Company>> getTopCompetitors(QString ticker, int limit);
    QCoro::Task<std::vector<Executive>> getExecutives(QString ticker);
    // Read from the executives answer too: the server sends officers with their compensation.
    QCoro::Task<std::vector<ExecutiveCompensation>> getExecutiveCompensation(QString ticker);
    QCoro::Task<std::vector<EmployeeCount>> getEmployeeCount(QString ticker);

private:
    explicit CompanyService(ApiClient &api);

    ApiClient &m_api;
};
