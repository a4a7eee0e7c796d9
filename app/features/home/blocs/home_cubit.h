#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/features/home/blocs/home_cards.h"
#include "app/features/home/blocs/home_events.h"
#include "app/features/home/blocs/home_overview.h"
#include "app/features/home/blocs/home_state.h"
#include "app/services/market/market_data_service.h"
#include "app/services/market/market_service.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>

// The home tab's holder: loads the market overview (index candles, movers, technical lists, sectors,
// indices, breadth) and the signed-in user in four timed waves, turns the sectors into treemap rows and
// applies the user's choices. Each card's shown rows are a list model of its own. A section whose load
// failed or came back empty says so in `sectionStatus` and can be loaded again with retry().
class HomeCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeStateV2 state READ state NOTIFY stateChanged)
    Q_PROPERTY(ListModelBase *priceExtremeRows READ priceExtremeRows CONSTANT)
    Q_PROPERTY(ListModelBase *gainersLosersRows READ gainersLosersRows CONSTANT)
    Q_PROPERTY(ListModelBase *weekExtremeRows READ weekExtremeRows CONSTANT)
    Q_PROPERTY(ListModelBase *volumeRows READ volumeRows CONSTANT)
    Q_PROPERTY(ListModelBase *movingAverageRows READ movingAverageRows CONSTANT)
    // The five cards in the page's order (HomeCards::view).
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    // The page's parts above the cards, each made again only when what it shows changes: a new state
    // must not hand the views equal but new lists (the chart, the table and the treemap would take
    // them afresh). The chosen fund's candles, one per day (a CandleList).
    Q_PROPERTY(QVariant indexCandles READ indexCandles NOTIFY indexCandlesChanged)
    // The returns table's cells, row by row: "text", "color", "fund" (the row's first cell).
    Q_PROPERTY(ListModelBase *returnCells READ returnCells CONSTANT)
    // The sector map's rows (_processSectorData).
    Q_PROPERTY(QVariantList sectorRows READ sectorRows NOTIFY sectorRowsChanged)
    // The phases (HomeCards::phase) of the index chart, the returns table and the sector map.
    Q_PROPERTY(QVariantMap chartPhase READ chartPhase NOTIFY phasesChanged)
    Q_PROPERTY(QVariantMap returnsPhase READ returnsPhase NOTIFY phasesChanged)
    Q_PROPERTY(QVariantMap sectorsPhase READ sectorsPhase NOTIFY phasesChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit HomeCubit(QObject *parent = nullptr);
    // sleep: the waits between the waves and before "Screen Open"; tests give virtual timers.
    explicit HomeCubit(Sleeper sleep, QObject *parent = nullptr);
    ~HomeCubit() override;

    const HomeStateV2 &state() const { return m_state.get(); }
    RowListModel<HomeCards::Row> &cardRows(HomeCards::Card card);
    ListModelBase *priceExtremeRows() { return &cardRows(HomeCards::Card::PriceExtremes); }
    ListModelBase *gainersLosersRows() { return &cardRows(HomeCards::Card::GainersLosers); }
    ListModelBase *weekExtremeRows() { return &cardRows(HomeCards::Card::WeekExtremes); }
    ListModelBase *volumeRows() { return &cardRows(HomeCards::Card::Volumes); }
    ListModelBase *movingAverageRows() { return &cardRows(HomeCards::Card::MovingAverages); }
    // The rows of card `card` (the page's order, 0 to 4).
    Q_INVOKABLE ListModelBase *rowsOf(int card);
    QVariantList cards() const { return m_cardViews; }
    QVariant indexCandles() const { return m_indexCandles; }
    ListModelBase *returnCells() { return &m_returnCells; }
    QVariantList sectorRows() const { return m_sectorRows; }
    QVariantMap chartPhase() const { return m_phases.chart; }
    QVariantMap returnsPhase() const { return m_phases.returns; }
    QVariantMap sectorsPhase() const { return m_phases.sectors; }

    // Starts every request in waves at about 0, 50, 250 and 550 ms; the answers arrive afterwards.
    Q_INVOKABLE void loadInitialData();
    void handleEvent(const HomeEvent &event);
    // Loads one section of `sectionStatus` again ("SPY", "movers", ...).
    Q_INVOKABLE void retry(const QString &section);

    // The screen's events.
    Q_INVOKABLE void toggleShowMore(const QString &sectionKey) { handleEvent(ToggleShowMoreEvent { sectionKey }); }
    Q_INVOKABLE void selectSectorChange(const QString &period)
    {
        handleEvent(UpdateSelectedSectorChangeEvent { period });
    }
    Q_INVOKABLE void selectMAHigherLower(int index) { handleEvent(UpdateSelectedMAHigherLowerEvent { index }); }
    Q_INVOKABLE void selectMADays(int days) { handleEvent(UpdateSelectedMADaysEvent { days }); }
    Q_INVOKABLE void selectMA(const QString &kind) { handleEvent(UpdateSelectedMAEvent { kind }); }
    Q_INVOKABLE void selectNewHighLows(int index) { handleEvent(UpdateSelectedNewHighLowsEvent { index }); }
    Q_INVOKABLE void selectGainers(int index) { handleEvent(UpdateSelectedGainersEvent { index }); }
    Q_INVOKABLE void selectPriceExtreme(int index) { handleEvent(UpdateSelectedPriceExtremeEvent { index }); }
    Q_INVOKABLE void selectVolume(int index) { handleEvent(UpdateSelectedVolumeEvent { index }); }
    Q_INVOKABLE void selectGraph(const QString &ticker) { handleEvent(UpdateSelectedGraphEvent { ticker }); }
    // The choice of card `card` (the page's order) in its switch.
    Q_INVOKABLE void selectCardChoice(int card, int index);

    // Treemap rows of the sectors: every company with its sector as "group" and a positive, finite
    // "value" (1,000,000 where it has none).
    struct SectorRows {
        QList<Json> full;
        QList<Json> light; // the first 20
    };
    static SectorRows _processSectorData(const QList<Json> &sectors);

Q_SIGNALS:
    void cardsChanged();
    void indexCandlesChanged();
    void sectorRowsChanged();
    void phasesChanged();

private:
    struct Phases {
        QVariantMap chart;
        QVariantMap returns;
        QVariantMap sectors;
        friend bool operator==(const Phases &, const Phases &) = default;
    };

    // The parts of the state a change set, that the views above the cards read.
    struct ViewInputs {
        bool candles = false;
        bool selectedGraph = false;
        bool sectors = false;
    };

    void update(HomeStateV2::Changes changes);
    // Makes the views again: the cards and phases when they differ, the rest when their inputs were set.
    void updateViews(ViewInputs inputs);
    HomeStateV2::Changes withStatus(
        HomeStateV2::Changes changes, const QString &section, HomeSectionStatus status) const;
    // A section's answer: its fields and its status.
    void loaded(HomeStateV2::Changes changes, const QString &section, bool empty);
    void failed(const QString &section, std::exception_ptr error);
    void _afterWait(std::chrono::milliseconds wait, std::function<void()> next);
    void _loadMarketIndices();
    void _loadCandles(const QString &ticker);
    void _loadUserData();
    void _loadMarketMovers();
    void _loadSectorPerformance();
    void _loadIndicatorsData();
    void _loadMarketBreadth();
    void _updateSectorsGraphData();
    Request &candleRequest(const QString &ticker);

    StateCell<HomeStateV2> m_state { *this };
    RowListModel<HomeCards::Row> m_cards[std::size(HomeCards::all)];
    QVariantList m_cardViews;
    QVariant m_indexCandles;
    RowListModel<HomeOverview::TableCell> m_returnCells;
    QVariantList m_sectorRows;
    Phases m_phases;
    Sleeper m_sleep;
    MarketService m_market;
    MarketDataService m_marketData;
    Request m_sequence;
    Request m_screenOpen;
    Request m_indices;
    Request m_spy;
    Request m_qqq;
    Request m_iwm;
    Request m_otherCandles;
    Request m_user;
    Request m_movers;
    Request m_sectors;
    Request m_indicators;
    Request m_breadth;
};
