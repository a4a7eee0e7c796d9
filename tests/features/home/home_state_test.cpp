/*
 * Checks HomeStateV2 copies and equality. A copy given nothing equals its source, and a field left
 * out or passed as nullopt keeps its old value. Equality compares list contents and section
 * statuses in depth.
 */
#include "app/features/home/blocs/home_state.h"

#include <gtest/gtest.h>

TEST(HomeStateV2, CopiesKeepWhatTheyAreNotGivenAndCompareInDepth)
{
    const HomeStateV2 first;
    EXPECT_EQ(first.copyWith(), first);
    // A section without an entry shows 5 rows.
    EXPECT_EQ(first.maxToShow(QStringLiteral("movingAverages200")), 5);

    const HomeStateV2 failed = first.copyWith({ .errorMessage = QStringLiteral("boom") });
    EXPECT_EQ(failed.copyWith({ .errorMessage = std::nullopt }).errorMessage, QStringLiteral("boom"));
    EXPECT_EQ(failed.copyWith({ .isLoading = true }).errorMessage, QStringLiteral("boom"));

    const auto gainers = [](double change) {
        return QList<Json> { Json { { "ticker", "AAPL" }, { "changePercent", change } } };
    };
    const HomeStateV2 a = first.copyWith({ .dataGainers = gainers(2.5) });
    EXPECT_EQ(a, first.copyWith({ .dataGainers = gainers(2.5) }));
    EXPECT_NE(a, first.copyWith({ .dataGainers = gainers(2.6) }));
    EXPECT_NE(a, a.copyWith({ .sectionStatus = QMap<QString, HomeSectionStatus> { { "movers", {} } } }));
}
