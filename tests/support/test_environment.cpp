/*
 * Points the process-wide Environment at a preference file inside a fresh temporary folder for the
 * test's lifetime and restores the default platform afterwards.
 */
#include "test_environment.h"

#include "await_task.h"

TestEnvironment::TestEnvironment(bool initialize, std::shared_ptr<FileLayer> files)
    : m_dir(std::make_unique<QTemporaryDir>())
{
    Environment::Platform platform = Environment::defaultPlatform();
    const QString path = preferencesPath();
    // Each time the Environment loads preferences, it gets a new store on the temporary path,
    // written through the given file layer.
    platform.loadPreferences = [path, files] { return std::make_unique<PreferenceStore>(path, files); };
    Environment::instance().resetForTesting(platform);
    if (initialize)
        awaitTask(Environment::instance().init());
}

TestEnvironment::~TestEnvironment()
{
    // m_dir is destroyed after this body runs, so the folder is removed only once Environment no
    // longer uses it.
    Environment::instance().resetForTesting(Environment::defaultPlatform());
}

QString TestEnvironment::preferencesPath() const
{
    return m_dir->filePath(QStringLiteral("preferences.ini"));
}
