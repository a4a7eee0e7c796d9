// Every kind's rows read as the trade screens write numbers: money and percentages rounded, never a number
// in its full binary form ("2.781288086853468%"), and a range of percentages with "%" on both ends.
#include "strategies/reference/search_fixtures.h"
#include "support/pinned_clock.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace
{

// What is wrong with the row's value, or nothing.
QString faultOf(const DisplayRow &row)
{
    // Built once. Matches four or more decimals or an exponent: "2.781288086853468%" and "1e+05"
    // match, "$120.00" and "1.200%" do not.
    static const QRegularExpression longFraction(QStringLiteral("\\d\\.\\d{4,}|e[+-]\\d"));
    if (longFraction.match(row.value).hasMatch())
        return QStringLiteral("a raw number");
    // A value without " - " splits into one part and skips the range check; "2.94% - 2.78%"
    // passes, "2.94 - 2.78%" fails.
    const QStringList ends = row.value.split(QStringLiteral(" - "));
    if (ends.size() == 2 && ends[0].endsWith(u'%') != ends[1].endsWith(u'%'))
        return QStringLiteral("a range with \"%\" on one end");
    return {};
}

class CandidateRows : public testing::Test
{
protected:
    PinnedClock m_clock { DateTime::local(2024, 3, 1, 12) };
};

} // namespace

TEST_F(CandidateRows, EveryKindsCandidateShowsRoundedFigures)
{
    const auto chain = std::make_shared<const OptionChain>(
        SearchFixtures::benchmarkChain(m_clock.now().millisecondsSinceEpoch() / 1000));
    for (const SearchFixtures::Kind &kind : SearchFixtures::kinds()) {
        const auto strategy = SearchFixtures::searchInstance(kind, chain);
        const QString id = QString::fromLatin1(kind.id);
        const StrategyFilterOption filter = SearchFixtures::looseFilter(id);
        std::optional<Trade> first;
        // Returning true stops anyCandidate at the first candidate, whether or not its checks
        // pass, so first holds that trade; anyCandidate's result is not needed.
        SearchFixtures::anyCandidate(*strategy, filter, [&first](const Trade &trade) {
            first = trade;
            return true;
        });
        ASSERT_TRUE(first) << kind.id;
        std::vector<DisplayRow> rows = strategy->tradeStats(*first);
        for (DisplayRow &row : strategy->tradeDescription(*first, filter))
            rows.push_back(std::move(row));
        for (DisplayRow &row : strategy->tradePointsDescription(*first))
            rows.push_back(std::move(row));
        for (const DisplayRow &row : rows) {
            EXPECT_EQ(faultOf(row), QString())
                << kind.id << ": " << row.title.toStdString() << " = " << row.value.toStdString();
            if (row.subtitle) {
                // Subtitles are checked only for long fractions, not for exponents or one-sided
                // ranges.
                EXPECT_FALSE(QRegularExpression(QStringLiteral("\\d\\.\\d{4,}")).match(*row.subtitle).hasMatch())
                    << kind.id << ": " << row.subtitle->toStdString();
            }
        }
    }
}
