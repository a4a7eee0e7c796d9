#pragma once

#include "app/models/company/company.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A company as views carry it: a shared Company that nobody changes, behind a value QML can hold and
// hand on. Views read its fields; tab holders take the Company back out in C++ (`company()`), so a tab
// view is given nothing but this value. Two values are equal only when they share one object: a newer
// company object of the same ticker is a change the views see.
struct CompanyValue {
    Q_GADGET
    QML_VALUE_TYPE(companyValue)
    Q_PROPERTY(bool isEmpty READ isEmpty)
    Q_PROPERTY(QString ticker READ ticker)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString description READ description)
    Q_PROPERTY(QString logoUrl READ logoUrl)
    Q_PROPERTY(QString sector READ sector)
    Q_PROPERTY(QString industry READ industry)
    Q_PROPERTY(QVariant currentPrice READ currentPrice)
    Q_PROPERTY(QVariant currentMid READ currentMid)
    Q_PROPERTY(QVariant changePercent READ changePercent)
    Q_PROPERTY(QVariant beta READ beta)

public:
    CompanyValue() = default;
    explicit CompanyValue(CompanyRef company)
        : m_company(std::move(company))
    {
    }

    // The company made from a ticker alone: the ticker as id, name and ticker, stamped now, every other
    // field at its default. Empty for an empty ticker.
    static CompanyValue placeholder(const QString &ticker);

    // Null for an empty value.
    const CompanyRef &company() const { return m_company; }
    bool isEmpty() const { return m_company == nullptr; }

    // Texts are empty and numbers undefined (an invalid QVariant) when absent or without a company.
    QString ticker() const;
    QString name() const;
    QString description() const;
    QString logoUrl() const;
    QString sector() const;
    QString industry() const;
    QVariant currentPrice() const;
    QVariant currentMid() const;
    QVariant changePercent() const;
    QVariant beta() const;

    // A company value held by the variant (also a CompanyRef), else an empty value.
    static CompanyValue fromVariant(const QVariant &value);

    friend bool operator==(const CompanyValue &a, const CompanyValue &b) { return a.m_company == b.m_company; }

private:
    CompanyRef m_company;
};

// Company values for QML: `CompanyValues.placeholder("AAPL")`.
class CompanyValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static CompanyValue placeholder(const QString &ticker) { return CompanyValue::placeholder(ticker); }
};
