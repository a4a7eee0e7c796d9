/*
 * Reads a shared company's fields out for QML, turning absent optional fields into an empty text
 * or an invalid QVariant. Also builds company values from a bare ticker or from a variant.
 */
#include "app/features/company/company_details/blocs/company_value.h"

#include "app/core/clock.h"

namespace
{
QString textOf(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

QVariant numberOf(const std::optional<double> &number)
{
    // An absent number becomes an invalid QVariant, so QML sees undefined rather than 0.
    return number ? QVariant(*number) : QVariant();
}
} // namespace

CompanyValue CompanyValue::placeholder(const QString &ticker)
{
    if (ticker.isEmpty())
        return {};
    // One clock reading serves both timestamps, so they are equal.
    const DateTime now = Clock::now();
    return CompanyValue(std::make_shared<const Company>(ticker, now, now, ticker, ticker));
}

QString CompanyValue::ticker() const
{
    return m_company ? m_company->ticker : QString();
}

QString CompanyValue::name() const
{
    return m_company ? m_company->name : QString();
}

QString CompanyValue::description() const
{
    return m_company ? textOf(m_company->description) : QString();
}

QString CompanyValue::logoUrl() const
{
    return m_company ? textOf(m_company->logoUrl) : QString();
}

QString CompanyValue::sector() const
{
    return m_company ? textOf(m_company->sector) : QString();
}

QString CompanyValue::industry() const
{
    return m_company ? textOf(m_company->industry) : QString();
}

QVariant CompanyValue::currentPrice() const
{
    return m_company ? numberOf(m_company->currentPrice) : QVariant();
}

QVariant CompanyValue::currentMid() const
{
    return m_company ? numberOf(m_company->currentMid) : QVariant();
}

QVariant CompanyValue::changePercent() const
{
    return m_company ? numberOf(m_company->changePercent) : QVariant();
}

QVariant CompanyValue::beta() const
{
    return m_company ? numberOf(m_company->beta) : QVariant();
}

CompanyValue CompanyValue::fromVariant(const QVariant &value)
{
    // Only an exact metatype match is taken: a CompanyValue as it is, or a CompanyRef wrapped. Any
    // other or invalid variant gives an empty value, with no conversion tried.
    if (value.metaType() == QMetaType::fromType<CompanyValue>())
        return value.value<CompanyValue>();
    if (value.metaType() == QMetaType::fromType<CompanyRef>())
        return CompanyValue(value.value<CompanyRef>());
    return {};
}
