/*
 * Converts between QVariant and Json in both directions, each a recursive switch on the value's
 * type that descends into lists and maps.
 */
#include "app/core/json_variant.h"

#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <cstdint>

Json jsonFromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        // Every integer type becomes a signed 64-bit JSON integer.
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Qt's JSON reader hands every number over as a real: a whole one within range is an integer again.
        const double number = value.toDouble();
        // Below 9.0e15, under 2^53, every whole double is exact and fits int64: 3.0 becomes 3,
        // while 2.5 and 1e16 stay reals.
        if (std::trunc(number) == number && std::fabs(number) < 9.0e15)
            return int64_t(number);
        return number;
    }
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant &item : value.toList())
            list.push_back(jsonFromVariant(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object[it.key().toStdString()] = jsonFromVariant(it.value());
        return object;
    }
    default:
        // Any other type, a date for example, becomes JSON null.
        return nullptr;
    }
}

QVariant variantFromJson(const Json &json)
{
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return qint64(json.get<int64_t>());
    case Json::value_t::number_unsigned:
        // An integer above the signed range comes back as unsigned, so its value is kept.
        return quint64(json.get<uint64_t>());
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(json.get_ref<const std::string &>());
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(json.size()));
        for (const Json &item : json)
            list.append(variantFromJson(item));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        // A QVariantMap sorts its keys, so the object's own member order is not kept.
        for (auto it = json.begin(); it != json.end(); ++it)
            map.insert(QString::fromStdString(it.key()), variantFromJson(it.value()));
        return map;
    }
    default:
        return {};
    }
}
