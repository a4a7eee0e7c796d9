/*
 * Drives the page of one journal trade. init reads a trade from the page arguments and hands it to
 * loadTradeDetails, which publishes Loading, then a Loaded page built around a placeholder
 * company, then asks the service for the real company and shows the page again with it. showLoaded
 * is the one place that builds a Loaded state: it works out canDelete from the signed-in user and
 * refills both row lists. deleteTrade and showClosedTrade act only on a Loaded state, and the
 * company answer takes its trade from the current state, so a closed trade shown in the meantime
 * survives it.
 */
#include "app/features/trading/blocs/trade_entry_details_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"
#include "app/core/json_variant.h"
#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QJSValue>
#include <QVariantMap>

namespace
{
// Only an exact Trade value counts; a map or any other type gives none, and no conversion is
// tried.
std::optional<Trade> tradeOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Trade>())
        return *static_cast<const Trade *>(value.constData());
    return std::nullopt;
}

// A Trade, or a map whose "trade" is a Trade or a trade's JSON map; anything else is none.
std::optional<Trade> tradeFromArguments(const QVariant &pageArguments)
{
    // QML may hand the arguments over as a script value, so it is turned into a plain variant
    // first; otherwise the map checks below would never match.
    const QVariant value = pageArguments.metaType() == QMetaType::fromType<QJSValue>()
        ? pageArguments.value<QJSValue>().toVariant()
        : pageArguments;
    if (auto trade = tradeOf(value))
        return trade;
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant entry = value.toMap().value(QStringLiteral("trade"));
    if (auto trade = tradeOf(entry))
        return trade;
    if (entry.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    // A map that Trade::fromJson rejects is logged and reported here and yields none, so init then
    // publishes "No trade details available".
    try {
        return Trade::fromJson(jsonFromVariant(entry));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Environment::instance().appLog().e(
            QStringLiteral("Failed to read the trade: ") + QString::fromStdString(errorText(error)));
        Environment::instance().captureException(error);
        return std::nullopt;
    }
}

// The page shows at once under the ticker, with no price yet.
Company placeholderCompany(const QString &ticker)
{
    const DateTime now = Clock::now();
    return Company(ticker, now, now, ticker, ticker);
}

TradeEntryDetailsState failed(QString message)
{
    // An Error state carries only its message: trade and company stay empty, so title and
    // priceLine are empty strings.
    TradeEntryDetailsState state;
    state.kind = TradeEntryDetailsState::Kind::Error;
    state.message = std::move(message);
    return state;
}
} // namespace

QVariant TradeEntryDetailsState::tradeValue() const
{
    return trade ? QVariant::fromValue(*trade) : QVariant();
}

QVariant TradeEntryDetailsState::companyValue() const
{
    return company ? QVariant::fromValue(*company) : QVariant();
}

QString TradeEntryDetailsState::title() const
{
    if (!trade)
        return QString();
    // The company's ticker wins over the trade's, so once the company is read the title follows
    // the ticker the company reports.
    return JournalTradeTexts::strategyTitle(*trade) + QStringLiteral(" on $")
        + (company ? company->ticker : trade->ticker);
}

QString TradeEntryDetailsState::priceLine() const
{
    if (!company)
        return QString();
    // A price of 186.4 is formatted to two decimals, giving "Current $AAPL price: $186.40"; a
    // company without currentPrice shows "N/A".
    return QStringLiteral("Current $") + company->ticker + QStringLiteral(" price: ")
        + (company->currentPrice ? QStringLiteral("$") + NumberFormat::qFixed(*company->currentPrice, 2)
                                 : QStringLiteral("N/A"));
}

bool operator==(const TradeEntryDetailsState &a, const TradeEntryDetailsState &b)
{
    // Trades compare by their whole JSON, so any changed field, such as the exit date set by a
    // close, makes two states differ.
    const auto sameTrade
        = a.trade.has_value() == b.trade.has_value() && (!a.trade || a.trade->toJson() == b.trade->toJson());
    // Companies compare only by ticker, currentPrice and name; any other field may change without
    // the states differing.
    const auto sameCompany = a.company.has_value() == b.company.has_value()
        && (!a.company
            || (a.company->ticker == b.company->ticker && a.company->currentPrice == b.company->currentPrice
                && a.company->name == b.company->name));
    return a.kind == b.kind && sameTrade && sameCompany && a.isDeleting == b.isDeleting && a.canDelete == b.canDelete
        && a.message == b.message;
}

void TradeEntryDetailsCubit::showLoaded(Trade trade, Company company, bool companyRead)
{
    TradeEntryDetailsState state;
    state.kind = TradeEntryDetailsState::Kind::Loaded;
    const std::optional<QString> user = TradeEntryDetailsService::currentUserId();
    // Deleting needs a signed-in user with a non-empty id equal to the trade's userId; with no
    // user or an empty id it is never allowed, and canClose is off with it.
    state.canDelete = user && !user->isEmpty() && *user == trade.userId;
    // Remembered so that showClosedTrade keeps the company rows hidden while only the placeholder
    // is shown.
    m_companyRead = companyRead;
    m_companyRows.show(companyRead ? TradeDetailsRows::companyStats(company) : QList<DetailRow>());
    m_tradeRows.show(JournalTradeTexts::tradeData(trade));
    state.trade = std::move(trade);
    state.company = std::move(company);
    m_state.publish(std::move(state));
}

void TradeEntryDetailsCubit::init(const QVariant &pageArguments)
{
    TradeEntryDetailsService::trackScreenOpen();
    std::optional<Trade> trade = tradeFromArguments(pageArguments);
    if (!trade) {
        m_state.publish(failed(QStringLiteral("No trade details available")));
        return;
    }
    loadTradeDetails(std::move(*trade));
}

void TradeEntryDetailsCubit::loadTradeDetails(Trade trade)
{
    TradeEntryDetailsState loading;
    loading.kind = TradeEntryDetailsState::Kind::Loading;
    m_state.publish(std::move(loading));
    // Loading has already been published, so with an empty ticker the view sees Loading followed
    // by Error.
    if (trade.ticker.isEmpty()) {
        m_state.publish(failed(QStringLiteral("Invalid company ticker")));
        return;
    }
    const QString ticker = trade.ticker;
    // The placeholder page goes out before the load starts, so the trade is visible even if the
    // company never arrives.
    showLoaded(std::move(trade), placeholderCompany(ticker), false);
    // A company that cannot be read (an index fund) keeps the page with the trade's own data and the price
    // "N/A", so that the trade can still be closed and deleted; the notice says why the company is missing.
    // The service logs and reports the failure.
    launch(
        m_load,
        m_service.loadCompanyData(ticker),
        [this](Company company) {
            // The trade is read from the current state rather than captured, so a trade closed
            // during the load is kept; without a trade in the state the answer is dropped.
            if (state().trade)
                showLoaded(*state().trade, std::move(company), true);
        },
        [this](std::exception_ptr error) {
            Q_EMIT notice(QStringLiteral("Error loading trade details: ") + QString::fromStdString(errorText(error)));
        });
}

void TradeEntryDetailsCubit::deleteTrade()
{
    // A second tap while a delete is running is ignored, as is any tap before the page has loaded.
    if (!state().isLoaded() || state().isDeleting || !state().trade)
        return;
    // The Loaded page is copied with only isDeleting set, so the trade stays on screen during the
    // request.
    TradeEntryDetailsState deleting = state();
    deleting.isDeleting = true;
    m_state.publish(deleting);
    launch(
        m_delete,
        m_service.deleteTrade(*deleting.trade),
        [this] {
            TradeEntryDetailsService::trackDeleteComplete();
            // A fresh Deleted state carries no trade or company.
            TradeEntryDetailsState deleted;
            deleted.kind = TradeEntryDetailsState::Kind::Deleted;
            m_state.publish(std::move(deleted));
        },
        [this](std::exception_ptr) {
            // The service has logged and reported the failure.
            TradeEntryDetailsState again = state();
            again.isDeleting = false;
            m_state.publish(std::move(again));
            Q_EMIT notice(QStringLiteral("Error deleting trade"));
        });
}

void TradeEntryDetailsCubit::showClosedTrade(const QVariant &trade)
{
    std::optional<Trade> closed = tradeOf(trade);
    // A value that is not a Trade, or a call before the page has loaded, is ignored.
    if (!closed || !state().isLoaded() || !state().company)
        return;
    // The load may still be reading the company: its answer keeps this trade (it reads the state's).
    showLoaded(std::move(*closed), *state().company, m_companyRead);
}

void TradeEntryDetailsCubit::onDeleteTapped() const
{
    TradeEntryDetailsService::trackDeleteAction();
}

void TradeEntryDetailsCubit::onCloseTradeTapped() const
{
    TradeEntryDetailsService::trackCloseTradeAction();
}
