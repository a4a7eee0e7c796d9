#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The touch pie's state: its items and the touched slice (-1 for none). Before the first data it is
// not loaded and the view shows an empty box.
struct PieChartState {
    Q_GADGET
    QML_VALUE_TYPE(pieChartState)
    Q_PROPERTY(bool isLoaded MEMBER isLoaded)
    Q_PROPERTY(QVariantList data MEMBER data)
    Q_PROPERTY(int touchedIndex MEMBER touchedIndex)

public:
    bool isLoaded = false;
    QVariantList data;
    int touchedIndex = -1;

    PieChartState copyWith(std::optional<QVariantList> newData, std::optional<int> newTouchedIndex) const;

    friend bool operator==(const PieChartState &, const PieChartState &) = default;
};

// Holder of the touch pie (back-end 1): new data keeps the touched slice; a touch moves it.
class PieChartCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PieChartState state READ state NOTIFY stateChanged)

public:
    explicit PieChartCubit(QObject *parent = nullptr);

    const PieChartState &state() const { return m_state.get(); }

    Q_INVOKABLE void loadData(const QVariantList &data);
    // Loaded: the new data with the same touched slice; otherwise as loadData.
    Q_INVOKABLE void updateData(const QVariantList &data);
    // Only once loaded.
    Q_INVOKABLE void updateTouchedIndex(int index);
    Q_INVOKABLE void clearTouchedIndex();

private:
    StateCell<PieChartState> m_state { *this };
};
