/*
 * Builds each company path from the ticker passed through ApiUrl::segment, and sends it through
 * the shared ApiClient with a converter from ApiData. Most calls catch every failure, report it
 * and return an empty value; the lists below one company share reportedList for this.
 * getExtendedCompanyDataWithMetadata alone catches nothing, and its converter turns a null answer
 * into a PlainException.
 */
#include "app/services/company/company_service.h"

#include "app/core/errors.h"
#include "app/models/common/json_fields.h"
#include "app/services/api/api_client.h"
#include "app/services/api/api_url.h"
#include "app/services/common/api_data.h"
#include "app/utils/environment.h"

namespace
{
QString companyPath(const QString &ticker, const QString &below = {})
{
    // Only the ticker goes through ApiUrl::segment; `below` is appended as given, so it must
    // already be a valid path and query, such as "/peers".
    return QStringLiteral("/companies/") + ApiUrl::segment(ticker) + below;
}

QString readPeer(const Json &data)
{
    // Each element of the peers list is read as the text of its "peer" field.
    return JsonField::textValue(data, "peer");
}

// A list below one company, every element read as a record; any failure is reported and gives an
// empty list.
template <typename Record>
QCoro::Task<std::vector<Record>> reportedList(
    ApiClient &api, QString ticker, QString below, Record (*read)(const Json &))
{
    try {
        // listOf makes a non-list answer a failure of the request; take() rethrows a record's own
        // reading failure here, where it is caught and reported like any other.
        auto outcome = co_await api.get(companyPath(ticker, below), ApiData::listOf(read));
        co_return std::move(outcome).take();
    } catch (...) {
        reportCurrentException();
    }
    co_return std::vector<Record> {};
}

// The companies of a list answer; elements that are not objects are skipped.
std::vector<Company> companiesOf(const Json &items)
{
    std::vector<Company> companies;
    // Reserves room for every element, counting the ones that are skipped.
    companies.reserve(items.size());
    for (const Json &element : items)
        if (element.is_object())
            companies.push_back(Company::fromJson(element));
    return companies;
}

Company companyOrNone(const Json &data)
{
    // A null answer becomes an error, so the caller never gets a company read from nothing.
    if (data.is_null())
        throw PlainException("No data received");
    return Company::fromJson(data);
}
} // namespace

CompanyService &CompanyService::instance()
{
    // Built on first use over the process-wide ApiClient and kept for the process.
    static CompanyService service(ApiClient::instance());
    return service;
}

CompanyService::CompanyService(ApiClient &api)
    : m_api(api)
{
}

QCoro::Task<std::vector<Company>> CompanyService::getAllCompanies()
{
    try {
        // ApiData::list makes a non-list answer a parse failure of the request; companiesOf then
        // skips non-object elements instead of failing.
        auto outcome
            = co_await m_api.get(QStringLiteral("/companies?limit=5000"), ApiData::reading(ApiData::list, companiesOf));
        co_return std::move(outcome).take();
    } catch (...) {
        reportCurrentException();
    }
    co_return std::vector<Company> {};
}

QCoro::Task<std::vector<Company>> CompanyService::searchCompanies(QString query)
{
    try {
        Json params = Json::object();
        // The query is sent as the q parameter rather than in the path.
        params["q"] = query.toStdString();
        auto outcome = co_await m_api.get(
            QStringLiteral("/companies/search"), ApiData::listOf(&Company::fromJson), std::move(params));
        co_return std::move(outcome).take();
    } catch (...) {
        reportCurrentException();
    }
    co_return std::vector<Company> {};
}

QCoro::Task<std::optional<Company>> CompanyService::getCompany(QString ticker)
{
    try {
        // Any failure, whether in the request or in reading the company, is reported and gives
        // nothing.
        co_return co_await m_api.get(companyPath(ticker), &Company::fromJson);
    } catch (...) {
        reportCurrentException();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Company>> CompanyService::getCompanyProfile(QString ticker)
{
    return getCompany(std::move(ticker));
}

QCoro::Task<std::optional<Company>> CompanyService::getCompanyQuotes(QString ticker)
{
    // Forwards through getCompanyProfile to getCompany, so all three send the same request.
    return getCompanyProfile(std::move(ticker));
}

QCoro::Task<Company> CompanyService::getExtendedCompanyDataWithMetadata(QString ticker)
{
    // take() hands back the company, or rethrows the reading failure on the calling thread.
    auto outcome = co_await m_api.get(companyPath(ticker), ApiData::reading(companyOrNone));
    co_return std::move(outcome).take();
}

QCoro::Task<bool> CompanyService::tryToAddCompany(QString ticker)
{
    try {
        Json body = Json::object();
        body["ticker"] = ticker.toStdString();
        // The converter only checks that the answer is an object, so any other answer fails the
        // call and gives false.
        co_await m_api.post(
            QStringLiteral("/companies"), [](const Json &data) { ApiData::object(data); }, std::move(body));
        co_return true;
    } catch (...) {
        reportCurrentException();
    }
    co_return false;
}

QCoro::Task<std::vector<QString>> CompanyService::getCompanyPeers(QString ticker)
{
    return reportedList(m_api, std::move(ticker), QStringLiteral("/peers"), readPeer);
}

QCoro::Task<std::vector<Company>> CompanyService::getTopCompetitors(QString ticker, int limit)
{
    // The limit becomes a query parameter: 10 gives "/competitors?limit=10" below the company.
    return reportedList(m_api, std::move(ticker), "/competitors?limit=" + QString::number(limit), &Company::fromJson);
}

QCoro::Task<std::vector<Executive>> CompanyService::getExecutives(QString ticker)
{
    return reportedList(m_api, std::move(ticker), QStringLiteral("/executives"), &Executive::fromJson);
}

QCoro::Task<std::vector<ExecutiveCompensation>> CompanyService::getExecutiveCompensation(QString ticker)
{
    // The same path as getExecutives, read with another record reader.
    return reportedList(m_api, std::move(ticker), QStringLiteral("/executives"), &ExecutiveCompensation::fromJson);
}

QCoro::Task<std::vector<EmployeeCount>> CompanyService::getEmployeeCount(QString ticker)
{
    return reportedList(m_api, std::move(ticker), QStringLiteral("/employees"), &EmployeeCount::fromJson);
}
