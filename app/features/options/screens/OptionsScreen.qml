import QtQuick
import Orvantis

// The options tab (not built yet).
PlaceholderScreen {
    screenTitle: "Options"
}
