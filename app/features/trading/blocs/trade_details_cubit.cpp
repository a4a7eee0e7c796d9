/*
 * Loads one trade's details through TradeDetailsService and publishes them as a TradeDetailsState,
 * which starts as Loading and ends as Loaded or Error. open() decides from the page arguments
 * whether a Trade was handed over or a shared trade must be fetched by id, and initialize() starts
 * the load. On success the company rows show at once, and the other three row lists fill one per
 * event-loop turn through showInTurns. Each load bumps m_revision; the loaded state and the queued
 * steps both carry that number, so steps from an older load drop out. Every failure goes through
 * fail(), which treats a missing trade apart from all other errors.
 */
#include "app/features/trading/blocs/trade_details_cubit.h"

#include "app/features/trading/blocs/journal_trade_texts.h"
#include "app/utils/environment.h"
#include "app/utils/number_format.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>
#include <QTimer>

namespace
{
// A script object from QML as the plain value it holds.
QVariant plain(const QVariant &value)
{
    // QML hands JavaScript objects over as QJSValue inside the QVariant; unwrapping lets tradeIn
    // and the map check see what it holds.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

std::optional<Trade> tradeIn(const QVariant &value)
{
    // Only an exact Trade matches; anything else gives nullopt.
    if (value.metaType() != QMetaType::fromType<Trade>())
        return std::nullopt;
    return *static_cast<const Trade *>(value.constData());
}

std::optional<Company> companyOf(const TradeDetailsData &data)
{
    // The loaded company wins over the trade's own.
    return data.company ? data.company : data.trade.company;
}
} // namespace

TradeDetailsState TradeDetailsState::loading()
{
    TradeDetailsState state;
    state.kind = Kind::Loading;
    state.message = QStringLiteral("Loading trade details...");
    return state;
}

TradeDetailsState TradeDetailsState::failed(QString message, QString code)
{
    TradeDetailsState state;
    state.kind = Kind::Error;
    state.message = std::move(message);
    state.code = std::move(code);
    return state;
}

TradeDetailsState TradeDetailsState::loaded(TradeDetailsData data, int revision)
{
    TradeDetailsState state;
    state.kind = Kind::Loaded;
    // The same m_revision under which this load's row lists were queued.
    state.revision = revision;
    const Trade &trade = data.trade;
    state.strategyDescription = trade.strategyDescription();
    // For ticker "AAPL" this reads "<strategy description> on $AAPL".
    state.headline = state.strategyDescription + QStringLiteral(" on $") + trade.ticker;
    // The current price: the trade's own company's, else the loaded company's (the one the rows below
    // show); the price at entry only when neither is known, as it is no current price.
    std::optional<double> price = trade.company ? trade.company->currentPrice : std::nullopt;
    if (!price && data.company)
        price = data.company->currentPrice;
    if (!price)
        price = trade.underlyingPriceAtEntry;
    state.priceLine = QStringLiteral("Current $") + trade.ticker + QStringLiteral(" price: ")
        + (price ? dollars(*price) : QStringLiteral("N/A"));
    // Left empty for unfinished trades; a finished trade without a profit and loss gets the status
    // text alone.
    if (JournalTradeTexts::isFinished(trade)) {
        const auto pnl = JournalTradeTexts::profitAndLoss(trade);
        state.outcomeLine = JournalTradeTexts::statusText(trade)
            + (pnl ? QStringLiteral(" · ") + pnl->title + u' ' + pnl->value : QString());
    }
    state.correlationLink = QStringLiteral("Find historical correlations for $") + trade.ticker;
    state.strategyImage = TradeDetailsRows::strategyImage(trade);
    state.openTradeTitle = QStringLiteral("Open ") + trade.ticker + QStringLiteral(" Trade");
    // Follows the trade's own company only, not the loaded one.
    state.showsCompanyHeading = trade.company.has_value();
    // Moved last because `trade` refers into `data`; moving earlier would leave the lines above
    // reading a moved-from trade.
    state.data = std::move(data);
    return state;
}

QVariant TradeDetailsState::trade() const
{
    // An empty QVariant until a load succeeds.
    return data ? QVariant::fromValue(data->trade) : QVariant();
}

QVariant TradeDetailsState::company() const
{
    const std::optional<Company> company = data ? companyOf(*data) : std::nullopt;
    return company ? QVariant::fromValue(*company) : QVariant();
}

TradeDetailsCubit::TradeDetailsCubit(QObject *parent)
    : StateHolder(parent)
{
}

QList<DetailRow> TradeDetailsCubit::rowsOf(const ListModelBase *model) const
{
    // Matched by address; a model that is none of the four gives an empty list.
    for (const DetailRowList *list : { &m_companyRows, &m_statsRows, &m_descriptionRows, &m_pointsRows })
        if (list == model)
            return list->detailRows();
    return {};
}

void TradeDetailsCubit::open(const QVariant &pageArguments, const QVariantMap &pathParameters)
{
    const QVariant arguments = plain(pageArguments);
    std::optional<Trade> trade = tradeIn(arguments);
    // QML may also pass a map whose "trade" is itself a wrapped script value, so it is unwrapped
    // again.
    if (!trade && arguments.typeId() == QMetaType::QVariantMap)
        trade = tradeIn(plain(arguments.toMap().value(QStringLiteral("trade"))));
    if (trade)
        initialize(std::move(trade), std::nullopt);
    else
        initialize(std::nullopt, pathParameters.value(QStringLiteral("sharedTradeId")).toString());
}

void TradeDetailsCubit::initialize(std::optional<Trade> trade, std::optional<QString> sharedTradeId)
{
    // Loading goes out before the service is built, so a throwing constructor still replaces it
    // with an Error state.
    m_state.publish(TradeDetailsState::loading());
    try {
        // Each initialize builds a fresh service in place of any previous one.
        m_service.emplace();
    } catch (...) {
        fail(std::current_exception());
        return;
    }
    launch(
        m_load,
        m_service->load(std::move(trade), std::move(sharedTradeId)),
        [this](TradeDetailsData data) {
            const auto strategy = TradeDetailsStrategy::of(data.trade, data.company);
            const std::optional<Company> company = companyOf(data);
            // Shown in the callback's own turn; an empty list when neither the loaded data nor the
            // trade has a company.
            m_companyRows.show(company ? TradeDetailsRows::companyStats(*company) : QList<DetailRow>());
            // Incremented before queuing and before loaded() reads it, so both sides carry the
            // same number.
            showInTurns(++m_revision,
                { { &m_statsRows, TradeDetailsRows::tradeStats(data.trade, strategy) },
                    { &m_descriptionRows, TradeDetailsRows::tradeDescription(data.trade, strategy) },
                    { &m_pointsRows, TradeDetailsRows::tradePointsDescription(data.trade, strategy) } });
            // The queued lists land on later turns, so this state is out before the stats,
            // description and points rows appear.
            m_state.publish(TradeDetailsState::loaded(std::move(data), m_revision));
        },
        [this](std::exception_ptr error) { fail(error); });
}

void TradeDetailsCubit::showInTurns(int revision, QList<std::pair<DetailRowList *, QList<DetailRow>>> lists)
{
    if (lists.isEmpty())
        return;
    // With `this` as context, the step is dropped if the cubit is destroyed first.
    QTimer::singleShot(0, this, [this, revision, lists = std::move(lists)]() mutable {
        if (revision != m_revision || isClosed())
            return; // a newer trade's rows are on their way
        // Takes one list per turn and queues the rest, so three lists take three turns.
        const auto [list, rows] = lists.takeFirst();
        list->show(rows);
        showInTurns(revision, std::move(lists));
    });
}

void TradeDetailsCubit::fail(std::exception_ptr error)
{
    try {
        // Rethrown only to dispatch on the error's type.
        std::rethrow_exception(error);
    } catch (const TradeNotFoundError &notFound) {
        m_state.publish(TradeDetailsState::failed(QString::fromUtf8(notFound.what()), TradeNotFoundError::code()));
        Q_EMIT this->notFound();
        return;
    } catch (...) {
    }
    Environment &environment = Environment::instance();
    environment.appLog().e(
        QStringLiteral("Failed to initialize trade details: ") + QString::fromStdString(errorText(error)));
    // Only unexpected errors are logged and captured; a missing trade is neither.
    environment.captureException(error);
    m_state.publish(TradeDetailsState::failed(QStringLiteral("Failed to load trade details")));
}

void TradeDetailsCubit::trackViewOpen() const
{
    QVariantMap properties { { QStringLiteral("screen"), QStringLiteral("Trade Details") },
        { QStringLiteral("matomoName"), QStringLiteral("Trade Details") },
        { QStringLiteral("matomoAction"), QString() } };
    Environment::instance().mixpanelTrack(QStringLiteral("Screen Open"), properties);
}

void TradeDetailsCubit::share()
{
    const auto &data = state().data;
    // The clipboard needs a GUI application; without one sharing fails like any other failure.
    QClipboard *clipboard
        = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!data || !clipboard) {
        Q_EMIT noticeShown(QStringLiteral("Failed to share trade"));
        return;
    }
    const QString text = TradeDetailsRows::shareText(data->trade);
    clipboard->setText(text);
    // With a user id the copied text carries the share link (see shareText), hence the different
    // notice.
    Q_EMIT noticeShown(data->trade.userId.isEmpty() ? QStringLiteral("Trade copied to the clipboard")
                                                    : QStringLiteral("Trade link copied to the clipboard"));
}
