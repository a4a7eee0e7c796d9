/*
 * Builds strategy test data around one fixed local instant: companies, options, chains as objects
 * and as JSON, trades and legs. Expirations are Unix seconds. chain() groups options by
 * expiration, side and strike, then hands them to OptionChain in ascending strike order.
 */
#include "support/strategy_fixtures.h"

#include <algorithm>

namespace StrategyFixtures
{

DateTime now()
{
    return DateTime::local(2026, 3, 2, 10, 0);
}

int64_t expirationIn(int days)
{
    // The result is in seconds, not milliseconds: the day count plus six hours past now.
    // expirationIn(1) is now's seconds plus 86,400 plus 21,600, which is 108,000 seconds later.
    return now().millisecondsSinceEpoch() / 1000 + int64_t(days) * 86'400 + 6 * 3'600;
}

Company company(std::optional<double> mid, std::optional<double> price)
{
    Company result(QStringLiteral("ACME"), now(), now(), QStringLiteral("ACME"), QStringLiteral("Acme Corp"));
    result.currentMid = mid;
    result.currentPrice = price;
    return result;
}

Option option(const Quote &quote, int64_t expiration, double underlying)
{
    Option result;
    result.side = QString::fromLatin1(quote.side);
    result.strike = quote.strike;
    result.expiration = expiration;
    // The id joins side, strike and expiration, so options that differ in any of these get
    // different ids.
    result.optionId = QStringLiteral("ACME_%1_%2_%3").arg(result.side).arg(quote.strike).arg(expiration);
    result.bid = quote.bid;
    result.ask = quote.ask;
    // A quote without a mid takes the midpoint of bid and ask: a bid of 1.0 and an ask of 1.4 give
    // 1.2.
    result.mid = quote.mid.value_or((quote.bid + quote.ask) / 2.0);
    result.delta = quote.delta;
    result.underlyingPrice = underlying;
    return result;
}

OptionChain chain(const Company &company, const std::vector<Option> &options)
{
    OptionChain result;
    result.company = company;
    // Expirations in the order they first appear, strikes ascending within each side (as a read chain).
    std::vector<std::vector<Option>> strikes;
    for (const Option &option : options) {
        result.addSide(option.expiration, option.side);
        const auto same = [&option](const std::vector<Option> &group) {
            const Option &first = group.front();
            return first.expiration == option.expiration && first.side == option.side && first.strike == option.strike;
        };
        // Options with the same expiration, side and strike share one group, in input order; a new
        // combination opens a group at the end.
        if (const auto group = std::find_if(strikes.begin(), strikes.end(), same); group != strikes.end())
            group->push_back(option);
        else
            strikes.push_back({ option });
    }
    // The sort is stable, so groups with equal strikes keep their order of first appearance.
    // Strikes 105, 95, 100 are passed on as 95, 100, 105.
    std::stable_sort(strikes.begin(), strikes.end(), [](const auto &a, const auto &b) {
        return a.front().strike < b.front().strike;
    });
    for (const auto &group : strikes)
        result.setOptions(group.front().expiration, group.front().side, group.front().strike, group);
    return result;
}

StrategyFilterOption filter(const QString &kind)
{
    return StrategyFilterOption(QStringLiteral("filter"), now(), now(), kind);
}

Json chainJson(const std::vector<Option> &options)
{
    Json chain = Json::object();
    for (const Option &option : options) {
        // operator[] creates each missing level, so the first option under a key finds null and
        // turns it into an array. Strike 100.0 is keyed as "100", and 97.5 as "97.5".
        Json &list = chain[std::to_string(option.expiration)][option.side.toStdString()]
                          [QString::number(option.strike).toStdString()];
        if (list.is_null())
            list = Json::array();
        list.push_back(option.toJson());
    }
    return chain;
}

Trade trade(QList<TradeLegV2> legs, double entryPrice)
{
    return Trade(QStringLiteral("trade"),
        now(),
        now(),
        QString(),
        QStringLiteral("ACME"),
        TradeType::OPTION,
        TradeStatus::OPEN,
        TradePrivacy::PRIVATE,
        std::move(legs),
        now(),
        entryPrice,
        std::nullopt,
        std::nullopt,
        QStringLiteral("SHORT_PUT"));
}

QStringList tradeIds(const std::vector<Trade> &trades)
{
    QStringList result;
    for (const Trade &trade : trades)
        result << trade.id;
    return result;
}

TradeLegV2 leg(LegAction action, const char *optionType, double strike, std::optional<int64_t> expiration)
{
    TradeLegV2 result(QStringLiteral("leg"), action, 1);
    result.optionType = QString::fromLatin1(optionType);
    result.strike = strike;
    // The expiration is in Unix seconds and is scaled to milliseconds; without one, the leg keeps
    // its default.
    if (expiration)
        result.expiration = DateTime::fromMilliseconds(*expiration * 1000, false);
    return result;
}

} // namespace StrategyFixtures

// GoogleTest uses this overload to print a DisplayRow in assertion messages; the subtitle and the
// icon appear only when they are set.
void PrintTo(const DisplayRow &row, std::ostream *out)
{
    *out << '{' << row.title.toStdString() << " | " << row.value.toStdString() << " | color " << int(row.color);
    if (row.subtitle)
        *out << " | subtitle \"" << row.subtitle->toStdString() << '"';
    if (row.icon)
        *out << " | icon \"" << row.icon->toStdString() << '"';
    *out << '}';
}
