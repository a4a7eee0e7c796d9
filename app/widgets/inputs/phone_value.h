#pragma once

#include "app/widgets/inputs/country.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the phone input holds: the country, its dial code and, once something was typed or filled in,
// the number: its E.164 form when it is a valid number of the country, else the dial code followed by
// the digits and plus signs typed.
struct PhoneValue {
    Q_GADGET
    QML_VALUE_TYPE(phoneValue)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString dialCode MEMBER dialCode)
    Q_PROPERTY(bool hasNumber READ hasNumber)
    Q_PROPERTY(QString number READ numberText)
    Q_PROPERTY(bool isValid MEMBER isValid)

public:
    QString countryCode;
    QString dialCode;
    std::optional<QString> number;
    bool isValid = false;

    // The value of `typed` for the country; without `typed` it holds no number.
    static PhoneValue of(const Country &country, const std::optional<QString> &typed);

    bool hasNumber() const { return number.has_value(); }
    QString numberText() const { return number.value_or(QString()); }

    friend bool operator==(const PhoneValue &, const PhoneValue &) = default;
};
