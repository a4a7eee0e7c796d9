import QtQuick
import Orvantis

// The onboarding pages (not built yet).
PlaceholderScreen {
    screenTitle: "Onboarding"
}
