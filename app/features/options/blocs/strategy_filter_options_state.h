#pragma once

#include "app/models/trading/strategy/strategy_definition_model.h"
#include "app/models/trading/strategy/strategy_filter_option_model.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// A number row's slider: from 0 to `maximum` in `divisions` steps, its label followed by `suffix`.
struct FilterSliderBounds {
    double maximum = 1000;
    int divisions = 100;
    QString suffix;

    // By the first rule whose text the key contains (case-sensitive): "Delta" 1; "Percent" or "percentage"
    // 100 "%"; "DTE" or "Dte" 365 in 365 steps " days"; "Volume" or "OpenInterest" 10,000; "Premium",
    // "Credit", "Debit" or "Margin" 1,000 "$" (10,000 with "Margin"); else 1,000.
    static FilterSliderBounds forKey(const QString &key);

    friend bool operator==(const FilterSliderBounds &, const FilterSliderBounds &) = default;
};

// One row of the filter editor as the view shows it: a switch ("bool"), a slider ("double", "int") or a
// text field (any other type).
struct FilterEditorRow {
    enum class Control { Switch, Slider, Text };

    QString key;
    QString title;
    QString subtitle;
    Control control = Control::Text;
    bool checked = false; // switch: off when the value is none
    double sliderValue = 0; // slider: the value held within 0 and the maximum
    FilterSliderBounds bounds;
    bool wholeNumbers = false; // "int"
    QString valueLabel; // slider: the actual value (whole or two decimals) and the suffix
    QString text; // text field: the value's text ("" when none)

    static FilterEditorRow fromFormRow(const StrategyFilterFormRow &row);
    QString controlName() const;

    friend bool operator==(const FilterEditorRow &, const FilterEditorRow &) = default;
};

// The filter editor: initial, loading, loaded (saving is a loaded state with isSaving), saved or failed.
struct StrategyFilterOptionsState {
    Q_GADGET
    QML_VALUE_TYPE(strategyFilterOptionsState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isSaved READ isSaved)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(bool isSaving MEMBER isSaving)
    Q_PROPERTY(bool hasUnsavedChanges MEMBER hasUnsavedChanges)
    Q_PROPERTY(bool canSave READ canSave)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum class Kind { Initial, Loading, Loaded, Saving, Saved, Error };

    Kind kind = Kind::Initial;
    std::optional<StrategyDefinition> definition;
    std::optional<StrategyFilterOption> filterOptions; // the edited set
    std::vector<StrategyFilterFormRow> formData;
    bool isSaving = false;
    QMap<QString, QString> validationErrors;
    bool hasUnsavedChanges = false;
    QString message; // loading, saved, error
    QString code; // error, optional
    QString errorText; // error: the failure's text, when there was one

    bool isLoading() const { return kind == Kind::Loading; }
    // The loaded family: loaded and saving.
    bool isLoaded() const { return kind == Kind::Loaded || kind == Kind::Saving; }
    bool isSaved() const { return kind == Kind::Saved; }
    bool isError() const { return kind == Kind::Error; }
    bool isValid() const { return validationErrors.isEmpty(); }
    bool canSave() const { return isLoaded() && hasUnsavedChanges && !isSaving; }

    friend bool operator==(const StrategyFilterOptionsState &, const StrategyFilterOptionsState &) = default;
};
