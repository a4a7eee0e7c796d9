/*
 * Gives the Info tab state its equality, its two derived figures and its partial copy. Equality
 * compares the plain fields as one tuple and the three record lists by their JSON form; copyWith
 * copies the whole state, then overwrites only the fields a change carries.
 */
#include "app/features/company/company_details/tabs/blocs/company_info_state.h"

#include "app/core/copy_with.h"

#include <algorithm>
#include <tuple>

using CopyWith::take;

namespace
{
// Lists of unequal length differ and two empty lists are equal; order counts, so the same records
// in another order differ.
template <typename Record> bool sameRecords(const QList<Record> &a, const QList<Record> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Record &x, const Record &y) {
        return x.toJson() == y.toJson();
    });
}

// A field added to the state but left out of this tuple and of the record checks makes two states
// that differ only in it compare equal.
auto comparedFields(const CompanyInfoState &s)
{
    return std::tie(s.shareholderReturns,
        s.qualityScores,
        s.isLoadingEmployeeCount,
        s.isLoadingExecutives,
        s.isLoadingCompensation,
        s.isLoadingShareholderReturns,
        s.isLoadingQualityScores,
        s.employeeCountError,
        s.executivesError,
        s.compensationError,
        s.shareholderReturnsError,
        s.qualityScoresError,
        s.hasLoadedData);
}
} // namespace

bool operator==(const CompanyInfoState &a, const CompanyInfoState &b)
{
    return comparedFields(a) == comparedFields(b) && sameRecords(a.employeeCount, b.employeeCount)
        && sameRecords(a.executives, b.executives) && sameRecords(a.executiveCompensation, b.executiveCompensation);
}

std::optional<double> CompanyInfoState::totalExecutiveCompensation() const
{
    if (executiveCompensation.isEmpty())
        return std::nullopt;
    // Example: years 2023, 2023, 2022 with totals 5, 7 and 9 give latest 2023 and a sum of 12; the
    // 2022 record is skipped.
    const auto latest = std::max_element(executiveCompensation.begin(),
        executiveCompensation.end(),
        [](const ExecutiveCompensation &a, const ExecutiveCompensation &b) { return a.fiscalYear < b.fiscalYear; });
    // Adds in BigInt and converts to double once at the end, so double rounding happens once
    // rather than on every addition.
    BigInt sum = 0;
    for (const ExecutiveCompensation &record : executiveCompensation)
        if (record.fiscalYear == latest->fiscalYear)
            sum += record.totalCompensation;
    return sum.convert_to<double>();
}

std::optional<int64_t> CompanyInfoState::latestEmployeeCount() const
{
    if (employeeCount.isEmpty())
        return std::nullopt;
    // Relies on the list being kept latest period first; nothing here sorts it.
    return employeeCount.front().employeeCount;
}

CompanyInfoState CompanyInfoState::copyWith(Changes c) const
{
    CompanyInfoState next = *this;
    take(next.employeeCount, c.employeeCount);
    take(next.executives, c.executives);
    take(next.executiveCompensation, c.executiveCompensation);
    take(next.shareholderReturns, c.shareholderReturns);
    take(next.qualityScores, c.qualityScores);
    take(next.isLoadingEmployeeCount, c.isLoadingEmployeeCount);
    take(next.isLoadingExecutives, c.isLoadingExecutives);
    take(next.isLoadingCompensation, c.isLoadingCompensation);
    take(next.isLoadingShareholderReturns, c.isLoadingShareholderReturns);
    take(next.isLoadingQualityScores, c.isLoadingQualityScores);
    take(next.employeeCountError, c.employeeCountError);
    take(next.executivesError, c.executivesError);
    take(next.compensationError, c.compensationError);
    take(next.shareholderReturnsError, c.shareholderReturnsError);
    take(next.qualityScoresError, c.qualityScoresError);
    take(next.hasLoadedData, c.hasLoadedData);
    return next;
}
