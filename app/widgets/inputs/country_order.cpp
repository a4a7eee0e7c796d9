/*
 * Comparator for sorting countries: named before nameless, preferred names before the rest, then
 * en_US collation, with the code breaking ties.
 */
#include "app/widgets/inputs/country_order.h"

#include <QLocale>

CountryOrder::CountryOrder(const QStringList &preferredNames)
    : m_preferred(preferredNames.cbegin(), preferredNames.cend())
    , m_collator(QLocale(QLocale::English, QLocale::UnitedStates))
{
}

bool CountryOrder::operator()(const Country &a, const Country &b) const
{
    if (!a.name || !b.name) {
        if (a.name || b.name)
            return bool(a.name); // the named one first
        // Two nameless countries are ordered by code.
        return a.code < b.code;
    }
    const bool aPreferred = m_preferred.contains(*a.name);
    const bool bPreferred = m_preferred.contains(*b.name);
    if (aPreferred != bPreferred)
        return aPreferred;
    const int byName = m_collator.compare(*a.name, *b.name);
    // Equal names fall back to the code, so distinct countries never compare as equivalent.
    return byName != 0 ? byName < 0 : a.code < b.code;
}
