/*
 * Drives the filter-options editor for one strategy. open reads the route's strategy once, init
 * checks the id against the catalogue, and loadStrategyFilterOptions fetches the saved set or
 * builds a fresh one. Each edit rebuilds the set through its JSON form, revalidates it, and
 * compares it with m_reference, the last loaded or saved set, to flag unsaved changes. Every
 * loaded state goes through publishLoaded, which refreshes the editor rows before publishing.
 * publish emits errorShown or savedShown only for a state that differs from the current one.
 */
#include "app/features/options/blocs/strategy_filter_options_cubit.h"

#include "app/core/clock.h"
#include "app/core/errors.h"

#include "app/core/json_variant.h"
#include "app/features/options/blocs/strategy_definitions.h"
#include "app/features/options/blocs/strategy_item.h"
#include "app/features/options/services/strategy_filter_options_service.h"
#include "app/utils/environment.h"
#include <QCoro/QCoroTimer>

#include <cmath>

using FilterService = StrategyFilterOptionsService;
using FilterKind = StrategyFilterOptionsState::Kind;
using namespace std::chrono_literals;

namespace
{
// Role table of the editor rows model, mapping each role name to a getter on one row. stepSize
// splits the slider's maximum into its divisions; for example, maximum 100 with 20 divisions gives
// steps of 5.
constexpr RowRole<FilterEditorRow> editorRoles[] = {
    { "key", [](const FilterEditorRow &r) -> QVariant { return r.key; } },
    { "title", [](const FilterEditorRow &r) -> QVariant { return r.title; } },
    { "subtitle", [](const FilterEditorRow &r) -> QVariant { return r.subtitle; } },
    { "control", [](const FilterEditorRow &r) -> QVariant { return r.controlName(); } },
    { "checked", [](const FilterEditorRow &r) -> QVariant { return r.checked; } },
    { "sliderValue", [](const FilterEditorRow &r) -> QVariant { return r.sliderValue; } },
    { "maximum", [](const FilterEditorRow &r) -> QVariant { return r.bounds.maximum; } },
    { "stepSize", [](const FilterEditorRow &r) -> QVariant { return r.bounds.maximum / r.bounds.divisions; } },
    { "wholeNumbers", [](const FilterEditorRow &r) -> QVariant { return r.wholeNumbers; } },
    { "valueLabel", [](const FilterEditorRow &r) -> QVariant { return r.valueLabel; } },
    { "text", [](const FilterEditorRow &r) -> QVariant { return r.text; } },
};

void logError(const QString &what, const QString &text)
{
    Environment::instance().appLog().e(what + text);
}

// The day bounds are written under two spellings, of which "minDTE"/"maxDTE" win when read.
QString otherSpelling(const QString &key)
{
    if (key == QLatin1String("minDte"))
        return QStringLiteral("minDTE");
    if (key == QLatin1String("maxDte"))
        return QStringLiteral("maxDTE");
    if (key == QLatin1String("minDTE"))
        return QStringLiteral("minDte");
    if (key == QLatin1String("maxDTE"))
        return QStringLiteral("maxDte");
    return {};
}

// What a change is measured on: the set's JSON form without its time stamps and default mark.
Json comparable(const StrategyFilterOption &set)
{
    Json json = set.toJson();
    // Dropping these keys means that a set which differs only in its stamps or default mark does
    // not count as changed.
    for (const char *key : { "createdAt", "updatedAt", "isDefault" })
        json.erase(key);
    return json;
}
} // namespace

// The default waits use QCoro's sleepFor; the other constructor takes any Sleeper.
StrategyFilterOptionsCubit::StrategyFilterOptionsCubit(QObject *parent)
    : StrategyFilterOptionsCubit([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); }, parent)
{
}

StrategyFilterOptionsCubit::StrategyFilterOptionsCubit(Sleeper sleep, QObject *parent)
    : StateHolder(parent)
    , m_rows(editorRoles, [](const FilterEditorRow &row) { return row.key; })
    , m_sleep(std::move(sleep))
{
}

QString StrategyFilterOptionsCubit::title() const
{
    // The route's name wins over the catalogue's, and "Strategy" is used when neither exists,
    // giving "Strategy Filter Options".
    const QString name = m_routeName ? *m_routeName : m_definition ? m_definition->name : QStringLiteral("Strategy");
    return name + QStringLiteral(" Filter Options");
}

void StrategyFilterOptionsCubit::open(const QVariant &extra)
{
    // std::exchange sets the flag and returns its old value, so only the first open reads the
    // route and later calls do nothing.
    if (std::exchange(m_opened, true))
        return;
    QString strategyId;
    if (const auto definition = StrategyDefinitions::fromVariant(extra)) {
        strategyId = definition->id;
        m_routeName = definition->name;
        m_definition = definition;
    } else if (extra.metaType() == QMetaType::fromType<StrategyItem>()) {
        const StrategyItem strategy = extra.value<StrategyItem>();
        strategyId = strategy.id();
        m_routeName = strategy.readableName();
        m_definition = StrategyDefinition::getStrategyById(strategyId);
    } else {
        Environment::instance().appLog().d(QStringLiteral("Filter options: the route carries no strategy"));
    }
    Q_EMIT titleChanged();
    // With neither kind of extra, strategyId stays empty and init publishes the NO_STRATEGY_ID
    // error.
    init(strategyId);
}

void StrategyFilterOptionsCubit::init(const QString &strategyId)
{
    if (strategyId.isEmpty()) {
        logError(QStringLiteral("Filter options: "), QStringLiteral("no strategy selected"));
        fail(QStringLiteral("No strategy selected"), QStringLiteral("NO_STRATEGY_ID"));
        return;
    }
    StrategyFilterOptionsState loading;
    loading.kind = FilterKind::Loading;
    loading.message = QStringLiteral("Loading filter options...");
    publish(loading);
    FilterService::trackScreenOpen(strategyId);
    // Looked up again, replacing any definition the route gave. The title is re-announced because
    // it falls back to this definition's name when the route gave none.
    m_definition = StrategyDefinition::getStrategyById(strategyId);
    Q_EMIT titleChanged();
    if (!m_definition) {
        fail(QStringLiteral("Strategy not found: ") + strategyId, QStringLiteral("STRATEGY_NOT_FOUND"));
        return;
    }
    loadStrategyFilterOptions();
}

void StrategyFilterOptionsCubit::loadStrategyFilterOptions()
{
    if (!m_definition) {
        fail(QStringLiteral("Strategy not initialized"), QStringLiteral("NO_STRATEGY"));
        return;
    }
    StrategyFilterOptionsState loading;
    loading.kind = FilterKind::Loading;
    loading.message = QStringLiteral("Loading filter options for ") + m_definition->name + QStringLiteral("...");
    publish(loading);
    // Copied into the callback, so a later change of m_definition does not alter what this load
    // publishes.
    const StrategyDefinition definition = *m_definition;
    launch(
        m_load,
        FilterService::loadStrategyFilterOptions(definition.id),
        [this, definition](std::optional<StrategyFilterOption> set) {
            // When no set has been saved, a fresh one is built from the strategy id and the
            // current time.
            if (!set) {
                const DateTime now = Clock::now();
                set = StrategyFilterOption(definition.id, now, now, definition.id);
            }
            Environment::instance().appLog().d(
                QStringLiteral("Filter options loaded: ") + QString::fromStdString(set->toJson().dump()));
            // The loaded set becomes the reference that _hasChanges measures later edits against.
            m_reference = set;
            StrategyFilterOptionsState loaded;
            loaded.kind = FilterKind::Loaded;
            loaded.definition = definition;
            loaded.filterOptions = set;
            loaded.formData = set->getFormData();
            publishLoaded(loaded);
        },
        [this](std::exception_ptr error) { fail(QStringLiteral("Failed to load filter options"), {}, error); });
}

void StrategyFilterOptionsCubit::updateValue(const QString &key, const QVariant &value)
{
    QString type;
    // The row's declared type decides the JSON kind. With duplicate keys the last row wins, and an
    // unknown key leaves the type empty, so the value is converted generically.
    for (const StrategyFilterFormRow &row : state().formData) {
        if (row.key == key)
            type = row.type;
    }
    // Values for int rows are rounded; for example, a slider at 44.6 stores 45.
    if (type == QLatin1String("double"))
        updateValue(key, Json(value.toDouble()));
    else if (type == QLatin1String("int"))
        updateValue(key, Json(int64_t(std::llround(value.toDouble()))));
    else if (type == QLatin1String("bool"))
        updateValue(key, Json(value.toBool()));
    else
        updateValue(key, jsonFromVariant(value));
}

void StrategyFilterOptionsCubit::updateValue(const QString &key, Json value)
{
    if (!state().isLoaded() || !m_definition)
        return;
    // The change is tracked before it is applied, so it is reported even when the value then fails
    // to fit.
    const StrategyFilterOption &current = *state().filterOptions;
    FilterService::trackFilterOptionChange(m_definition->id, key, _getValueByKey(current, key), value);
    try {
        StrategyFilterOptionsState next = state();
        next.filterOptions = _updateFilterOptionValue(current, key, value);
        next.formData = next.filterOptions->getFormData();
        next.validationErrors = FilterService::validateFilterOptions(*next.filterOptions);
        next.hasUnsavedChanges = _hasChanges(*next.filterOptions);
        publishLoaded(next);
    } catch (const std::exception &error) {
        // A value of the wrong kind for its key (text in a number field): the set stays as it was.
        logError(QStringLiteral("Filter options: the value of ") + key + QStringLiteral(" does not fit: "),
            QString::fromStdString(errorText(error)));
    }
}

void StrategyFilterOptionsCubit::resetToDefaults()
{
    if (!state().isLoaded() || !m_definition)
        return;
    const StrategyFilterOption &current = *state().filterOptions;
    const DateTime now = Clock::now();
    StrategyFilterOptionsState next = state();
    // Defaults replace every value, but the set keeps its id and takes fresh stamps. A reset to
    // defaults equal to the reference therefore shows no unsaved changes.
    next.filterOptions = StrategyFilterOption::withDefaults(m_definition->id)
                             .copyWith({ .id = current.id, .createdAt = now, .updatedAt = now });
    next.formData = next.filterOptions->getFormData();
    next.validationErrors.clear();
    next.hasUnsavedChanges = _hasChanges(*next.filterOptions);
    publishLoaded(next);
}

void StrategyFilterOptionsCubit::saveStrategyFilterOptions()
{
    // A second save asked for while one is running is ignored through isSaving.
    if (!state().isLoaded() || state().isSaving)
        return;
    StrategyFilterOptionsState loaded = state();
    loaded.kind = FilterKind::Loaded;
    if (!loaded.isValid()) {
        failForAWhile(
            QStringLiteral("Please fix validation errors before saving"), QStringLiteral("VALIDATION_ERROR"), loaded);
        return;
    }
    StrategyFilterOptionsState saving = loaded;
    saving.kind = FilterKind::Saving;
    saving.isSaving = true;
    // Goes through publishLoaded, so the editor rows stay shown during the save.
    publishLoaded(saving);
    const StrategyFilterOption set = *loaded.filterOptions;
    launch(
        m_save,
        FilterService::saveStrategyFilterOptions(set),
        [this, loaded, set] {
            // After a save, the saved set becomes the new reference and the Saved message shows.
            // closeRequested fires after 500 ms, and the loaded view with no unsaved changes
            // returns after 1 s.
            m_reference = set;
            StrategyFilterOptionsState saved;
            saved.kind = FilterKind::Saved;
            saved.message = QStringLiteral("Filter options saved successfully");
            publish(saved);
            StrategyFilterOptionsState back = loaded;
            back.hasUnsavedChanges = false;
            launch(m_return, m_sleep(1s), [this, back] { publishLoaded(back); });
            launch(m_close, m_sleep(500ms), [this] { Q_EMIT closeRequested(); });
        },
        [this, loaded](std::exception_ptr error) {
            Environment::instance().captureException(error);
            failForAWhile(QStringLiteral("Failed to save filter options"), {}, loaded);
        });
}

Json StrategyFilterOptionsCubit::_getValueByKey(const StrategyFilterOption &set, const QString &key)
{
    const Json json = set.toJson();
    const auto found = json.find(key.toStdString());
    return found == json.end() ? Json() : *found;
}

StrategyFilterOption StrategyFilterOptionsCubit::_updateFilterOptionValue(
    const StrategyFilterOption &set, const QString &key, const Json &value)
{
    Json json = set.toJson();
    // Without this mirrored write, an edit of minDte would be hidden by the old minDTE value when
    // the set is read back.
    json[key.toStdString()] = value;
    if (const QString other = otherSpelling(key); !other.isEmpty())
        json[other.toStdString()] = value;
    json["updatedAt"] = Clock::now().toIso8601String();
    // A value of the wrong kind makes this throw; updateValue catches it and keeps the old set.
    return StrategyFilterOption::fromJson(json);
}

bool StrategyFilterOptionsCubit::_hasChanges(const StrategyFilterOption &set) const
{
    // Without a reference, nothing counts as changed.
    return m_reference && comparable(set) != comparable(*m_reference);
}

void StrategyFilterOptionsCubit::publish(StrategyFilterOptionsState next)
{
    // Compared before publishing, so republishing the same error or saved state does not repeat
    // its signal; a closed holder still publishes but emits nothing.
    const bool shown = !(next == state());
    m_state.publish(next);
    if (!shown || isClosed())
        return;
    if (next.isError())
        Q_EMIT errorShown(next.message);
    else if (next.isSaved())
        Q_EMIT savedShown(next.message);
}

void StrategyFilterOptionsCubit::publishLoaded(StrategyFilterOptionsState next)
{
    QList<FilterEditorRow> rows;
    for (const StrategyFilterFormRow &row : next.formData)
        rows.append(FilterEditorRow::fromFormRow(row));
    // The rows are replaced first, so views reacting to stateChanged find matching rows.
    m_rows.replace(rows);
    publish(std::move(next));
}

void StrategyFilterOptionsCubit::fail(const QString &message, const QString &code, std::exception_ptr error)
{
    StrategyFilterOptionsState failed;
    failed.kind = FilterKind::Error;
    failed.message = message;
    failed.code = code;
    // Only failures that carry an exception are logged and reported; failures for a missing id or
    // an unknown strategy just publish.
    if (error) {
        failed.errorText = QString::fromStdString(errorText(error));
        logError(message + QStringLiteral(": "), failed.errorText);
        Environment::instance().captureException(error);
    }
    publish(failed);
}

void StrategyFilterOptionsCubit::failForAWhile(
    const QString &message, const QString &code, StrategyFilterOptionsState back)
{
    StrategyFilterOptionsState failed;
    failed.kind = FilterKind::Error;
    failed.message = message;
    failed.code = code;
    publish(failed);
    back.kind = FilterKind::Loaded;
    back.isSaving = false;
    // The error shows for 2 s, then the loaded state returns with isSaving cleared; m_return is
    // also the request that the save's 1 s return uses.
    launch(m_return, m_sleep(2s), [this, back] { publishLoaded(back); });
}
