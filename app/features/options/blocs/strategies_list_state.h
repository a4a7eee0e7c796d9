#pragma once

#include "app/features/options/blocs/strategy_item.h"
#include "app/models/company/company.h"
#include "app/models/trading/trade/trade.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

// The strategies screen: initial, loading, loaded (saving is a flag of the loaded state) or failed.
struct StrategiesListState {
    Q_GADGET
    QML_VALUE_TYPE(strategiesListState)
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isLoaded READ isLoaded)
    Q_PROPERTY(bool isError READ isError)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QVariantList filteredStrategies READ filteredStrategyValues)
    Q_PROPERTY(QStringList selectedIds MEMBER currentSelectedStrategies)
    Q_PROPERTY(QVariantList trades READ tradeValues)
    Q_PROPERTY(bool isSearchSettingsMode MEMBER isSearchSettingsMode)
    Q_PROPERTY(bool isFilterOptions MEMBER isFilterOptions)
    Q_PROPERTY(bool allowShowAll MEMBER allowShowAll)
    Q_PROPERTY(bool isSaving MEMBER isSaving)
    Q_PROPERTY(QString searchQuery READ searchText)

public:
    enum class Kind { Initial, Loading, Loaded, Error };

    Kind kind = Kind::Initial;
    QList<StrategyItem> allStrategies; // every searchable strategy
    QList<StrategyItem> filteredStrategies; // the ones shown
    QStringList currentSelectedStrategies; // enabled ids; a newly enabled one is appended
    // Shared and never changed: states compare it by identity.
    std::shared_ptr<const QList<Trade>> trades;
    CompanyRef company;
    bool isSearchSettingsMode = false;
    bool isFilterOptions = false;
    bool allowShowAll = false;
    bool isSaving = false;
    std::optional<QString> searchQuery;
    QString message; // error

    bool isLoading() const { return kind == Kind::Loading; }
    bool isLoaded() const { return kind == Kind::Loaded; }
    bool isError() const { return kind == Kind::Error; }

    // "$" + ticker + " strategies" for a company, else "Strategies List".
    QString title() const;
    QVariantList filteredStrategyValues() const { return StrategyItem::toVariants(filteredStrategies); }
    QList<Trade> tradeList() const { return trades ? *trades : QList<Trade>(); }
    QVariantList tradeValues() const { return TradeVariants::toVariants(tradeList()); }
    QString searchText() const { return searchQuery.value_or(QString()); }

    friend bool operator==(const StrategiesListState &, const StrategiesListState &) = default;
};
