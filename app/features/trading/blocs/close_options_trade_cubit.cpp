/*
 * Runs the form for closing an options trade. start loads a trade and its default figures; each
 * field update re-validates and recomputes a profit-and-loss estimate, and closeTrade hands the
 * close to the app-wide TradingCubit. The outcome comes back through onTradingState, which listens
 * to that holder's state changes and reacts only while m_closing is set. CloseEstimate derives
 * gross, total commission, net and percent from the legs' premiums, and the state's text getters
 * format those figures. start must come first, because the estimate and the close do nothing
 * without a trade.
 */
#include "app/features/trading/blocs/close_options_trade_cubit.h"

#include "app/core/clock.h"
#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/features/trading/blocs/trading_cubit.h"
#include "app/models/trading/trade/trade_close_rules.h"
#include "app/utils/number_format.h"
#include "app/widgets/inputs/amount_input.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace
{
QString amount(double value)
{
    // Every amount shown on the form has two decimals.
    return NumberFormat::qFixed(value, 2);
}

// Bought premium counts positive, sold negative: a net debit is above 0, a net credit below.
double entryCost(const Trade &trade)
{
    // Each contract covers 100 units and a missing premium counts as 0: buying 1 at 2.00 adds 200
    // and selling 2 at 1.50 subtracts 300, so the entry cost is -100, a net credit.
    double cost = 0.0;
    for (const TradeLegV2 &leg : trade.legs) {
        const double value = leg.premium.value_or(0.0) * double(leg.quantity) * 100;
        cost += leg.action == LegAction::BUY ? value : -value;
    }
    return cost;
}

// The exit time a close names for the form's day: none for today (the server closes the trade now), else
// the day's start, or the entry itself on the entry's own day, so that the exit never precedes it.
std::optional<DateTime> exitTimeOf(const DateTime &exitDay, const Trade &trade)
{
    // Days are compared as ISO day text, so any time today counts as today.
    if (NumberFormat::qIsoDay(exitDay) == NumberFormat::qIsoDay(Clock::now()))
        return std::nullopt;
    // A picked day is its midnight; on the entry's own day that midnight falls before a mid-day
    // entry, so the entry time is used instead.
    return exitDay.isBefore(trade.entryDate) ? trade.entryDate : exitDay;
}

bool sameEstimate(const std::optional<CloseEstimate> &a, const std::optional<CloseEstimate> &b)
{
    // Two absent estimates are equal; present ones compare their four figures exactly.
    return a.has_value() == b.has_value()
        && (!a
            || (a->gross == b->gross && a->totalCommission == b->totalCommission && a->net == b->net
                && a->percent == b->percent));
}
} // namespace

std::optional<CloseEstimate> CloseEstimate::of(const Trade &trade, double exitPrice, double commission)
{
    const double cost = entryCost(trade);
    double exitValue = 0.0;
    // A single leg is valued at the exit price with its own sign: buying 1 at 2.00 and exiting at
    // 3.00 gives 300 - 200, a gross of 100.
    if (trade.legs.size() == 1) {
        const TradeLegV2 &leg = trade.legs.front();
        const double value = exitPrice * double(leg.quantity) * 100;
        exitValue = leg.action == LegAction::BUY ? value : -value;
    } else if (!trade.legs.isEmpty()) {
        // With several legs, the exit price is taken as a net price per unit of the first leg's
        // quantity, signed by whether the entry was a credit: a cost of -100 exiting at 0.40 gives
        // -40, so the gross is -40 - (-100) = 60.
        const double value = exitPrice * 100 * double(trade.legs.front().quantity);
        exitValue = cost < 0 ? -value : value;
    }
    // Decimal prices leave binary noise that could show as "-0.00".
    CloseEstimate estimate;
    estimate.gross = NumberFormat::withoutNoise(exitValue - cost);
    // The total covers both the entry's commission and the closing one.
    estimate.totalCommission = trade.entryCommission.value_or(0.0) + commission;
    estimate.net = NumberFormat::withoutNoise(estimate.gross - estimate.totalCommission);
    // Percent is net over the absolute entry cost: with a gross of 100 on a cost of 200 and
    // commissions of 0.65 each, the net is 98.70, which is 49.35%. A zero cost gives 0% instead of
    // dividing by zero.
    estimate.percent = cost == 0 ? 0.0 : NumberFormat::withoutNoise(estimate.net / std::abs(cost) * 100);
    // A trade's absurd figures, or an entry cost so small that the percent overflows, make no estimate.
    for (const double figure : { estimate.gross, estimate.totalCommission, estimate.net, estimate.percent })
        if (!std::isfinite(figure))
            return std::nullopt;
    return estimate;
}

double CloseEstimate::entryPrice(const Trade &trade)
{
    // With no legs there is no entry price, so the form starts at 0.
    if (trade.legs.isEmpty())
        return 0.0;
    if (trade.legs.size() == 1)
        return trade.legs.front().premium.value_or(0.0);
    const double units = double(trade.legs.front().quantity) * 100;
    // A multi-leg entry price is the net cost per unit: a cost of -100 over 1 × 100 units gives
    // 1.00. A quantity of zero or below gives 0.
    return units > 0 ? std::abs(entryCost(trade)) / units : 0.0;
}

bool operator==(const CloseOptionsTradeState &a, const CloseOptionsTradeState &b)
{
    // Estimates are compared through sameEstimate rather than directly.
    return a.kind == b.kind && a.exitPrice == b.exitPrice && a.commission == b.commission
        && a.closeReason == b.closeReason && a.exitDate == b.exitDate && a.notes == b.notes
        && sameEstimate(a.estimate, b.estimate) && a.exitPriceProblem == b.exitPriceProblem
        && a.commissionProblem == b.commissionProblem && a.message == b.message;
}

QString CloseOptionsTradeState::exitPriceText() const
{
    return AmountInput::initialText(exitPrice);
}

QString CloseOptionsTradeState::commissionText() const
{
    return amount(commission);
}

QString CloseOptionsTradeState::exitDay() const
{
    return NumberFormat::qIsoDay(exitDate);
}

QString CloseOptionsTradeState::grossText() const
{
    const CloseEstimate shown = estimate.value_or(CloseEstimate {});
    // The plus sign follows net, not gross, so a small positive gross that commissions wipe out
    // shows without "+". With no estimate, every figure shows as zero.
    return (shown.net > 0 ? QStringLiteral("+$") : QStringLiteral("$")) + amount(shown.gross);
}

QString CloseOptionsTradeState::totalCommissionText() const
{
    // Commission is always shown as a deduction.
    return QStringLiteral("-$") + amount(estimate.value_or(CloseEstimate {}).totalCommission);
}

QString CloseOptionsTradeState::netText() const
{
    const CloseEstimate shown = estimate.value_or(CloseEstimate {});
    return (shown.net > 0 ? QStringLiteral("+$") : QStringLiteral("$")) + amount(shown.net) + QStringLiteral(" (")
        + (shown.percent >= 0 ? QStringLiteral("+") : QString()) + amount(shown.percent) + QStringLiteral("%)");
}

CloseOptionsTradeCubit::CloseOptionsTradeCubit(QObject *parent)
    : StateHolder(parent)
{
}

void CloseOptionsTradeCubit::start(const QVariant &trade, TradingCubit *trading)
{
    // Only a QVariant holding a Trade starts the form; any other value is ignored.
    if (trade.metaType() == QMetaType::fromType<Trade>())
        start(*static_cast<const Trade *>(trade.constData()), trading);
}

void CloseOptionsTradeCubit::start(Trade trade, TradingCubit *trading)
{
    // The previous holder is disconnected first, so a reused cubit never answers another holder's
    // changes.
    if (m_trading)
        disconnect(m_trading, nullptr, this, nullptr);
    m_trading = trading;
    if (trading)
        connect(trading, &StateHolder::stateChanged, this, &CloseOptionsTradeCubit::onTradingState);
    // Clearing this lets a new close begin even if the previous one never got an answer.
    m_closing = false;

    CloseOptionsTradeState form;
    form.kind = CloseOptionsTradeState::Kind::Updated;
    form.exitPrice = CloseEstimate::entryPrice(trade);
    // A trade without an entry commission starts with 0.65.
    form.commission = trade.entryCommission.value_or(0.65);
    form.exitDate = Clock::now().toLocal();
    m_trade = std::move(trade);
    Q_EMIT opened();
    m_state.publish(std::move(form));
    // The estimate of the starting price, so the box never shows figures that are not the trade's.
    updateWithPnL(std::nullopt, std::nullopt);
}

void CloseOptionsTradeCubit::updateWithPnL(std::optional<double> commission, std::optional<double> exitPrice)
{
    if (!m_trade)
        return;
    // Each update starts from the current form, so fields not passed in keep their values.
    CloseOptionsTradeState next = state();
    next.kind = CloseOptionsTradeState::Kind::Updated;
    next.message.clear();
    // When AmountInput::read yields no value for a text, the previous figure stays in place.
    next.exitPrice = exitPrice.value_or(next.exitPrice);
    next.commission = commission.value_or(next.commission);
    next.exitPriceProblem = TradeCloseRules::exitPriceProblem(next.exitPrice).value_or(QString());
    next.commissionProblem = TradeCloseRules::commissionProblem(next.commission).value_or(QString());
    // The estimate exists only for a positive price with no field problems; otherwise it is
    // cleared and the text getters show zeros.
    const bool estimable = next.exitPrice > 0 && next.exitPriceProblem.isEmpty() && next.commissionProblem.isEmpty();
    next.estimate = estimable ? CloseEstimate::of(*m_trade, next.exitPrice, next.commission) : std::nullopt;
    m_state.publish(std::move(next));
}

void CloseOptionsTradeCubit::publishForm(CloseOptionsTradeState::Kind kind, QString message)
{
    CloseOptionsTradeState next = state();
    next.kind = kind;
    next.message = std::move(message);
    m_state.publish(std::move(next));
}

void CloseOptionsTradeCubit::updateExitPrice(const QString &text)
{
    updateWithPnL(std::nullopt, AmountInput::read(text));
}

void CloseOptionsTradeCubit::updateCommission(const QString &text)
{
    updateWithPnL(AmountInput::read(text), std::nullopt);
}

void CloseOptionsTradeCubit::updateCloseReason(int index)
{
    // The index maps directly onto the enum and must be within its wire-name list, matching
    // reasonTexts' order.
    if (index < 0 || size_t(index) >= EnumWireNames<TradeCloseReason>::values.size())
        return;
    CloseOptionsTradeState next = state();
    next.kind = CloseOptionsTradeState::Kind::Updated;
    next.closeReason = TradeCloseReason(index);
    m_state.publish(std::move(next));
}

void CloseOptionsTradeCubit::updateExitDate(const QString &day)
{
    const QDate picked = QDate::fromString(day, Qt::ISODate);
    // Text that is not an ISO day is ignored without a message.
    if (!picked.isValid())
        return;
    const QString first = firstExitDay();
    const QString last = lastExitDay();
    const QString pickedDay = picked.toString(Qt::ISODate); // ISO days order as text
    // A day outside the range shows an error that names the range, and the previous exit date
    // stays.
    if (pickedDay < first || pickedDay > last) {
        publishForm(CloseOptionsTradeState::Kind::Error,
            QStringLiteral("The exit date must be between the entry date and today (%1 to %2)").arg(first, last));
        return;
    }
    CloseOptionsTradeState next = state();
    next.kind = CloseOptionsTradeState::Kind::Updated;
    // The day is stored as local midnight; exitTimeOf adjusts it when the close is sent.
    next.exitDate = DateTime::local(picked.year(), picked.month(), picked.day());
    m_state.publish(std::move(next));
}

void CloseOptionsTradeCubit::updateNotes(const QString &notes)
{
    CloseOptionsTradeState next = state();
    next.kind = CloseOptionsTradeState::Kind::Updated;
    next.notes = notes;
    m_state.publish(std::move(next));
}

void CloseOptionsTradeCubit::closeTrade()
{
    // m_closing stops a second submit while the first is still pending.
    if (!m_trade || m_closing)
        return;
    const CloseOptionsTradeState &form = state();
    // A price of zero or below gets a form-level message, while field problems already shown under
    // their fields stop the close silently.
    if (form.exitPrice <= 0) {
        publishForm(CloseOptionsTradeState::Kind::Error, QStringLiteral("Please enter a valid exit price"));
        return;
    }
    if (!form.exitPriceProblem.isEmpty() || !form.commissionProblem.isEmpty())
        return; // each already shows under its field
    if (!m_trading) {
        publishForm(CloseOptionsTradeState::Kind::Error, QStringLiteral("Trading is not available"));
        return;
    }
    // This is set before the call, so a state change the holder publishes during or after
    // closeTrade is answered.
    m_closing = true;
    const std::optional<QString> notes = form.notes.isEmpty() ? std::nullopt : std::optional(form.notes);
    // The values are copied out because `form` refers to the current state, which publishForm
    // below replaces.
    const double exitPrice = form.exitPrice;
    const double commission = form.commission;
    const TradeCloseReason reason = form.closeReason;
    const std::optional<DateTime> exitDate = exitTimeOf(form.exitDate, *m_trade);
    publishForm(CloseOptionsTradeState::Kind::Loading);
    m_trading->closeTrade(m_trade->id, exitPrice, commission, notes, reason, exitDate);
}

// The trading holder is app-wide: only this trade's close or an error while this close runs answers it.
void CloseOptionsTradeCubit::onTradingState()
{
    // Nothing is answered unless this cubit has a close pending.
    if (!m_closing || !m_trading || isClosed())
        return;
    const TradingStateV2 &trading = m_trading->state();
    // The trade id must match, so closes of other trades on the shared holder are ignored.
    if (trading.kind == TradingStateV2::Kind::TradeClosed && trading.trade && trading.trade->id == m_trade->id) {
        m_closing = false;
        // The form keeps the trade the holder returned after the close.
        m_trade = *trading.trade;
        publishForm(CloseOptionsTradeState::Kind::Success);
        Q_EMIT tradeClosed(QVariant::fromValue(*trading.trade));
    } else if (trading.kind == TradingStateV2::Kind::Error) {
        m_closing = false;
        publishForm(CloseOptionsTradeState::Kind::Error, trading.message);
    }
}

QString CloseOptionsTradeCubit::title() const
{
    // Without a trade, the ticker part is empty.
    return QStringLiteral("Close ") + (m_trade ? m_trade->ticker : QString()) + QStringLiteral(" Trade");
}

QString CloseOptionsTradeCubit::strategyDescription() const
{
    return m_trade ? m_trade->strategyDescription() : QString();
}

QString CloseOptionsTradeCubit::entryPriceText() const
{
    return m_trade ? QStringLiteral("$") + amount(m_trade->entryPrice) : QString();
}

QString CloseOptionsTradeCubit::entryDay() const
{
    return m_trade ? NumberFormat::qIsoDay(m_trade->entryDate) : QString();
}

QString CloseOptionsTradeCubit::daysInTradeText() const
{
    // Empty when there is no trade or the trade has no day count.
    return m_trade && m_trade->daysInTrade ? QString::number(*m_trade->daysInTrade) : QString();
}

QString CloseOptionsTradeCubit::firstExitDay() const
{
    if (!m_trade)
        return lastExitDay();
    // Taking the minimum keeps the first day no later than today, even if the entry day is after
    // the clock's today.
    return std::min(NumberFormat::qIsoDay(m_trade->entryDate), lastExitDay()); // ISO days order as text
}

QString CloseOptionsTradeCubit::lastExitDay() const
{
    return NumberFormat::qIsoDay(Clock::now());
}

QStringList CloseOptionsTradeCubit::reasonTexts() const
{
    QStringList texts;
    // Texts follow the enum's index order, so a list index can be passed straight to
    // updateCloseReason.
    for (size_t reason = 0; reason < EnumWireNames<TradeCloseReason>::values.size(); ++reason)
        texts.append(JournalTradeTexts::closeReasonText(TradeCloseReason(reason)));
    return texts;
}
