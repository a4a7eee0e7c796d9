#pragma once

#include <QString>
#include <variant>

// The user's actions on the home tab; the screen makes one and hands it to HomeCubit::handleEvent.
// A choice index is 0 or 1.
struct ToggleShowMoreEvent {
    QString sectionKey;
    friend bool operator==(const ToggleShowMoreEvent &, const ToggleShowMoreEvent &) = default;
};
struct UpdateSelectedSectorChangeEvent {
    QString period; // "latest", "week" or "month"
    friend bool operator==(const UpdateSelectedSectorChangeEvent &, const UpdateSelectedSectorChangeEvent &) = default;
};
struct UpdateSelectedMAHigherLowerEvent {
    int index; // 0 "Higher", 1 "Lower"
    friend bool operator==(const UpdateSelectedMAHigherLowerEvent &, const UpdateSelectedMAHigherLowerEvent &)
        = default;
};
struct UpdateSelectedMADaysEvent {
    int days; // 50 or 200
    friend bool operator==(const UpdateSelectedMADaysEvent &, const UpdateSelectedMADaysEvent &) = default;
};
struct UpdateSelectedMAEvent {
    QString kind; // "SMA" or "EMA"
    friend bool operator==(const UpdateSelectedMAEvent &, const UpdateSelectedMAEvent &) = default;
};
struct UpdateSelectedNewHighLowsEvent {
    int index; // 0 "New Highs", 1 "New Lows"
    friend bool operator==(const UpdateSelectedNewHighLowsEvent &, const UpdateSelectedNewHighLowsEvent &) = default;
};
struct UpdateSelectedGainersEvent {
    int index; // 0 "Gainers", 1 "Losers"
    friend bool operator==(const UpdateSelectedGainersEvent &, const UpdateSelectedGainersEvent &) = default;
};
struct UpdateSelectedPriceExtremeEvent {
    int index; // 0 "Oversold", 1 "Overbought"
    friend bool operator==(const UpdateSelectedPriceExtremeEvent &, const UpdateSelectedPriceExtremeEvent &) = default;
};
struct UpdateSelectedVolumeEvent {
    int index; // 0 "High", 1 "Low"
    friend bool operator==(const UpdateSelectedVolumeEvent &, const UpdateSelectedVolumeEvent &) = default;
};
struct UpdateSelectedGraphEvent {
    QString ticker; // "SPY", "QQQ" or "IWM"
    friend bool operator==(const UpdateSelectedGraphEvent &, const UpdateSelectedGraphEvent &) = default;
};

using HomeEvent = std::variant<ToggleShowMoreEvent,
    UpdateSelectedSectorChangeEvent,
    UpdateSelectedMAHigherLowerEvent,
    UpdateSelectedMADaysEvent,
    UpdateSelectedMAEvent,
    UpdateSelectedNewHighLowsEvent,
    UpdateSelectedGainersEvent,
    UpdateSelectedPriceExtremeEvent,
    UpdateSelectedVolumeEvent,
    UpdateSelectedGraphEvent>;
