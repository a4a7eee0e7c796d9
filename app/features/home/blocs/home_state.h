#pragma once

#include "app/core/json.h"
#include "app/models/market/candle.h"
#include "app/models/user/user.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// How one section of the home tab's data stands. A section without an entry has not been asked for.
struct HomeSectionStatus {
    enum class Kind { Loading, Loaded, Empty, Failed };

    Kind kind = Kind::Loading;
    QString error; // Failed: the error's text

    friend bool operator==(const HomeSectionStatus &, const HomeSectionStatus &) = default;
};

// The fields of a home state to replace; an absent one keeps its value (so errorMessage and userData,
// once set, stay).
struct HomeStateChanges {
    std::optional<bool> isLoading {};
    std::optional<QString> errorMessage {};
    std::optional<User> userData {};
    std::optional<Json> marketIndices {};
    std::optional<QList<Candle>> candlesSPY {};
    std::optional<QList<Candle>> candlesQQQ {};
    std::optional<QList<Candle>> candlesIWM {};
    std::optional<QList<Json>> dataGainers {};
    std::optional<QList<Json>> dataLosers {};
    std::optional<QList<Json>> dataMostActive {};
    std::optional<QList<Json>> dataOverbought {};
    std::optional<QList<Json>> dataOversold {};
    std::optional<QList<Json>> dataNewHighs {};
    std::optional<QList<Json>> dataNewLows {};
    std::optional<QList<Json>> dataVolumeHigh {};
    std::optional<QList<Json>> dataVolumeLow {};
    std::optional<QList<Json>> dataNearSMA50Above {};
    std::optional<QList<Json>> dataNearSMA50Below {};
    std::optional<QList<Json>> dataNearSMA200Above {};
    std::optional<QList<Json>> dataNearSMA200Below {};
    std::optional<QList<Json>> sectorPerformance {};
    std::optional<QList<Json>> aggregateData {};
    std::optional<QList<Json>> aggregateDataLight {};
    std::optional<Json> marketBreadth {};
    std::optional<QString> selectedGraph {};
    std::optional<QString> selectedSectorChange {};
    std::optional<QString> selectedPriceExtreme {};
    std::optional<QString> selectedGainers {};
    std::optional<QString> selectedNewHighLows {};
    std::optional<QString> selectedMA {};
    std::optional<QString> selectedDaysMA {};
    std::optional<QString> selectedMAHigherLower {};
    std::optional<QString> selectedVolume {};
    std::optional<QMap<QString, int>> maxToShowMap {};
    std::optional<QMap<QString, HomeSectionStatus>> sectionStatus {};
};

// The one state of the home tab's holder: every market list, the further market data loaded beside
// them, the signed-in user, the user's choice in each of the screen's switches and how many rows each
// card shows. A state is never changed once made; its lists are implicitly shared from one state to the
// next and compare element by element.
struct HomeStateV2 {
    Q_GADGET
    QML_VALUE_TYPE(homeState)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(QString selectedGraph MEMBER selectedGraph)
    Q_PROPERTY(QString selectedSectorChange MEMBER selectedSectorChange)
    Q_PROPERTY(QString selectedPriceExtreme MEMBER selectedPriceExtreme)
    Q_PROPERTY(QString selectedGainers MEMBER selectedGainers)
    Q_PROPERTY(QString selectedNewHighLows MEMBER selectedNewHighLows)
    Q_PROPERTY(QString selectedMA MEMBER selectedMA)
    Q_PROPERTY(QString selectedDaysMA MEMBER selectedDaysMA)
    Q_PROPERTY(QString selectedMAHigherLower MEMBER selectedMAHigherLower)
    Q_PROPERTY(QString selectedVolume MEMBER selectedVolume)

public:
    bool isLoading = false;
    std::optional<QString> errorMessage;
    std::optional<User> userData;
    Json marketIndices = Json::object();
    QList<Candle> candlesSPY;
    QList<Candle> candlesQQQ;
    QList<Candle> candlesIWM;
    QList<Json> dataGainers;
    QList<Json> dataLosers;
    QList<Json> dataMostActive;
    QList<Json> dataOverbought;
    QList<Json> dataOversold;
    QList<Json> dataNewHighs;
    QList<Json> dataNewLows;
    QList<Json> dataVolumeHigh;
    QList<Json> dataVolumeLow;
    QList<Json> dataNearSMA50Above;
    QList<Json> dataNearSMA50Below;
    QList<Json> dataNearSMA200Above;
    QList<Json> dataNearSMA200Below;
    QList<Json> sectorPerformance;
    QList<Json> aggregateData;
    QList<Json> aggregateDataLight;
    Json marketBreadth = Json::object();
    QString selectedGraph = QStringLiteral("SPY");
    QString selectedSectorChange = QStringLiteral("1D");
    QString selectedPriceExtreme = QStringLiteral("Oversold");
    QString selectedGainers = QStringLiteral("Gainers");
    QString selectedNewHighLows = QStringLiteral("52W");
    QString selectedMA = QStringLiteral("SMA");
    QString selectedDaysMA = QStringLiteral("50");
    QString selectedMAHigherLower = QStringLiteral("Lower");
    QString selectedVolume = QStringLiteral("High");
    QMap<QString, int> maxToShowMap { { QStringLiteral("overboughtOversold"), 5 },
        { QStringLiteral("gainersLosers"), 5 },
        { QStringLiteral("52week"), 5 },
        { QStringLiteral("volumes"), 5 },
        { QStringLiteral("ma"), 5 } };
    // By section: "indices", "SPY", "QQQ", "IWM", "movers", "sectors", "indicators", "breadth".
    QMap<QString, HomeSectionStatus> sectionStatus;

    using Changes = HomeStateChanges;
    HomeStateV2 copyWith(Changes changes = {}) const;

    // The rows a card shows: its entry of maxToShowMap, 5 when absent.
    int maxToShow(const QString &sectionKey) const { return maxToShowMap.value(sectionKey, 5); }
    // The status of a section; Loading until it has been asked for and answered.
    HomeSectionStatus statusOf(const QString &section) const { return sectionStatus.value(section); }
    QString errorText() const { return errorMessage.value_or(QString()); }

    friend bool operator==(const HomeStateV2 &, const HomeStateV2 &) = default;
};
