#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Money typed into a form: what a field keeps of the typing and the number it stands for.
class AmountInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The leading part of the text made of digits, at most one point and at most two decimals after it
    // ("12.345" keeps "12.34", "a1" keeps "").
    Q_INVOKABLE static QString filter(const QString &text);
    // A field's first text for an amount: two decimals when above 0, else empty.
    Q_INVOKABLE static QString initialText(double amount);
    // The amount a field's text stands for; 0 when it cannot be read. Digits too many for a number read as
    // infinite, so that a rule refuses them as too large rather than take them for nothing.
    static double read(const QString &text);
};
