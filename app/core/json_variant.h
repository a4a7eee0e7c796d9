#pragma once

#include "app/core/json.h"

#include <QVariant>

// JSON of a plain QVariant (a map, list, text, number, flag or nothing) as QML and Qt's JSON reader hand
// them over: whole numbers are integers (those readers make every number a real), other numbers reals,
// and a value of any other type is null.
Json jsonFromVariant(const QVariant &value);

// A plain QVariant of JSON for QML: objects are maps, arrays lists, null an invalid QVariant.
QVariant variantFromJson(const Json &json);
