/*
 * Builds shared, immutable candle vectors. It either unwraps a variant that already holds a
 * CandleList or reads each map entry as JSON text through Candle::fromJson, logging and skipping
 * any entry that throws.
 */
#include "app/widgets/charts/candles/candle_list.h"

#include "app/core/errors.h"
#include "app/core/json_reader.h"
#include "app/utils/environment.h"

#include <QJsonDocument>
#include <QJsonObject>

CandleList::CandleList(std::vector<Candle> candles)
    : m_candles(std::make_shared<const std::vector<Candle>>(std::move(candles)))
{
}

CandleList CandleList::fromVariant(const QVariant &value)
{
    // An existing CandleList is returned with its shared pointer, so it stays equal to itself.
    if (value.metaType() == QMetaType::fromType<CandleList>())
        return value.value<CandleList>();
    std::vector<Candle> candles;
    // A variant that is not a list yields an empty list here, giving a CandleList with count 0.
    for (const QVariant &entry : value.toList()) {
        try {
            const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(entry.toMap())).toJson();
            candles.push_back(Candle::fromJson(JsonReader::parse(text)));
        } catch (const std::exception &error) {
            Environment::instance().appLog().w(
                QStringLiteral("Candle left out: ") + QString::fromStdString(errorText(error)));
        }
    }
    return CandleList(std::move(candles));
}
