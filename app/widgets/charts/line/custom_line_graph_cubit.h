#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A line chart view's series: the points of the visible series, every series name and the hidden
// ones. Before the first load (initial) it shows nothing.
struct CustomLineGraphState {
    Q_GADGET
    QML_VALUE_TYPE(customLineGraphState)
    Q_PROPERTY(bool isLoaded MEMBER isLoaded)
    Q_PROPERTY(QVariantList data MEMBER data)
    Q_PROPERTY(QStringList labels MEMBER labels)
    Q_PROPERTY(QStringList hiddenLabels MEMBER hiddenLabels)

public:
    bool isLoaded = false;
    // The points of the visible series, in the order of the full list.
    QVariantList data;
    // All series names in order of first appearance; never changes after the load.
    QStringList labels;
    // The hidden series, in the order they were hidden.
    QStringList hiddenLabels;

    CustomLineGraphState copyWith(QVariantList newData, QStringList newHiddenLabels) const;
    // The palette colours of the visible series, each keeping the colour of its position in `labels`.
    Q_INVOKABLE QVariantList visibleColors(const QVariantList &palette) const;

    friend bool operator==(const CustomLineGraphState &, const CustomLineGraphState &) = default;
};

// Holder of a line chart view's hidden series. It keeps the full list it was loaded with.
class CustomLineGraphCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomLineGraphState state READ state NOTIFY stateChanged)

public:
    explicit CustomLineGraphCubit(QObject *parent = nullptr);
    explicit CustomLineGraphCubit(const QVariantList &data, QObject *parent = nullptr);

    const CustomLineGraphState &state() const { return m_state.get(); }

    // Takes a list of points: every series visible again.
    Q_INVOKABLE void load(const QVariantList &data);
    // Hides the named series, or shows it again; refused when it would leave no point.
    Q_INVOKABLE void toggleHide(const QString &label);

private:
    void _initialize();

    StateCell<CustomLineGraphState> m_state { *this };
    QVariantList m_data;
};
