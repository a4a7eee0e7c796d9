#pragma once

#include "app/models/common/base_model.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// One listed company: identity, profile, contact data, index membership and the latest quote figures.
// The ticker is also the record's id. Companies compare by nothing but identity, so equality is deleted
// (the base's member-wise comparison would otherwise look at the time stamps alone).
struct Company : BaseModel {
    Company(QString id, DateTime createdAt, DateTime updatedAt, QString ticker, QString name);

    // Throws TypeError when a field holds a value of the wrong kind; dates, prices and the market cap
    // are read leniently instead.
    static Company fromJson(const Json &json);
    Json toJson() const;

    // "$2.50B", "$1000.00M", "$999999"; absent without a market cap.
    std::optional<QString> formattedMarketCap() const;

    QString ticker;
    QString name;
    std::optional<QString> description;
    std::optional<QString> sector;
    std::optional<QString> industry;
    std::optional<QString> exchange;
    std::optional<QString> website;
    std::optional<QString> logoUrl;
    std::optional<QString> country;
    std::optional<QString> currency;
    std::optional<QString> ipo;
    std::optional<BigInt> marketCap;
    std::optional<int64_t> employees;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zip;
    std::optional<QString> ceo;
    bool isActive = true;
    bool isSP500 = false;
    bool isNasdaq100 = false;
    bool isDow30 = false;
    std::optional<double> currentPrice;
    std::optional<double> changePercent;
    std::optional<DateTime> lastUpdated;
    std::optional<double> currentAsk;
    std::optional<double> currentBid;
    std::optional<double> currentMid;
    std::optional<double> beta;
    std::optional<double> volume;
    std::optional<double> fiftyTwoWeekLow;
    std::optional<double> fiftyTwoWeekHigh;
    std::optional<double> fiftyDayAverage;
    std::optional<double> twoHundredDayAverage;

    friend bool operator==(const Company &, const Company &) = delete;
};

// A company shared by several lists: the same entry is the same object.
using CompanyRef = std::shared_ptr<const Company>;
