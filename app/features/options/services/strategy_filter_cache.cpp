/*
 * Keeps filter-set text in the environment's preference store, tagged with its write time and its
 * writer, so read can pick out the current user's copies and tell whether they are fresh. write
 * and remove always touch all three keys together.
 */
#include "app/features/options/services/strategy_filter_cache.h"

#include "app/core/clock.h"
#include "app/models/user/user.h"
#include "app/utils/environment.h"

namespace
{
QString timeKey(const QString &key)
{
    return key + QStringLiteral("_time");
}

QString userKey(const QString &key)
{
    return key + QStringLiteral("_user");
}
} // namespace

StrategyFilterCache::StrategyFilterCache()
    : m_prefs(&Environment::instance().prefs())
    , m_user(User::currentUserId().value_or(QString()))
{
}

std::optional<StrategyFilterCache::Entry> StrategyFilterCache::read(const QString &key) const
{
    const std::optional<QString> text = m_prefs->getString(key);
    // Another user's copy reads as absent, not as stale.
    if (!text || m_prefs->getString(userKey(key)) != m_user)
        return std::nullopt;
    const std::optional<int64_t> stamp = m_prefs->getInt(timeKey(key));
    // A time ahead of the clock (the clock was put back) does not keep a copy fresh for ever.
    const int64_t age = stamp ? Clock::now().millisecondsSinceEpoch() - *stamp : -1;
    return Entry { *text, age >= 0 && age < freshForMs };
}

void StrategyFilterCache::write(const QString &key, const QString &text)
{
    m_prefs->setString(key, text);
    m_prefs->setInt(timeKey(key), Clock::now().millisecondsSinceEpoch());
    m_prefs->setString(userKey(key), m_user);
}

void StrategyFilterCache::remove(const QString &key)
{
    m_prefs->remove(key);
    m_prefs->remove(timeKey(key));
    m_prefs->remove(userKey(key));
}
