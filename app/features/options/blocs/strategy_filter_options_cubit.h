#pragma once

#include "app/blocs/list_model.h"
#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"
#include "app/core/json.h"
#include "app/features/options/blocs/strategy_filter_options_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

// Holder of the filter editor: loads the user's set of one strategy kind, keeps the edited set with its
// rows, validation errors and whether it differs from the set last loaded or saved (the whole set but its
// time stamps and default mark), resets it to the kind's defaults and saves it. A failed save or an
// invalid set shows the error for 2 s, then the editor returns with the edits; after a save the screen
// is asked to close 500 ms later.
class StrategyFilterOptionsCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StrategyFilterOptionsState state READ state NOTIFY stateChanged)
    // The rows of the edited set: key, title, subtitle, control ("switch", "slider", "text"), checked,
    // sliderValue, maximum, stepSize, wholeNumbers, valueLabel, text.
    Q_PROPERTY(ListModelBase *rows READ rows CONSTANT)
    // The strategy's name from the route, else the definition's, else "Strategy"; then " Filter Options".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    using Sleeper = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;

    explicit StrategyFilterOptionsCubit(QObject *parent = nullptr);
    // sleep: how the delayed returns wait; tests give waits that they end themselves.
    explicit StrategyFilterOptionsCubit(Sleeper sleep, QObject *parent = nullptr);

    const StrategyFilterOptionsState &state() const { return m_state.get(); }
    ListModelBase *rows() { return &m_rows; }
    QString title() const;

    // Reads the route's extra once (a StrategyDefinition, or a StrategyItem whose id is looked up) and
    // starts with its id ("" when it carries none).
    Q_INVOKABLE void open(const QVariant &extra);
    Q_INVOKABLE void init(const QString &strategyId);
    Q_INVOKABLE void loadStrategyFilterOptions();
    // From a view: the value as the key's row takes it (a whole number for "int", a real for "double").
    Q_INVOKABLE void updateValue(const QString &key, const QVariant &value);
    void updateValue(const QString &key, Json value);
    Q_INVOKABLE void resetToDefaults();
    Q_INVOKABLE void saveStrategyFilterOptions();

    // The value under the key in the set's JSON form (null when absent).
    static Json _getValueByKey(const StrategyFilterOption &set, const QString &key);
    // The set with the key set to the value and "updatedAt" now.
    static StrategyFilterOption _updateFilterOptionValue(
        const StrategyFilterOption &set, const QString &key, const Json &value);
    bool _hasChanges(const StrategyFilterOption &set) const;

Q_SIGNALS:
    void titleChanged();
    // An error state to show as a notice.
    void errorShown(const QString &message);
    // The saved state: its notice.
    void savedShown(const QString &message);
    // 500 ms after a save: the screen closes.
    void closeRequested();

private:
    void publish(StrategyFilterOptionsState next);
    void publishLoaded(StrategyFilterOptionsState next);
    void fail(const QString &message, const QString &code, std::exception_ptr error = {});
    // Shows the error, then after 2 s the loaded state `back`.
    void failForAWhile(const QString &message, const QString &code, StrategyFilterOptionsState back);

    StateCell<StrategyFilterOptionsState> m_state { *this };
    RowListModel<FilterEditorRow> m_rows;
    Sleeper m_sleep;
    std::optional<StrategyDefinition> m_definition;
    std::optional<StrategyFilterOption> m_reference; // as last loaded or saved
    std::optional<QString> m_routeName;
    bool m_opened = false;
    Request m_load;
    Request m_save;
    Request m_return;
    Request m_close;
};
