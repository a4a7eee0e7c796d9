/*
 * Holds the trades tab state and starts four independent loads (insider, congressional,
 * institutional holdings, major shareholders), each through launch with a success and a failure
 * callback. Every change goes through publish: it copies the state with the changes, rebuilds the
 * guarded sections, refills four row models, and only then publishes the state. The row models are
 * built from role tables that map QML role names to TradeRow or HolderRow fields. The sheet model
 * is refilled only by the showAll calls.
 */
#include "app/features/company/company_details/tabs/blocs/company_trades_cubit_v2.h"

#include "app/features/company/company_details/tabs/blocs/company_tab_texts.h"

#include <algorithm>

using CompanyTabTexts::guarded;

namespace
{
// Shared by the insider, congressional and sheet models, so all three expose the same role names.
constexpr RowRole<TradeRow> tradeRowRoles[] = {
    { "name", [](const TradeRow &r) -> QVariant { return r.name; } },
    { "detail", [](const TradeRow &r) -> QVariant { return r.detail; } },
    { "action", [](const TradeRow &r) -> QVariant { return r.action; } },
    { "actionColor", [](const TradeRow &r) -> QVariant { return r.actionColor; } },
    { "amount", [](const TradeRow &r) -> QVariant { return r.amount; } },
    { "date", [](const TradeRow &r) -> QVariant { return r.date; } },
};
constexpr RowRole<HolderRow> holderRoles[] = {
    { "name", [](const HolderRow &r) -> QVariant { return r.name; } },
    { "shares", [](const HolderRow &r) -> QVariant { return r.shares; } },
    { "percent", [](const HolderRow &r) -> QVariant { return r.percent; } },
    { "shaded", [](const HolderRow &r) -> QVariant { return r.shaded; } },
};
// Each row model is given the row's own key field as its key.
const auto tradeKey = [](const TradeRow &row) { return row.key; };
const auto holderKey = [](const HolderRow &row) { return row.key; };

// Waits for the service's vector and moves its records into a QList, so the success callback
// receives a QList.
template <typename Record> QCoro::Task<QList<Record>> readRecords(QCoro::Task<std::vector<Record>> records)
{
    std::vector<Record> read = co_await std::move(records);
    co_return QList<Record>(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

template <typename T> QList<T> toList(std::vector<T> items)
{
    return QList<T>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

// stable_sort keeps records with equal keys in the order the service gave them; the comparison
// with > puts the largest keys first.
template <typename T, typename Key> void sortDescending(QList<T> &items, Key key)
{
    std::stable_sort(items.begin(), items.end(), [&](const T &a, const T &b) { return key(a) > key(b); });
}
} // namespace

// The sections are built from the initial state, so QML has sections before any load publishes.
CompanyTradesCubitV2::CompanyTradesCubitV2(QObject *parent)
    : StateHolder(parent)
    , m_sections(buildSections(m_state.get()))
    , m_insiderRows(tradeRowRoles, tradeKey)
    , m_congressionalRows(tradeRowRoles, tradeKey)
    , m_shareholderRows(holderRoles, holderKey)
    , m_institutionRows(holderRoles, holderKey)
    , m_sheetRows(tradeRowRoles, tradeKey)
{
}

void CompanyTradesCubitV2::loadTradingData(const QString &ticker)
{
    // An empty ticker starts nothing and leaves hasLoadedData unset.
    if (ticker.isEmpty())
        return;
    publish({ .hasLoadedData = true });
    loadInsiderTrading(ticker);
    loadCongressionalTrading(ticker);
    loadInstitutionalHoldings(ticker);
    loadMajorShareholders(ticker);
}

QVariant CompanyTradesCubitV2::getInstitutionalOwnershipChange() const
{
    // With no change, an invalid QVariant is returned, which QML sees as undefined.
    const std::optional<double> change = state().institutionalOwnershipChange();
    return change ? QVariant(*change) : QVariant();
}

void CompanyTradesCubitV2::showAllInsiderTrades()
{
    // The full size is passed, so the sheet lists every trade, whereas publish limits the tab to
    // shownRows.
    m_sheetRows.replace(TradesSections::insiderRows(state().insiderTrading, state().insiderTrading.size()));
    m_sheetTitle = QStringLiteral("All Insider Trades");
    Q_EMIT sheetChanged();
}

void CompanyTradesCubitV2::showAllCongressionalTrades()
{
    // The sheet uses the same recent filter as the tab's congressional list.
    const QList<CongressionalTrading> recent = state().recentCongressionalTrades();
    m_sheetRows.replace(TradesSections::congressionalRows(recent, recent.size()));
    m_sheetTitle = QStringLiteral("All Congressional Trades");
    Q_EMIT sheetChanged();
}

void CompanyTradesCubitV2::publish(const Changes &changes)
{
    // Once closed, late callbacks publish nothing.
    if (isClosed())
        return;
    CompanyTradesState next = state().copyWith(changes);
    m_sections = buildSections(next);
    // The sections and row models are refreshed from `next` before the state is published, so
    // anything reacting to the new state finds them already up to date.
    m_insiderRows.replace(TradesSections::insiderRows(next.insiderTrading, TradesSections::shownRows));
    m_congressionalRows.replace(
        TradesSections::congressionalRows(next.recentCongressionalTrades(), TradesSections::shownRows));
    m_shareholderRows.replace(TradesSections::shareholderRows(next));
    m_institutionRows.replace(TradesSections::institutionRows(next));
    m_state.publish(std::move(next));
}

CompanyTradesCubitV2::Sections CompanyTradesCubitV2::buildSections(const CompanyTradesState &state)
{
    using Summary = TradesSummarySection;
    using Activity = TradesActivitySection;
    using Holders = TradesHoldersSection;
    // Each section is built inside guarded, so one that throws becomes an Error section reading
    // "Could not load <name>: ..." while the others are still built.
    return {
        .summary
        = guarded<Summary>(QStringLiteral("Insider Trading Summary"), [&] { return TradesSections::summary(state); }),
        .insider = guarded<Activity>(
            QStringLiteral("Recent Insider Transactions"), [&] { return TradesSections::insiderActivity(state); }),
        .congressional = guarded<Activity>(
            QStringLiteral("Senate Trading"), [&] { return TradesSections::congressionalActivity(state); }),
        .shareholders = guarded<Holders>(
            QStringLiteral("Major Shareholders"), [&] { return TradesSections::majorShareholders(state); }),
        .institutions = guarded<Holders>(
            QStringLiteral("Institutional Holdings"), [&] { return TradesSections::institutionalHoldings(state); }),
    };
}

void CompanyTradesCubitV2::loadInsiderTrading(const QString &ticker)
{
    // The loading flag is published before the request starts, so the section shows as loading
    // while the request runs.
    publish({ .isLoadingInsiderTrading = true });
    launch(
        m_insider,
        m_service.getInsiderTrading(ticker),
        [this](std::vector<InsiderTrading> trades) {
            QList<InsiderTrading> list = toList(std::move(trades));
            // The most recently reported trade comes first.
            sortDescending(list, [](const InsiderTrading &t) { return t.reportedDate.microsecondsSinceEpoch(); });
            publish({ .insiderTrading = std::move(list), .isLoadingInsiderTrading = false });
        },
        [this](std::exception_ptr error) {
            // Insider trading is the only load that stores an error text; the other three clear
            // their lists and store none.
            publish({ .isLoadingInsiderTrading = false,
                .insiderTradingError = CompanyTabTexts::loadFailure("Error loading insider trading: ", error) });
        });
}

void CompanyTradesCubitV2::loadCongressionalTrading(const QString &ticker)
{
    publish({ .isLoadingCongressionalTrading = true });
    launch(
        m_congressional,
        m_service.getCongressionalTrading(ticker),
        [this](std::vector<CongressionalTrading> trades) {
            QList<CongressionalTrading> list = toList(std::move(trades));
            // The latest disclosure comes first.
            sortDescending(
                list, [](const CongressionalTrading &t) { return t.disclosureDate.microsecondsSinceEpoch(); });
            publish({ .congressionalTrading = std::move(list), .isLoadingCongressionalTrading = false });
        },
        [this](std::exception_ptr error) {
            CompanyTabTexts::loadFailure("Error loading congressional trading: ", error);
            // The failure is logged and reported, but the state gets an empty list, so the section
            // reads as having no trades rather than as an error.
            publish({ .congressionalTrading = QList<CongressionalTrading>(), .isLoadingCongressionalTrading = false });
        });
}

void CompanyTradesCubitV2::loadInstitutionalHoldings(const QString &ticker)
{
    publish({ .isLoadingInstitutionalHoldings = true });
    launch(
        m_institutional,
        readRecords<InstitutionalHoldingV2>(m_service.getInstitutionalHoldings(ticker)),
        [this](QList<InstitutionalHoldingV2> holdings) {
            // Shares are BigInt values compared by reference, so the largest holding comes first.
            sortDescending(holdings, [](const InstitutionalHoldingV2 &h) -> const BigInt & { return h.shares; });
            publish({ .institutionalHoldings = std::move(holdings), .isLoadingInstitutionalHoldings = false });
        },
        [this](std::exception_ptr error) {
            CompanyTabTexts::loadFailure("Error loading institutional holdings: ", error);
            publish(
                { .institutionalHoldings = QList<InstitutionalHoldingV2>(), .isLoadingInstitutionalHoldings = false });
        });
}

void CompanyTradesCubitV2::loadMajorShareholders(const QString &ticker)
{
    publish({ .isLoadingMajorShareholders = true });
    launch(
        m_shareholders,
        readRecords<MajorShareholder>(m_service.getMajorShareholders(ticker)),
        [this](QList<MajorShareholder> holders) {
            // The largest shareholder comes first.
            sortDescending(holders, [](const MajorShareholder &h) { return h.shares; });
            publish({ .majorShareholders = std::move(holders), .isLoadingMajorShareholders = false });
        },
        [this](std::exception_ptr error) {
            CompanyTabTexts::loadFailure("Error loading major shareholders: ", error);
            // As with congressional trades, a failure leaves an empty list and no error text.
            publish({ .majorShareholders = QList<MajorShareholder>(), .isLoadingMajorShareholders = false });
        });
}
