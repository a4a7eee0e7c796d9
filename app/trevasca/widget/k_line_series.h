#pragma once

#include "app/trevasca/entity/k_line_entity.h"

#include <QMetaType>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <span>
#include <vector>

namespace Trevasca
{

// A read-only, shared list of candle records, oldest first: what a caller hands the chart. Copies share
// the records, so QML can pass it around and a frame can keep the records alive while it is drawn.
class KLineSeries
{
    Q_GADGET
    QML_VALUE_TYPE(kLineSeries)
    Q_PROPERTY(int count READ count)

public:
    KLineSeries() = default;
    explicit KLineSeries(std::vector<KLineEntity> records)
        : m_records(std::make_shared<const std::vector<KLineEntity>>(std::move(records)))
    {
    }
    // Shares records that another owner keeps.
    explicit KLineSeries(std::shared_ptr<const std::vector<KLineEntity>> records)
        : m_records(std::move(records))
    {
    }

    std::span<const KLineEntity> records() const
    {
        return m_records ? std::span<const KLineEntity>(*m_records) : std::span<const KLineEntity>();
    }
    const std::shared_ptr<const std::vector<KLineEntity>> &shared() const { return m_records; }
    int count() const { return m_records ? int(m_records->size()) : 0; }

    // The same list, not equal records: a caller that makes a new list means a new chart.
    friend bool operator==(const KLineSeries &a, const KLineSeries &b) { return a.m_records == b.m_records; }

private:
    std::shared_ptr<const std::vector<KLineEntity>> m_records;
};

} // namespace Trevasca
