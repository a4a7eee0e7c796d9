#pragma once

#include "app/features/company/company_details/tabs/blocs/company_info_state.h"
#include "app/models/company/company.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

// One section of the Info tab as it is shown. `status` is a ScreenStatus: Loading (its spinner or
// skeleton), Empty or Error (`message` in its place, nothing when the message is empty), or Content.
// Which of the other fields a section fills is said with its builder.
struct InfoSection {
    Q_GADGET
    QML_VALUE_TYPE(infoSection)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QStringList headers MEMBER headers)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(QVariantList chartData MEMBER chartData)
    Q_PROPERTY(int columns MEMBER columns)

public:
    int status = 0;
    QString message;
    QString text;
    QStringList headers;
    QVariantList rows;
    QVariantList chartData;
    int columns = 0;

    friend bool operator==(const InfoSection &, const InfoSection &) = default;
};

// What the Info tab shows, made from its state, the company and the window's width.
namespace InfoSections
{

// The market-data grid's columns: the width over 120, rounded down, minus one (at least one).
int marketColumns(double windowWidth);
// The six periods of the returns table wider than 600, else "1 Month", "1 Year", "3 Years", "5 Years".
QStringList returnPeriods(double windowWidth);
// Where the website row leads: an http or https address with a host; none for any other text.
std::optional<QUrl> websiteUrl(const std::optional<QString> &website);

// Rows {"label", "value", "separator", "link"} of country, sector, industry, employees and website, each
// when present; the website row has no separator, the employees row none when no website follows.
InfoSection profile(const Company &company, const CompanyInfoState &state);
// Tiles {"title", "value", "colour" (invalid: the on-surface colour), "titleStyle"} and `columns`.
InfoSection marketData(const Company &company, double windowWidth);
// Rows {"label", "score", "colour", "status", "description"} of the Altman and Piotroski scores.
InfoSection healthScores(const CompanyInfoState &state);
// `headers` (short period labels) and rows {"label", "cells": [{"text", "colour"}]}: "Market", then
// the company's ticker.
InfoSection shareholderReturns(const CompanyInfoState &state, const QString &ticker, double windowWidth);
// The first five executives {"name", "title"}.
InfoSection executives(const CompanyInfoState &state);
// `text` (the introduction) and the head counts by period end, oldest first, as line points.
InfoSection employees(const CompanyInfoState &state);
// `text` the total in dollars, rows {"name", "year", "amount"} of the first five records; Empty (no
// message) without records.
InfoSection compensation(const CompanyInfoState &state);

// "$" with en_US grouping and two decimals: 3500000 -> "$3,500,000.00".
QString currency(double amount);
// The same for a whole amount, exactly: a double cannot hold every 64-bit amount.
QString currency(int64_t amount);

} // namespace InfoSections
