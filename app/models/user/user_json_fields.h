#pragma once

#include "app/core/date_time.h"
#include "app/core/errors.h"
#include "app/core/json.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A JSON value of the wrong kind where a record accepts only one kind.
class JsonTypeError : public AppError
{
public:
    using AppError::AppError;
};

// Strict member readers for the user records: absent and null read alike; any other kind than the
// expected one throws JsonTypeError naming the key.
namespace StrictFields
{
const Json &member(const Json &object, const char *key);
const Json &requireObject(const Json &value, const char *record);

QString text(const Json &object, const char *key);
std::optional<QString> optionalText(const Json &object, const char *key);
std::optional<bool> optionalFlag(const Json &object, const char *key);
// A JSON integer in the signed 64-bit range; 12.0 is not one.
std::optional<int64_t> optionalInteger(const Json &object, const char *key);
// A list whose every entry is text; empty when absent.
QStringList textList(const Json &object, const char *key);
// A time stamp that always exists: unreadable or absent gives now.
DateTime dateTimeOrNow(const Json &object, const char *key);
} // namespace StrictFields
