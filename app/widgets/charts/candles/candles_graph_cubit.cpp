/*
 * Keeps the candle chart's state. show converts the view's variant and compares its Content
 * summary (ticker, count, earliest and latest time) with the last one; only when they differ does
 * it call initialize. initialize records that summary, publishes a date-sorted copy as loaded, and
 * tracks a view when publish returns true and the list has candles.
 */
#include "app/widgets/charts/candles/candles_graph_cubit.h"

#include <algorithm>

namespace
{
bool isEarlier(const Candle &a, const Candle &b)
{
    // Equal times are not earlier, so stable_sort keeps candles with the same date in their given
    // order.
    return a.date.microsecondsSinceEpoch() < b.date.microsecondsSinceEpoch();
}
} // namespace

CandlesGraphCubit::CandlesGraphCubit(QObject *parent)
    : StateHolder(parent)
{
}

CandlesGraphCubit::Content CandlesGraphCubit::contentOf(std::span<const Candle> candles, const QString &symbol)
{
    // For an empty list, first and last stay 0.
    Content content { symbol, candles.size() };
    if (!candles.empty()) {
        const auto [oldest, newest] = std::minmax_element(candles.begin(), candles.end(), isEarlier);
        content.first = oldest->date.microsecondsSinceEpoch();
        content.last = newest->date.microsecondsSinceEpoch();
    }
    return content;
}

void CandlesGraphCubit::initialize(std::span<const Candle> candles, const QString &symbol)
{
    // The summary is stored before publishing, so a later show with the same content returns early
    // whatever publish reports.
    m_content = contentOf(candles, symbol);
    std::vector<Candle> sorted(candles.begin(), candles.end());
    std::stable_sort(sorted.begin(), sorted.end(), isEarlier);
    // The count is read before sorted is moved into the state.
    const int count = int(sorted.size());
    if (!m_state.publish({ true, CandleList(std::move(sorted)) }) || count == 0)
        return;
    m_service.trackGraphViewed(count, symbol);
}

void CandlesGraphCubit::show(const QVariant &candles)
{
    const CandleList list = CandleList::fromVariant(candles);
    const std::span<const Candle> given = list.candles();
    // The symbol comes from the first given candle. The first call always initialises, since
    // m_content is still unset, even for an empty list.
    const QString symbol = given.empty() ? QString() : given.front().ticker;
    if (m_content == contentOf(given, symbol))
        return;
    initialize(given, symbol);
}
