import QtQuick
import Orvantis

// The home tab's market overview (not built yet).
PlaceholderScreen {
    screenTitle: "Home"
}
