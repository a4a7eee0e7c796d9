/*
 * Swaps the loader that Environment uses for its preference store, so that the next initialisation
 * runs on one of four setups. These are a file in this object's temporary folder, a store whose
 * writes a FaultyFileLayer blocks, a damaged file, or a loader that throws. Each call resets the
 * environment with the default platform, changing only the loader. All calls share the temporary
 * folder, which lives as long as this object.
 */
#include "startup_hooks.h"

#include "app/utils/environment.h"
#include "support/faulty_file_layer.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

void StartupHooks::useFreshEnvironment()
{
    Environment::Platform platform = Environment::defaultPlatform();
    // The fresh and read-only variants use the same file name in the same folder, so a
    // preferences.ini left by an earlier call on this object is still there.
    const QString path = m_dir.filePath(QStringLiteral("preferences.ini"));
    platform.loadPreferences = [path] { return std::make_unique<PreferenceStore>(path); };
    Environment::instance().resetForTesting(platform);
}

void StartupHooks::useReadOnlyEnvironment()
{
    Environment::Platform platform = Environment::defaultPlatform();
    const QString path = m_dir.filePath(QStringLiteral("preferences.ini"));
    auto readOnly = std::make_shared<FaultyFileLayer>();
    // The layer is shared with the loader, so it outlives this call.
    readOnly->setReadOnly(true);
    platform.loadPreferences = [path, readOnly] { return std::make_unique<PreferenceStore>(path, readOnly); };
    Environment::instance().resetForTesting(platform);
}

void StartupHooks::useDamagedReadOnlyEnvironment()
{
    // The subfolder keeps the damaged file apart from the preferences.ini of the other variants.
    QDir(m_dir.path()).mkpath(QStringLiteral("damaged"));
    const QString path = m_dir.filePath(QStringLiteral("damaged/preferences.ini"));
    QFile file(path);
    // The file holds one well-formed entry followed by a malformed line. If the file cannot be
    // opened, the environment is still reset, on a missing file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("[phone]\ntype=string\nvalue=1\n\x01 not a preference\n");
    Environment::Platform platform = Environment::defaultPlatform();
    auto readOnly = std::make_shared<FaultyFileLayer>();
    readOnly->setFilesReadOnly(true);
    platform.loadPreferences = [path, readOnly] { return std::make_unique<PreferenceStore>(path, readOnly); };
    Environment::instance().resetForTesting(platform);
}

void StartupHooks::failEnvironment(const QString &message)
{
    Environment::Platform platform = Environment::defaultPlatform();
    const std::string text = message.toStdString();
    // The loader throws each time the environment calls it; the message is copied into a
    // std::string that the lambda owns.
    platform.loadPreferences = [text]() -> std::unique_ptr<PreferenceStore> { throw std::runtime_error(text); };
    Environment::instance().resetForTesting(platform);
}
