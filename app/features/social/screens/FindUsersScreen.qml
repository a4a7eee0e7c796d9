import QtQuick
import Orvantis

// Finding other users (not built yet).
PlaceholderScreen {
    screenTitle: "Find Users"
}
