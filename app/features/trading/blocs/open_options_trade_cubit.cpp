/*
 * Records an options opening in the trade log. open stores the trade and its titles, setContracts
 * sets the size, and record sends a log entry through the owned TradingCubit. That cubit's state
 * changes then move this one to Recording, Recorded or Error. Every publish recomputes the premium
 * and total texts from the stored trade, so they follow the contract count.
 */
#include "app/features/trading/blocs/open_options_trade_cubit.h"

#include "app/core/clock.h"
#include "app/models/trading/strategy/display_row.h"
#include "app/utils/number_format.h"

#include <cmath>

OpenOptionsTradeCubit::OpenOptionsTradeCubit(QObject *parent)
    : StateHolder(parent)
{
    // Only the loading, entry-created and error states of the trading holder matter. Any other
    // kind returns without publishing. The contracts and titles carry over from the current state.
    connect(&m_trading, &StateHolder::stateChanged, this, [this] {
        OpenOptionsTradeState next = state();
        switch (m_trading.state().kind) {
        case TradingStateV2::Kind::Loading:
            next.kind = OpenOptionsTradeState::Kind::Recording;
            break;
        case TradingStateV2::Kind::TradeLogEntryCreated:
            next.kind = OpenOptionsTradeState::Kind::Recorded;
            next.message = QStringLiteral("Recorded in your trade log");
            break;
        case TradingStateV2::Kind::Error:
            next.kind = OpenOptionsTradeState::Kind::Error;
            next.message = m_trading.state().message;
            break;
        default:
            return;
        }
        publish(std::move(next));
    });
}

OpenOptionsTradeCubit::~OpenOptionsTradeCubit()
{
    // Closes this holder on destruction; onClose below closes the owned trading holder.
    close();
}

void OpenOptionsTradeCubit::onClose()
{
    m_trading.close();
}

double OpenOptionsTradeCubit::netPremium(const Trade &trade)
{
    double net = 0.0;
    bool priced = false;
    for (const TradeLegV2 &leg : trade.legs) {
        if (!leg.premium)
            continue;
        priced = true;
        // Sold legs add and bought legs subtract premium times quantity. Selling one at 3.00 and
        // buying one at 1.20 nets 1.80, a credit. Legs without a premium are skipped.
        net += (leg.action == LegAction::SELL ? 1.0 : -1.0) * *leg.premium * double(leg.quantity);
    }
    // When no leg is priced, the entry price counts as a debit and comes back negative.
    return priced ? net : -trade.entryPrice;
}

void OpenOptionsTradeCubit::open(const QVariant &trade)
{
    if (trade.metaType() != QMetaType::fromType<Trade>())
        return;
    m_trade = *static_cast<const Trade *>(trade.constData());
    OpenOptionsTradeState next;
    next.title = QStringLiteral("Open ") + m_trade->ticker + QStringLiteral(" Trade");
    next.subtitle = m_trade->strategyDescription();
    publish(std::move(next));
}

void OpenOptionsTradeCubit::setContracts(int contracts)
{
    OpenOptionsTradeState next = state();
    // Any count below 1 becomes 1. A change during Recording keeps that kind; any other kind
    // returns to Editing.
    next.contracts = std::max(1, contracts);
    if (next.kind != OpenOptionsTradeState::Kind::Recording)
        next.kind = OpenOptionsTradeState::Kind::Editing;
    publish(std::move(next));
}

void OpenOptionsTradeCubit::record()
{
    // Sends nothing without a trade, or while an entry is in flight or already recorded.
    if (!m_trade || state().isRecording() || state().isRecorded())
        return;
    const double net = netPremium(*m_trade);
    const double price = std::abs(net);
    NewTradeLogEntry entry;
    entry.ticker = m_trade->ticker;
    // The net's sign picks the action, and the price and total use its size: a net of 1.80 with 2
    // contracts gives price 1.80 and total 360.
    entry.action = net > 0 ? QStringLiteral("sell_to_open") : QStringLiteral("buy_to_open");
    entry.quantity = state().contracts;
    entry.price = price;
    entry.totalValue = price * 100.0 * state().contracts;
    entry.notes = m_trade->strategyDescription();
    entry.executedAt = Clock::now();
    m_trading.addTradeLogEntry(std::move(entry));
}

void OpenOptionsTradeCubit::publish(OpenOptionsTradeState next)
{
    if (m_trade) {
        const double net = netPremium(*m_trade);
        // To the cent of the 100 shares of a contract, so that it reads as the total below.
        next.premiumText = u'$' + NumberFormat::qFixedUpTo(std::abs(net), 2, 4) + QStringLiteral(" per share");
        next.totalTitle = net > 0 ? QStringLiteral("Credit received") : QStringLiteral("Debit paid");
        next.totalText = dollars(std::abs(net) * 100.0 * next.contracts);
    }
    m_state.publish(std::move(next));
}
