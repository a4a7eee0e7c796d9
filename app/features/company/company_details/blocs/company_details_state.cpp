/*
 * Compares and rebuilds company details states and formats their description and price for the
 * screen. copyWith copies the whole state and replaces only the fields a Changes carries. Equality
 * checks every other field first and the company last, by its JSON form, because companies have no
 * equality of their own.
 */
#include "app/features/company/company_details/blocs/company_details_state.h"

#include "app/core/copy_with.h"
#include "app/utils/number_format.h"

#include <tuple>

using CopyWith::take;

namespace
{
// The same pointer, including both null, is a match at once. One null and one not is never a
// match. Otherwise both companies are serialised and their JSON compared.
bool sameCompany(const CompanyRef &a, const CompanyRef &b)
{
    if (a == b)
        return true;
    return a && b && a->toJson() == b->toJson();
}

auto comparable(const CompanyDetailsState &state)
{
    // Ties references to every field but the company, so comparing two ties compares the fields
    // one by one without copying them.
    return std::tie(state.showFullDescription,
        state.currentTab,
        state.candles,
        state.marketCandles,
        state.industryCompetitors,
        state.sectorCompetitors,
        state.underlyingPrice,
        state.isFavorite,
        state.historicalData,
        state.averageData,
        state.isLoadingHistoricalData,
        state.isLoadingAverageData,
        state.isLoadingCompetitors,
        state.isLoadingCandles);
}
} // namespace

QString CompanyDetailsState::descriptionShown(const std::optional<QString> &description, bool full)
{
    constexpr qsizetype cut = 150;
    if (!description || description->isEmpty())
        return {};
    if (full || description->size() <= cut)
        return *description;
    // Example: a 200-unit description not shown in full keeps units 0 to 149. If unit 149 is a
    // high surrogate, it keeps 149 units instead, so no pair is split.
    return description->left(description->at(cut - 1).isHighSurrogate() ? cut - 1 : cut);
}

QString CompanyDetailsState::descriptionText() const
{
    return descriptionShown(company ? company->description : std::nullopt, showFullDescription);
}

QString CompanyDetailsState::priceText(std::optional<double> price)
{
    return price ? QString::fromStdString(NumberFormat::shortest(*price)) : QString();
}

CompanyDetailsState CompanyDetailsState::copyWith(Changes changes) const
{
    CompanyDetailsState next = *this;
    take(next.company, changes.company);
    take(next.showFullDescription, changes.showFullDescription);
    take(next.currentTab, changes.currentTab);
    take(next.candles, changes.candles);
    take(next.marketCandles, changes.marketCandles);
    take(next.industryCompetitors, changes.industryCompetitors);
    take(next.sectorCompetitors, changes.sectorCompetitors);
    take(next.underlyingPrice, changes.underlyingPrice);
    take(next.isFavorite, changes.isFavorite);
    take(next.historicalData, changes.historicalData);
    take(next.isLoadingHistoricalData, changes.isLoadingHistoricalData);
    take(next.isLoadingAverageData, changes.isLoadingAverageData);
    take(next.isLoadingCompetitors, changes.isLoadingCompetitors);
    take(next.isLoadingCandles, changes.isLoadingCandles);
    return next;
}

bool operator==(const CompanyDetailsState &a, const CompanyDetailsState &b)
{
    // The tuple goes first, so the companies' JSON is only built when every other field already
    // matches.
    return comparable(a) == comparable(b) && sameCompany(a.company, b.company);
}
