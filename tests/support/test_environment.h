#pragma once

#include "app/utils/environment.h"

#include <QTemporaryDir>
#include <memory>

// Gives the process-wide Environment a fresh preference file in a temporary folder, initialised or
// not, written through `files`, and puts the defaults back when it goes away.
class TestEnvironment
{
public:
    explicit TestEnvironment(bool initialize = true, std::shared_ptr<FileLayer> files = FileLayer::local());
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString preferencesPath() const;
    PreferenceStore &prefs() { return Environment::instance().prefs(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
