#pragma once

#include "app/models/common/base_model.h"
#include "app/models/market/candle_data_type.h"

#include <QString>
#include <optional>

// One price bar with the indicators the server computes for it.
struct Candle : BaseModel {
    // Throws TypeError on a value of the wrong kind and FormatError on a volume that is not a whole
    // number (1200 and "1200" read, 1200.0 does not).
    static Candle fromJson(const Json &json);
    Json toJson() const;

    QString ticker;
    DateTime date;
    CandleDataType dataType = CandleDataType::daily;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    std::optional<double> adjClose;
    BigInt volume = 0;
    std::optional<BigInt> unadjustedVolume;
    std::optional<BigInt> avgVolume;
    std::optional<double> change;
    std::optional<double> changePercent;
    std::optional<double> changeOverTime;
    std::optional<double> vwap;
    std::optional<QString> label;
    std::optional<BigInt> marketCap;
    std::optional<BigInt> enterpriseValue;
    std::optional<double> beta;
    std::optional<double> volatility;
    std::optional<double> rsi;
    std::optional<double> ma20;
    std::optional<double> ma50;
    std::optional<double> ma200;
    std::optional<double> bbUpper;
    std::optional<double> bbMiddle;
    std::optional<double> bbLower;
    std::optional<double> week52High;
    std::optional<double> week52Low;
    std::optional<double> dividendYield;
    std::optional<double> fcfYield;
    std::optional<double> earningsYield;

    friend bool operator==(const Candle &, const Candle &) = default;
};
