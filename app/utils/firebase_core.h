#pragma once

#include "app/core/firebase_settings.h"

#include <QCoro/QCoroTask>
#include <optional>

// Firebase's core layer on this platform: there is no Firebase SDK here, so the default app is only
// checked and remembered. It fails as the SDK does on a second initialisation or on unusable options.
class FirebaseCore
{
public:
    static FirebaseCore &instance();

    QCoro::Task<void> initializeApp(FirebaseOptions options);
    bool isInitialized() const { return m_options.has_value(); }
    // Forgets the default app, as in a new process.
    void resetForTesting() { m_options.reset(); }

private:
    FirebaseCore() = default;
    std::optional<FirebaseOptions> m_options;
};
