#pragma once

#include "app/models/company/company.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What a screen hands its companies list, as one value: a screen's holder builds it, QML passes it on,
// and the list's holder takes each new one (CompaniesListWidgetCubit::update).
struct CompaniesListInputs {
    Q_GADGET
    QML_VALUE_TYPE(companiesListInputs)
    Q_PROPERTY(QString searchQuery MEMBER searchQuery)
    Q_PROPERTY(bool isAddingCompany MEMBER isAddingCompany)
    Q_PROPERTY(bool showTrades MEMBER showTrades)

public:
    QList<CompanyRef> companies;
    QStringList selectedTickers;
    // The number of trades to show per ticker in upper case (tickers match ignoring case); none when
    // the screen shows no trades. Counted once per set of trades, not once per row.
    std::optional<QHash<QString, int>> tradeCounts;
    QStringList finishedTickers;
    // What went wrong in a company's search, by ticker.
    QMap<QString, QString> companyErrors;
    QString searchQuery;
    bool isAddingCompany = false;
    bool showTrades = false;

    friend bool operator==(const CompaniesListInputs &, const CompaniesListInputs &) = default;
};
