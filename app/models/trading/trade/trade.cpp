/*
 * Reads and writes a Trade as JSON. Required fields go through the constructor, and optional
 * scalar fields through tables of key and member-pointer pairs grouped in runs. Enums, lists and
 * the nested company are handled by hand between the runs, so toJson writes keys in one fixed
 * order and leaves out absent optional fields. The engine figures are looked up first at the top
 * level and then under "customFields", and are read as one merged object. toJson always writes
 * them at the top level. copyWith gives a copy with a new rating.
 */
#include "app/models/trading/trade/trade.h"

#include "app/models/common/json_fields.h"
#include "app/models/common/record_fields.h"

#include <array>
#include <string_view>

namespace
{
using TradeField = RecordFields::Field<Trade>;
using RecordFields::Absent;

// The optional fields in written order, in runs between the fields of other kinds (named in between).
constexpr std::array<TradeField, 2> ownerFields = { {
    { "userName", &Trade::userName },
    { "userPhotoUrl", &Trade::userPhotoUrl },
} };
constexpr std::array<TradeField, 8> entryAndExitFields = { {
    { "entryCommission", &Trade::entryCommission },
    { "entryFees", &Trade::entryFees },
    { "entryNotes", &Trade::entryNotes },
    { "exitDate", &Trade::exitDate },
    { "exitPrice", &Trade::exitPrice },
    { "exitCommission", &Trade::exitCommission },
    { "exitFees", &Trade::exitFees },
    { "exitNotes", &Trade::exitNotes },
} };
// closeReason
constexpr std::array<TradeField, 7> resultFields = { {
    { "realizedPnl", &Trade::realizedPnl },
    { "realizedPnlPercent", &Trade::realizedPnlPercent },
    { "unrealizedPnl", &Trade::unrealizedPnl },
    { "unrealizedPnlPercent", &Trade::unrealizedPnlPercent },
    { "maxProfit", &Trade::maxProfit },
    { "maxLoss", &Trade::maxLoss },
    { "breakEvenPrice", &Trade::breakEvenPrice },
} };
// breakEvenPrices
constexpr std::array<TradeField, 22> strategyFields = { {
    { "probabilityOfProfit", &Trade::probabilityOfProfit },
    { "expectedReturn", &Trade::expectedReturn },
    { "delta", &Trade::delta },
    { "gamma", &Trade::gamma },
    { "theta", &Trade::theta },
    { "vega", &Trade::vega },
    { "rho", &Trade::rho },
    { "quantity", &Trade::quantity },
    { "positionSize", &Trade::positionSize },
    { "portfolioPercent", &Trade::portfolioPercent },
    { "strategyName", &Trade::strategyName },
    { "strategyType", &Trade::strategyType },
    { "strategyParams", &Trade::strategyParams },
    { "underlyingPriceAtEntry", &Trade::underlyingPriceAtEntry },
    { "impliedVolatilityAtEntry", &Trade::impliedVolatilityAtEntry },
    { "historicalVolatilityAtEntry", &Trade::historicalVolatilityAtEntry },
    { "underlyingPriceAtExit", &Trade::underlyingPriceAtExit },
    { "impliedVolatilityAtExit", &Trade::impliedVolatilityAtExit },
    { "daysInTrade", &Trade::daysInTrade },
    { "winRate", &Trade::winRate },
    { "sharpeRatio", &Trade::sharpeRatio },
    { "returnOnCapital", &Trade::returnOnCapital },
} };
// tags
constexpr std::array<TradeField, 5> socialFields = { {
    { "category", &Trade::category },
    { "likesCount", &Trade::likesCount },
    { "commentsCount", &Trade::commentsCount },
    { "sharesCount", &Trade::sharesCount },
    { "isLikedByUser", &Trade::isLikedByUser },
} };
// alerts
constexpr std::array<TradeField, 2> brokerFields = { {
    { "brokerName", &Trade::brokerName },
    { "accountType", &Trade::accountType },
} };
// Read at the top level or, when null or absent there, under "customFields".
constexpr std::array<TradeField, 10> engineFields = { {
    { "tradeRating", &Trade::tradeRating },
    { "isOK", &Trade::isOK },
    { "expectedMoveUp", &Trade::expectedMoveUp },
    { "expectedMoveDown", &Trade::expectedMoveDown },
    { "targetPriceMovePercentileUp", &Trade::targetPriceMovePercentileUp },
    { "targetPriceMovePercentileDown", &Trade::targetPriceMovePercentileDown },
    { "marginRequirement", &Trade::marginRequirement },
    { "marginToPremiumRatio", &Trade::marginToPremiumRatio },
    { "profitToDebitRatio", &Trade::profitToDebitRatio },
    { "premiumToUnderlyingRatio", &Trade::premiumToUnderlyingRatio },
} };
// fromJson reads these runs in a single loop, because reading needs no interleaving. toJson writes
// them one at a time so the hand-written keys land between them.
constexpr std::array<RecordFields::Fields<Trade>, 6> plainRuns
    = { ownerFields, entryAndExitFields, resultFields, strategyFields, socialFields, brokerFields };

// The engine figures as one object: each top-level value, else the one under "customFields".
Json engineFigures(const Json &json)
{
    // customFields may be absent or null. When it has any other value it must be an object, or the
    // read fails.
    const Json &customFields = JsonField::get(json, "customFields");
    if (!customFields.is_null())
        JsonField::requireObject(customFields, "customFields");
    Json figures = Json::object();
    for (const TradeField &field : engineFields) {
        const Json &top = JsonField::get(json, field.key);
        // A null top-level value falls back to customFields. For example, {"isOK": null,
        // "customFields": {"isOK": true}} reads isOK as true.
        const Json &value = top.is_null() ? JsonField::get(customFields, field.key) : top;
        // A key that is null in both places is left out, so readAll sees the field as absent.
        if (!value.is_null())
            figures[std::string(field.key)] = value;
    }
    return figures;
}

// Items are not checked for kind: a tag that is not text is kept as its JSON text.
QStringList tagsFrom(const Json &list)
{
    // For example, ["a", 3] gives the tags "a" and "3", since a non-string item is kept as its
    // dumped JSON text.
    QStringList tags;
    for (const Json &item : list)
        tags.append(QString::fromStdString(item.is_string() ? item.get<std::string>() : item.dump()));
    return tags;
}

template <typename Item, typename Read> QList<Item> listOf(const Json &list, Read read)
{
    QList<Item> items;
    items.reserve(qsizetype(list.size()));
    for (const Json &item : list)
        items.append(read(item));
    return items;
}

template <typename Item, typename Read>
std::optional<QList<Item>> optionalListOf(const Json &json, std::string_view key, Read read)
{
    // An absent list gives nullopt, while an empty JSON array gives an empty QList. toJson keeps
    // that difference.
    const Json &list = JsonField::optionalList(json, key);
    return list.is_null() ? std::nullopt : std::optional(listOf<Item>(list, read));
}

template <typename Item> Json listJson(const QList<Item> &items)
{
    Json list = Json::array();
    for (const Item &item : items) {
        // Numbers go in as they are, QString as UTF-8 text, and any other item through its own
        // toJson.
        if constexpr (std::is_arithmetic_v<Item>)
            list.push_back(item);
        else if constexpr (std::is_same_v<Item, QString>)
            list.push_back(item.toStdString());
        else
            list.push_back(item.toJson());
    }
    return list;
}

template <typename Item> void putListIfPresent(Json &json, const char *key, const std::optional<QList<Item>> &items)
{
    // An absent list writes no key, while an empty list writes [].
    if (items)
        json[key] = listJson(*items);
}
} // namespace

Trade::Trade(QString id,
    DateTime createdAt,
    DateTime updatedAt,
    QString userId,
    QString ticker,
    TradeType type,
    TradeStatus status,
    TradePrivacy privacy,
    QList<TradeLegV2> legs,
    DateTime entryDate,
    double entryPrice,
    std::optional<double> probabilityOfProfit,
    std::optional<QString> strategyName,
    std::optional<QString> strategyType)
    : id(std::move(id))
    , createdAt(createdAt)
    , updatedAt(updatedAt)
    , userId(std::move(userId))
    , ticker(std::move(ticker))
    , type(type)
    , status(status)
    , privacy(privacy)
    , legs(std::move(legs))
    , entryDate(entryDate)
    , entryPrice(entryPrice)
    , probabilityOfProfit(probabilityOfProfit)
    , strategyName(std::move(strategyName))
    , strategyType(std::move(strategyType))
{
}

Trade Trade::fromJson(const Json &json)
{
    using namespace JsonField;
    // The trade must be a JSON object. The constructor arguments read the required fields, and any
    // one of them can fail the read.
    requireObject(json, "Trade");
    Trade trade(text(json, "id"),
        dateTime(json, "createdAt"),
        dateTime(json, "updatedAt"),
        text(json, "userId"),
        text(json, "ticker"),
        enumValue<TradeType>(get(json, "type"), "type"),
        enumValue<TradeStatus>(get(json, "status"), "status"),
        enumValue<TradePrivacy>(get(json, "privacy"), "privacy"),
        listOf<TradeLegV2>(list(json, "legs"), TradeLegV2::fromJson),
        dateTime(json, "entryDate"),
        number(json, "entryPrice"),
        std::nullopt, // these three are read with the other optional fields
        std::nullopt,
        std::nullopt);
    // A company is read only when the key holds a non-null value.
    if (const Json &company = get(json, "company"); !company.is_null())
        trade.company = Company::fromJson(company);
    for (RecordFields::Fields<Trade> fields : plainRuns)
        RecordFields::readAll(json, fields, trade);
    if (const Json &reason = get(json, "closeReason"); !reason.is_null())
        trade.closeReason = enumValue<TradeCloseReason>(reason, "closeReason");
    // Each item must be a number. The key name is passed so a failure can report where it
    // happened.
    trade.breakEvenPrices = optionalListOf<double>(
        json, "breakEvenPrices", [](const Json &item) { return numberValue(item, "breakEvenPrices"); });
    if (const Json &tags = optionalList(json, "tags"); !tags.is_null())
        trade.tags = tagsFrom(tags);
    trade.alerts = optionalListOf<TradeAlertV2>(json, "alerts", TradeAlertV2::fromJson);
    // Engine figures are read last, from the merged object, so a customFields value sets a field
    // only when the top level has none.
    RecordFields::readAll(engineFigures(json), engineFields, trade);
    return trade;
}

Json Trade::toJson() const
{
    Json json = Json::object();
    // Required fields are always written, whatever their value.
    json["id"] = JsonValue::of(id);
    json["createdAt"] = JsonValue::of(createdAt);
    json["updatedAt"] = JsonValue::of(updatedAt);
    json["userId"] = JsonValue::of(userId);
    // Absent::Omit writes no key for an optional field that has no value.
    RecordFields::writeAll(json, ownerFields, *this, Absent::Omit);
    json["ticker"] = JsonValue::of(ticker);
    json["type"] = JsonValue::of(enumName(type));
    json["status"] = JsonValue::of(enumName(status));
    json["privacy"] = JsonValue::of(enumName(privacy));
    if (company)
        json["company"] = company->toJson();
    json["legs"] = listJson(legs);
    json["entryDate"] = JsonValue::of(entryDate);
    // entryPrice is written as a plain JSON number.
    json["entryPrice"] = entryPrice;
    RecordFields::writeAll(json, entryAndExitFields, *this, Absent::Omit);
    if (closeReason)
        json["closeReason"] = JsonValue::of(enumName(*closeReason));
    RecordFields::writeAll(json, resultFields, *this, Absent::Omit);
    putListIfPresent(json, "breakEvenPrices", breakEvenPrices);
    RecordFields::writeAll(json, strategyFields, *this, Absent::Omit);
    putListIfPresent(json, "tags", tags);
    RecordFields::writeAll(json, socialFields, *this, Absent::Omit);
    putListIfPresent(json, "alerts", alerts);
    RecordFields::writeAll(json, brokerFields, *this, Absent::Omit);
    // Engine figures are written only at the top level, so a trade read from customFields comes
    // back with them at the top level.
    RecordFields::writeAll(json, engineFields, *this, Absent::Omit);
    return json;
}

Trade Trade::copyWith(double rating) const
{
    // The whole trade is copied and only tradeRating is replaced.
    Trade copy = *this;
    copy.tradeRating = rating;
    return copy;
}
