/*
 * Points the app's Environment singleton at a preference file inside a temporary folder that this
 * object owns, and forwards typed reads and writes to the environment's store. The setters and
 * getters act on whatever store Environment::instance() holds, so they reach the temporary file
 * only after `useEmptyStore`. Each getter turns an absent value into an invalid QVariant.
 */
#include "preference_fixtures.h"

#include "app/utils/environment.h"

namespace
{
PreferenceStore &prefs()
{
    return Environment::instance().prefs();
}

// An empty optional becomes an invalid QVariant, which QML sees as undefined.
template <typename T> QVariant valueOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
} // namespace

void PreferenceFixtures::useEmptyStore(bool initialize)
{
    // A new folder is made per call, so each test starts without a preferences.ini; replacing the
    // pointer removes the previous folder.
    m_dir = std::make_unique<QTemporaryDir>();
    Environment::Platform platform = Environment::defaultPlatform();
    const QString path = m_dir->filePath(QStringLiteral("preferences.ini"));
    // The loader captures the path by value, so the path is still valid whenever the environment
    // calls the loader.
    platform.loadPreferences = [path] { return std::make_unique<PreferenceStore>(path); };
    Environment::instance().resetForTesting(platform);
    if (initialize)
        this->initialize();
}

void PreferenceFixtures::initialize()
{
    // Loading the store awaits nothing, so the task has finished when the call returns.
    Environment::instance().init();
}

void PreferenceFixtures::setInt(const QString &key, int value)
{
    prefs().setInt(key, value);
}

void PreferenceFixtures::setBool(const QString &key, bool value)
{
    prefs().setBool(key, value);
}

void PreferenceFixtures::setString(const QString &key, const QString &value)
{
    prefs().setString(key, value);
}

void PreferenceFixtures::setStringList(const QString &key, const QStringList &value)
{
    prefs().setStringList(key, value);
}

QVariant PreferenceFixtures::getInt(const QString &key) const
{
    const auto value = prefs().getInt(key);
    return value ? QVariant(int(*value)) : QVariant(); // a JavaScript number
}

QVariant PreferenceFixtures::getBool(const QString &key) const
{
    return valueOf(prefs().getBool(key));
}

QVariant PreferenceFixtures::getString(const QString &key) const
{
    return valueOf(prefs().getString(key));
}

QVariant PreferenceFixtures::getStringList(const QString &key) const
{
    return valueOf(prefs().getStringList(key));
}
