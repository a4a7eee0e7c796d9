/*
 * Builds the Firebase options from AppSettings::value, one key per field with the compiled-in text
 * as fallback; the Android and iOS client IDs have empty fallbacks.
 */
#pragma once

#include "app/core/app_settings.h"

#include <QString>

// The app's Firebase options. Like every compiled-in setting, each can be overridden by an environment
// variable of the same name.
struct FirebaseOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString databaseUrl;
    QString storageBucket;
    QString androidClientId;
    QString iosClientId;
    QString iosBundleId;
};

namespace AppSettings
{

inline FirebaseOptions firebaseOptions()
{
    // The initialisers are positional, so their order must match the order in which
    // FirebaseOptions declares its fields.
    return {
        value("ORVANTIS_FIREBASE_API_KEY", QStringLiteral("orvantis-desktop-api-key")),
        value("ORVANTIS_FIREBASE_APP_ID", QStringLiteral("1:000000000000:windows:0000000000000000")),
        value("ORVANTIS_FIREBASE_MESSAGING_SENDER_ID", QStringLiteral("000000000000")),
        value("ORVANTIS_FIREBASE_PROJECT_ID", QStringLiteral("orvantis-app")),
        value("ORVANTIS_FIREBASE_DATABASE_URL", QStringLiteral("https://orvantis-app.firebaseio.invalid")),
        value("ORVANTIS_FIREBASE_STORAGE_BUCKET", QStringLiteral("orvantis-app.appspot.invalid")),
        value("ORVANTIS_FIREBASE_ANDROID_CLIENT_ID", QString()),
        value("ORVANTIS_FIREBASE_IOS_CLIENT_ID", QString()),
        value("ORVANTIS_FIREBASE_IOS_BUNDLE_ID", QStringLiteral("com.orvantis.app")),
    };
}

} // namespace AppSettings
