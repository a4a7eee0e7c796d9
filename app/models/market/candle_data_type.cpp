/*
 * Converts CandleDataType to and from its wire text and gives its display text. Parsing ignores
 * case and treats any text it does not know as daily. Both writers let daily leave the switch and
 * return daily's text after it.
 */
#include "app/models/market/candle_data_type.h"

CandleDataType candleDataTypeFromString(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == u"MINUTE")
        return CandleDataType::minute;
    if (upper == u"REALTIME")
        return CandleDataType::realtime;
    // Unknown text lands here, so "hourly" or "Weekly" both read as daily.
    return CandleDataType::daily;
}

QString candleDataTypeJson(CandleDataType type)
{
    switch (type) {
    case CandleDataType::minute:
        return QStringLiteral("MINUTE");
    case CandleDataType::realtime:
        return QStringLiteral("REALTIME");
    case CandleDataType::daily:
        // Daily breaks out of the switch, so the return after it also covers a value outside the
        // three enumerators.
        break;
    }
    return QStringLiteral("DAILY");
}

QString toString(CandleDataType type)
{
    switch (type) {
    case CandleDataType::minute:
        return QStringLiteral("CandleDataType.minute");
    case CandleDataType::realtime:
        return QStringLiteral("CandleDataType.realtime");
    case CandleDataType::daily:
        break;
    }
    return QStringLiteral("CandleDataType.daily");
}
