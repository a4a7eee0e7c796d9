import QtQuick
import Orvantis

// The user's settings (not built yet).
PlaceholderScreen {
    screenTitle: "Settings"
}
