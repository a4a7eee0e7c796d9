#pragma once

#include "app/utils/environment.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantMap>

// The analytics events recorded while the object lives, with their properties.
class TrackedEvents
{
public:
    TrackedEvents()
    {
        QObject::connect(&Environment::instance(),
            &Environment::tracked,
            &m_context,
            [this](const QString &event, const QVariantMap &properties) {
                m_events.append({ event, properties });
            });
    }

    const QList<QPair<QString, QVariantMap>> &all() const { return m_events; }
    // The properties of each recorded event of that name, in order.
    QList<QVariantMap> named(const QString &event) const
    {
        QList<QVariantMap> found;
        for (const auto &[name, properties] : m_events) {
            if (name == event)
                found.append(properties);
        }
        return found;
    }

private:
    QObject m_context;
    QList<QPair<QString, QVariantMap>> m_events;
};
