/*
 * Runs the Info tab for one company. show or loadCompanyInfo starts five independent requests,
 * each publishing a loading flag, then either its sorted result or an error text that is also
 * logged and reported. Every state change goes through publish, which copies the current state,
 * drops a copy equal to it, rebuilds all sections from the new state and only then puts the state
 * out and signals. The window's width and the shown company change no state, so they go through
 * rebuild, which remakes the sections from the state as it is. Both do nothing once the holder is
 * closed.
 */
#include "app/features/company/company_details/tabs/blocs/company_info_cubit_v2.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/services/company/company_service.h"
#include "app/utils/environment.h"

#include <QDesktopServices>
#include <algorithm>

// A placeholder company made of empty strings and the current time stands until a real one is
// shown.
CompanyInfoCubitV2::CompanyInfoCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_companyService(CompanyService::instance())
    , m_company(QString(), Clock::now(), Clock::now(), QString(), QString())
{
    // Sections are filled from the starting state so the view has something to read before any
    // load.
    rebuild();
}

void CompanyInfoCubitV2::setWindowWidth(double width)
{
    // An unchanged width skips the rebuild and the signal.
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    rebuild();
}

void CompanyInfoCubitV2::setCompany(Company company)
{
    m_company = std::move(company);
    rebuild();
}

void CompanyInfoCubitV2::show(const CompanyValue &company)
{
    if (!company.company())
        return;
    setCompany(*company.company());
    // hasLoadedData is set by the first load, so later calls with a fresher object of the company
    // only update what is shown. An empty ticker loads nothing and leaves the flag unset, so a
    // later call with a ticker still loads.
    if (!state().hasLoadedData)
        loadCompanyInfo(m_company.ticker);
}

void CompanyInfoCubitV2::loadCompanyInfo(const QString &ticker)
{
    if (ticker.isEmpty())
        return;
    // Marked before the requests start, so a show arriving during the loads does not start them
    // again.
    publish({ .hasLoadedData = true });
    loadEmployeeCount(ticker);
    loadExecutives(ticker);
    loadExecutiveCompensation(ticker);
    loadShareholderReturns(ticker);
    loadQualityScores(ticker);
}

void CompanyInfoCubitV2::openWebsite() const
{
    if (const std::optional<QUrl> url = InfoSections::websiteUrl(m_company.website))
        QDesktopServices::openUrl(*url);
}

int CompanyInfoCubitV2::leadershipRank(const QString &title)
{
    // Tests run on the lowercased title and the first match wins: "Chief Executive Officer and
    // CFO" is rank 0, "Chief Operating Officer" rank 2, a title with no "chief" rank 3.
    const QString lower = title.toLower();
    if (lower.contains(u"ceo") || lower.contains(u"chief executive"))
        return 0;
    if (lower.contains(u"cfo") || lower.contains(u"chief financial"))
        return 1;
    if (lower.contains(u"chief"))
        return 2;
    return 3;
}

QList<Executive> CompanyInfoCubitV2::leadershipOrder(std::vector<Executive> executives)
{
    // stable_sort keeps the server's order among executives of the same rank.
    std::stable_sort(executives.begin(), executives.end(), [](const Executive &a, const Executive &b) {
        return leadershipRank(a.title) < leadershipRank(b.title);
    });
    return QList<Executive>(executives.begin(), executives.end());
}

ShareholderReturnsTable CompanyInfoCubitV2::formatShareholderReturnsForUI(const Json &raw, const QString &ticker)
{
    // Any part of the wrong kind spoils the whole answer.
    struct Malformed {
    };
    // Reads one list of {period, totalReturn} items into a map by period. A null list gives an
    // empty map; an item with no totalReturn or a null one is skipped; any other part of the wrong
    // kind throws Malformed. A repeated period keeps its last value, since insert replaces.
    const auto read = [](const Json &list) {
        QMap<QString, double> returns;
        if (list.is_null())
            return returns;
        if (!list.is_array())
            throw Malformed {};
        for (const Json &item : list) {
            if (!item.is_object())
                throw Malformed {};
            const auto period = item.find("period");
            if (period == item.end() || !period->is_string())
                throw Malformed {};
            const auto total = item.find("totalReturn");
            if (total == item.end() || total->is_null())
                continue;
            if (!total->is_number())
                throw Malformed {};
            returns.insert(QString::fromStdString(period->get<std::string>()), total->get<double>());
        }
        return returns;
    };
    // A non-object answer gives an empty table, as a malformed one does, and an empty table makes
    // the returns section show its empty text.
    if (!raw.is_object())
        return {};
    try {
        // A missing "returns" or "marketReturns" key reads as null, which gives an empty map
        // rather than an error.
        return { .companyReturns = read(raw.value("returns", Json())),
            .spyReturns = read(raw.value("marketReturns", Json())),
            .companyTicker = ticker };
    } catch (const Malformed &) {
        return {};
    }
}

void CompanyInfoCubitV2::publish(const Changes &changes)
{
    if (isClosed())
        return;
    CompanyInfoState next = state().copyWith(changes);
    if (next == state())
        return;
    // The sections are made before the state goes out, so a view reads them together.
    m_sections = buildSections(next);
    m_state.publish(std::move(next));
    Q_EMIT sectionsChanged();
}

void CompanyInfoCubitV2::rebuild()
{
    // Unlike publish, the state is left alone, so only sectionsChanged fires.
    if (isClosed())
        return;
    m_sections = buildSections(state());
    Q_EMIT sectionsChanged();
}

CompanyInfoCubitV2::Sections CompanyInfoCubitV2::buildSections(const CompanyInfoState &state) const
{
    return {
        .profile = InfoSections::profile(m_company, state),
        .marketData = InfoSections::marketData(m_company, m_windowWidth),
        .healthScores = InfoSections::healthScores(state),
        .shareholderReturns = InfoSections::shareholderReturns(state, m_company.ticker, m_windowWidth),
        .executives = InfoSections::executives(state),
        .employees = InfoSections::employees(state),
        .compensation = InfoSections::compensation(state),
    };
}

QString CompanyInfoCubitV2::failureOf(const char *logLine, std::exception_ptr error)
{
    // Logs the text after its prefix, reports the exception, and returns the text for the state's
    // error field.
    const QString text = QString::fromStdString(errorText(error));
    Environment &environment = Environment::instance();
    environment.appLog().e(QLatin1String(logLine) + text);
    environment.captureException(error);
    return text;
}

void CompanyInfoCubitV2::loadEmployeeCount(const QString &ticker)
{
    // Each load publishes its flag before the request, so its section shows the placeholder at
    // once.
    publish({ .isLoadingEmployeeCount = true });
    launch(
        m_employeeCount,
        m_companyService.getEmployeeCount(ticker),
        [this](std::vector<EmployeeCount> counts) {
            // Latest period end first; employees() walks this list backwards to draw the chart in
            // time order.
            std::stable_sort(counts.begin(), counts.end(), [](const EmployeeCount &a, const EmployeeCount &b) {
                return a.periodEnd.isAfter(b.periodEnd);
            });
            publish({ .employeeCount = QList<EmployeeCount>(counts.begin(), counts.end()),
                .isLoadingEmployeeCount = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingEmployeeCount = false,
                .employeeCountError = failureOf("Error loading employee count: ", error) });
        });
}

void CompanyInfoCubitV2::loadExecutives(const QString &ticker)
{
    publish({ .isLoadingExecutives = true });
    launch(
        m_executives,
        m_companyService.getExecutives(ticker),
        [this](std::vector<Executive> executives) {
            publish({ .executives = leadershipOrder(std::move(executives)), .isLoadingExecutives = false });
        },
        [this](std::exception_ptr error) {
            publish(
                { .isLoadingExecutives = false, .executivesError = failureOf("Error loading executives: ", error) });
        });
}

void CompanyInfoCubitV2::loadExecutiveCompensation(const QString &ticker)
{
    publish({ .isLoadingCompensation = true });
    launch(
        m_compensation,
        m_companyService.getExecutiveCompensation(ticker),
        [this](std::vector<ExecutiveCompensation> records) {
            std::stable_sort(
                records.begin(), records.end(), [](const ExecutiveCompensation &a, const ExecutiveCompensation &b) {
                    // Latest fiscal year first, equal years in the server's order; compensation()
                    // shows the first five of this order.
                    return a.fiscalYear > b.fiscalYear;
                });
            publish({ .executiveCompensation = QList<ExecutiveCompensation>(records.begin(), records.end()),
                .isLoadingCompensation = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingCompensation = false,
                .compensationError = failureOf("Error loading executive compensation: ", error) });
        });
}

void CompanyInfoCubitV2::loadShareholderReturns(const QString &ticker)
{
    publish({ .isLoadingShareholderReturns = true });
    launch(
        m_returns,
        m_returnsService.getShareholderReturns(ticker),
        [this, ticker](Json raw) {
            publish({ .shareholderReturns = formatShareholderReturnsForUI(raw, ticker),
                .isLoadingShareholderReturns = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingShareholderReturns = false,
                .shareholderReturnsError = failureOf("Error loading shareholder returns: ", error) });
        });
}

void CompanyInfoCubitV2::loadQualityScores(const QString &ticker)
{
    publish({ .isLoadingQualityScores = true });
    launch(
        m_qualityScores,
        m_financialService.getEfficiencyMetrics(ticker),
        [this](std::vector<FinancialMetrics> metrics) {
            // Kept in the server's order; healthScores() reads the first record as the latest.
            publish({ .qualityScores = QList<FinancialMetrics>(metrics.begin(), metrics.end()),
                .isLoadingQualityScores = false });
        },
        [this](std::exception_ptr error) {
            publish({ .isLoadingQualityScores = false,
                .qualityScoresError = failureOf("Error loading quality scores: ", error) });
        });
}
