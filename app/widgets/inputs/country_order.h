#pragma once

#include "app/widgets/inputs/country.h"

#include <QCollator>
#include <QSet>
#include <QStringList>

// The order of the country list: the preferred countries (by name) first, then all others, each group
// alphabetical (en_US collation, so "Åland Islands" sits among the A's). Countries without a name come
// last, by code, so that the order stays a strict weak ordering whatever the data holds.
class CountryOrder
{
public:
    explicit CountryOrder(const QStringList &preferredNames);

    // Whether a sorts before b.
    bool operator()(const Country &a, const Country &b) const;

private:
    QSet<QString> m_preferred;
    QCollator m_collator;
};
