#pragma once

#include <QString>

// Resolution of a candle series.
enum class CandleDataType { daily, minute, realtime };

// Case-insensitive "DAILY", "MINUTE", "REALTIME"; any other text is daily.
CandleDataType candleDataTypeFromString(const QString &text);
// The wire text: "DAILY", "MINUTE", "REALTIME".
QString candleDataTypeJson(CandleDataType type);
// The display text: "CandleDataType.daily".
QString toString(CandleDataType type);
